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
// An import that stopped on a record of `fileName` it could not read or write: what failed,
// and what had become of the class files by then (`placed` pupils already in them; a class
// file the failure itself may have left half written when `classFile` names one).
inline QString importStopped(RecordStatus status, const QString& fileName, int placed,
                             bool classFile) {
    QString failure;
    switch (status) {
        case RecordStatus::ReadFailed:
            failure = QStringLiteral("تعذر القراءة من الملف \"%1\"");
            break;
        case RecordStatus::Unconfirmed:
            failure = QStringLiteral("كتب سجل في الملف \"%1\" لكن تعذر التأكد من وصوله الى القرص");
            break;
        case RecordStatus::Unrestored:
            failure = QStringLiteral("تعذر الحفظ في الملف \"%1\" وتعذر ارجاع ما كان فيه");
            break;
        default:
            failure = QStringLiteral("تعذر الحفظ في الملف \"%1\"");
            break;
    }
    failure = failure.arg(fileName);
    if (placed > 0)
        return failure +
               QStringLiteral("، وتوقف النقل بعد نقل %1 من الطلاب الى ملفات الفصول").arg(placed);
    if (classFile && status == RecordStatus::Unrestored)
        return failure + QStringLiteral("، وتوقف النقل");
    return failure + QStringLiteral("، وتوقف النقل ولم يتغير اي ملف من ملفات الفصول");
}
}  // namespace Messages

}  // namespace melvarin
