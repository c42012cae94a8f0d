#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace melvarin::testing {

// Whether the preloaded fault library is in place (test programs start with it).
bool faultShimLoaded();

// A write or sync that fails after the change may have reached the file, as a saved change is
// tried against.
struct WriteFault {
    const char* name;
    const char* op;
    const char* mode;
    int times;  // failing calls; -1 every one
};
// One sync fails; every sync fails; a write stops halfway and the disk is then full.
QList<WriteFault> writeFaults();

// Makes one kind of call on one data file fail while it lives, through the preloaded fault
// library: `op` is "read", "write", "sync", "fstat" or "lock", or several joined by commas;
// `mode` "eio", "eof" (a read ends early), "enospc", "short" (a write puts half its bytes in
// the file, and later ones find the disk full), "enolck" or "einval" (a lock refused); the
// first `after` matching calls still pass, and then `times` of them fail (-1: every one).
class InjectedFault {
public:
    InjectedFault(const QString& fileName, const char* op, int after = 0, const char* mode = "eio",
                  int times = -1);
    InjectedFault(const QString& fileName, const WriteFault& fault)
        : InjectedFault(fileName, fault.op, 0, fault.mode, fault.times) {}
    ~InjectedFault();
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};

// Refuses every byte-range lock of one data file while it lives, as a share without its lock
// service does (ENOLCK), beside whatever fault is injected meanwhile.
class RefusedLocks {
public:
    explicit RefusedLocks(const QString& fileName);
    ~RefusedLocks();
    RefusedLocks(const RefusedLocks&) = delete;
    RefusedLocks& operator=(const RefusedLocks&) = delete;
};

// Runs a program once while it lives, at the first failure of an injected fault, after the
// failing call had its effect on the file and before it returns: a second copy acting at that
// very moment. Waits for it to end.
class RunAtFailure {
public:
    explicit RunAtFailure(const QString& program, const QStringList& arguments,
                          const QString& outputPath);
    ~RunAtFailure();
    RunAtFailure(const RunAtFailure&) = delete;
    RunAtFailure& operator=(const RunAtFailure&) = delete;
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
    // How many bytes the reads of the file gave.
    qint64 bytesRead() const;
    void clear();
};

}  // namespace melvarin::testing
