#include "data/NoticeSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace melvarin {

QString letterWebAddress(const QString& dataFolder) {
    const QString path = QDir(dataFolder).filePath(QStringLiteral("melvarin.ini"));
    if (!QFileInfo::exists(path)) return QString();
    QSettings ini(path, QSettings::IniFormat);
    return ini.value(QStringLiteral("notices/webAddress")).toString().trimmed();
}

}  // namespace melvarin
