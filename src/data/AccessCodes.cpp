#include "data/AccessCodes.h"

#include <cstdio>

#include "data/MachineSettings.h"
#include "data/PasswordText.h"

namespace melvarin {

AccessCodes AccessCodes::load(const QString& settingsPath) {
    AccessCodes codes;
    const MachineSettings settings(settingsPath);
    // A key left blank keeps its default: a blank code would let an empty box through.
    // Codes are compared with typed text in the form a record stores it, so they are kept
    // in that form too (Arabic-Indic digits as 0-9).
    auto read = [&](const char* key, QString& into) {
        const QString value =
            settings.value(QStringLiteral("codes"), QLatin1String(key)).value_or(QString());
        if (value.trimmed().isEmpty()) return;
        // A character the record's code page cannot hold would be kept as "?", and the code
        // would then open for a typed "?". The administrator learns of it here, the one place
        // where the file is read.
        const std::optional<QString> code = passwordAsStored(value);
        if (!code) {
            std::fprintf(stderr,
                         "melvarin: %s: [codes] %s holds a character that Windows-1256 cannot "
                         "hold; the built-in code stays in force\n",
                         qPrintable(settingsPath), key);
            return;
        }
        into = *code;
    };
    read("defaultPassword", codes.defaultPassword);
    read("teacherCode", codes.teacherCode);
    read("masterCode", codes.masterCode);
    read("secondCode", codes.secondCode);
    return codes;
}

}  // namespace melvarin
