#include "ui/RecordMessages.h"

#include "platform/Platform.h"

namespace melvarin {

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

bool recordSaved(QWidget* parent, RecordStatus status) {
    const QString message = recordMessage(status);
    if (!message.isEmpty()) platform().message(parent, message);
    return status == RecordStatus::Done || status == RecordStatus::Unconfirmed;
}

}  // namespace melvarin
