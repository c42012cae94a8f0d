#pragma once

#include <QString>

namespace melvarin {

// The codes that open the teacher's windows and the password of every new pupil. They are
// read from the machine's settings file (group "codes"), so a school can change them; absent
// or blank keys keep the built-in values, and so does a code holding a character that
// Windows-1256 cannot hold (said once on the error output).
struct AccessCodes {
    QString defaultPassword = QStringLiteral("3857");
    QString teacherCode = QStringLiteral("3619");
    QString masterCode = QStringLiteral("9026");
    QString secondCode = QStringLiteral("غضنث");

    static AccessCodes load(const QString& settingsPath);
};

}  // namespace melvarin
