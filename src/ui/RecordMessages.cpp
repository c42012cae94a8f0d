#include "ui/RecordMessages.h"

#include "platform/Platform.h"

namespace melvarin {

bool recordSaved(QWidget* parent, RecordStatus status) {
    switch (status) {
        case RecordStatus::Done:
            return true;
        case RecordStatus::ReadFailed:
            platform().message(parent, Messages::readFailed());
            return false;
        case RecordStatus::WriteFailed:
            platform().message(parent, Messages::writeFailed());
            return false;
        case RecordStatus::Refused:
            return false;
    }
    return false;
}

}  // namespace melvarin
