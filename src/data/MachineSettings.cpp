#include "data/MachineSettings.h"

#include <QFile>
#include <QStringList>

namespace melvarin {

QString MachineSettings::systemPath() {
    // A fixed path, not the toolkit's system-wide folder: that one follows XDG_CONFIG_DIRS,
    // which a desktop session sets and a user can point anywhere, and the codes would then
    // come from a file the administrator never wrote.
    return QStringLiteral("/etc/xdg/melvarin.ini");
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
