#pragma once

#include <QString>

namespace melvarin::testing {

// Whether the preloaded fault library is in place (test programs start with it).
bool faultShimLoaded();

// Makes one kind of call on one data file fail while it lives, through the preloaded fault
// library: `op` is "read", "write" or "sync"; `mode` "eio", "eof" (a read ends early) or
// "enospc"; the first `after` matching calls still pass.
class InjectedFault {
public:
    InjectedFault(const QString& fileName, const char* op, int after = 0, const char* mode = "eio");
    ~InjectedFault();
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};

// Records what is done to one data file while it lives: R read, W write, S sync, L lock
// taken, U lock released, in order.
class FileTrace {
public:
    explicit FileTrace(const QString& fileName);
    ~FileTrace();
    FileTrace(const FileTrace&) = delete;
    FileTrace& operator=(const FileTrace&) = delete;
    QString calls() const;
    void clear();
};

}  // namespace melvarin::testing
