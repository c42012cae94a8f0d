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
    // A key left blank keeps its default: a blank code would let an empty box through.
    auto read = [&](const char* key, QString& into) {
        const QString value = ini.value(QLatin1String(key)).toString();
        if (!value.trimmed().isEmpty()) into = value;
    };
    read("defaultPassword", codes.defaultPassword);
    read("teacherCode", codes.teacherCode);
    read("masterCode", codes.masterCode);
    read("secondCode", codes.secondCode);
    return codes;
}

}  // namespace melvarin
