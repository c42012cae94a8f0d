#pragma once

#include <QString>

#include "data/DataFiles.h"

class QWidget;

namespace melvarin {

namespace Messages {
inline QString writeFailed() {
    return QStringLiteral("تعذر الحفظ في الملف");
}
inline QString readFailed() {
    return QStringLiteral("تعذر القراءة من الملف، ولم يتغير شيء");
}
}  // namespace Messages

// Tells the user when a record action did not reach the file; true when it did.
// A refusal is the caller's to explain.
bool recordSaved(QWidget* parent, RecordStatus status);

}  // namespace melvarin
