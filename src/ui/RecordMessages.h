#pragma once

#include <QString>
#include <optional>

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
// A typed text that the record could not hold, in the box the user knows by `box`.
inline QString unstorableText(const QString& box) {
    return QStringLiteral("في %1 حرف او رمز لا يمكن حفظه، ولم يتم الحفظ").arg(box);
}
}  // namespace Messages

// Tells the user when a record action did not end as planned; true when the change is in the
// file (then the screen shows it as made).
bool recordSaved(QWidget* parent, RecordStatus status);

// The typed text of the box the user knows by `box`, as the record will hold it; nothing,
// after saying which box it is, when the record could not hold one of its characters.
std::optional<QString> storableTyped(QWidget* parent, const QString& typed, const QString& box);

}  // namespace melvarin
