#include "ui/RecordMessages.h"

#include "data/Cp1256.h"
#include "platform/Platform.h"

namespace melvarin {

namespace {

// What the user is told of a record action that did not end as planned; empty for one that
// did, or for a refusal, which is the caller's to explain.
QString recordMessage(RecordStatus status) {
    switch (status) {
        case RecordStatus::Done:
        case RecordStatus::Refused:
            return QString();
        case RecordStatus::ReadFailed:
            return Messages::readFailed();
        case RecordStatus::WriteFailed:
            return Messages::writeFailed();
        case RecordStatus::Unconfirmed:
            return Messages::writeUnconfirmed();
        case RecordStatus::Unrestored:
            return Messages::writeUnrestored();
    }
    return QString();
}

}  // namespace

bool recordSaved(QWidget* parent, RecordStatus status) {
    const QString message = recordMessage(status);
    if (!message.isEmpty()) platform().message(parent, message);
    return status == RecordStatus::Done || status == RecordStatus::Unconfirmed;
}

std::optional<QString> storableTyped(QWidget* parent, const QString& typed, const QString& box) {
    std::optional<QString> text = storableText(typed);
    if (!text) platform().message(parent, Messages::unstorableText(box));
    return text;
}

}  // namespace melvarin
