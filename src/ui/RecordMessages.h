#pragma once

#include <QString>

#include "data/DataFiles.h"

class QWidget;

namespace melvarin {

namespace Messages {
// Said only when the file holds what it held before the action.
inline QString writeFailed() {
    return QStringLiteral("تعذر الحفظ في الملف");
}
inline QString readFailed() {
    return QStringLiteral("تعذر القراءة من الملف، ولم يتغير شيء");
}
// The change is in the file, but the disk did not confirm it had it.
inline QString writeUnconfirmed() {
    return QStringLiteral("حفظ التغيير في الملف، لكن تعذر التأكد من وصوله الى القرص");
}
// Neither the change nor what the file held before: the file may hold part of each.
inline QString writeUnrestored() {
    return QStringLiteral("تعذر الحفظ في الملف، وتعذر ارجاع ما كان فيه");
}
}  // namespace Messages

// Tells the user when a record action did not end as planned; true when the change is in the
// file (then the screen shows it as made).
bool recordSaved(QWidget* parent, RecordStatus status);

}  // namespace melvarin
