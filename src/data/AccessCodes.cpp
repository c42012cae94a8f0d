#include "data/AccessCodes.h"

#include <QDir>
#include <QSettings>

namespace melvarin {

AccessCodes AccessCodes::load(const QString& folder) {
    AccessCodes codes;
    const QString path = QDir(folder).filePath(QStringLiteral("melvarin.ini"));
    if (!QFileInfo::exists(path)) return codes;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("codes"));
    auto read = [&](const char* key, QString& into) { into = ini.value(QLatin1String(key), into).toString(); };
    read("defaultPassword", codes.defaultPassword);
    read("teacherCode", codes.teacherCode);
    read("masterCode", codes.masterCode);
    read("secondCode", codes.secondCode);
    return codes;
}

}  // namespace melvarin
