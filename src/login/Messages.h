#pragma once

#include <QString>

#include "ui/RecordMessages.h"

namespace melvarin {

// The refusals and failures that the teacher's windows report in a message box.
namespace Messages {
// A data file that can be neither opened nor created: the program cannot go on without it.
inline QString fileUnavailable(const QString& fileName) {
    return QStringLiteral("تعذر فتح ملف البيانات \"%1\" او انشاؤه، ولا يمكن تشغيل البرنامج")
        .arg(fileName);
}
inline QString classFull() {
    return QStringLiteral("لا يتسع الفصل لاكثر من 51 طالبا");
}
inline QString leftOut(int count) {
    return QStringLiteral("لم ينقل %1 من الطلاب لان الفصل لا يتسع لاكثر من 51 طالبا").arg(count);
}
}  // namespace Messages

}  // namespace melvarin
