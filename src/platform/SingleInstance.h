#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace melvarin {

// One copy of the program per machine and user. The lock lies in the user's runtime
// folder, never in the data folder, which a school lab shares between machines.
class SingleInstance {
public:
    // `lockPath` empty: the program's lock in the runtime folder.
    explicit SingleInstance(const QString& lockPath = QString());
    // True when this is the only copy; the lock is held until this object goes.
    bool acquire();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace melvarin
