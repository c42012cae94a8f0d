#include "platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace melvarin {

SingleInstance::SingleInstance(const QString& lockPath) {
    QString path = lockPath;
    if (path.isEmpty()) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (dir.isEmpty()) dir = QDir::tempPath();
        path = QDir(dir).filePath(QStringLiteral("melvarin.lock"));
    }
    lock_ = std::make_unique<QLockFile>(path);
    // A lock left by a crashed copy is taken over.
    lock_->setStaleLockTime(0);
}

bool SingleInstance::acquire() {
    return lock_->tryLock(200);
}

}  // namespace melvarin
