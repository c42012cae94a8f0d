#pragma once

#include <QString>

namespace melvarin {

// The codes that open the teacher's windows. They are read from "melvarin.ini" in the
// data folder (group "codes") so a school can change them; absent or blank keys keep the
// defaults.
struct AccessCodes {
    QString defaultPassword = QStringLiteral("3857");
    QString teacherCode = QStringLiteral("3619");
    QString masterCode = QStringLiteral("9026");
    QString secondCode = QStringLiteral("غضنث");

    static AccessCodes load(const QString& folder);
};

}  // namespace melvarin
