#include "data/MachineSettings.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

namespace melvarin {

QString MachineSettings::systemPath() {
    // QSettings knows the system-wide folder of the platform; its own reading is not used,
    // since it splits values at commas and cuts them at semicolons.
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("melvarin"))
        .fileName();
}

MachineSettings::MachineSettings(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return;
    QString group;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        groups_[group][line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
}

std::optional<QString> MachineSettings::value(const QString& group, const QString& key) const {
    const auto g = groups_.find(group);
    if (g == groups_.end()) return std::nullopt;
    const auto k = g->second.find(key);
    if (k == g->second.end()) return std::nullopt;
    return k->second;
}

}  // namespace melvarin
