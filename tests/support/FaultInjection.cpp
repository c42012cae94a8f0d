/*
 * Hands settings to the preloaded fault library through environment variables and reads its
 * results through functions found with dlsym among the process's global symbols. Each class sets
 * its variables in its constructor and removes them in its destructor, so a fault, lock refusal or
 * trace lasts as long as its object.
 */
#include "support/FaultInjection.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QByteArray>

namespace melvarin::testing {

namespace {
// Does nothing when the library is not loaded, as dlsym then finds no reset.
void resetShim() {
    if (auto reset = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "melvarin_shim_reset")))
        reset();
}

// A word the shell takes as it stands, whatever it holds.
QString shellQuoted(const QString& word) {
    // Wraps the word in single quotes, closing and reopening around each quote inside: it's
    // becomes 'it'\''s'.
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
}  // namespace

bool faultShimLoaded() {
    return dlsym(RTLD_DEFAULT, "melvarin_shim_loaded") != nullptr;
}

InjectedFault::InjectedFault(const QString& fileName, const char* op, int after, const char* mode,
                             int times) {
    // EXPECT rather than ASSERT: without the library the test is marked failed but goes on.
    EXPECT_TRUE(faultShimLoaded()) << "the fault library is not preloaded";
    resetShim();
    qputenv("MELVARIN_FAULT_OP", op);
    qputenv("MELVARIN_FAULT_MODE", mode);
    qputenv("MELVARIN_FAULT_AFTER", QByteArray::number(after));
    // A count below 0 removes the variable, so a count left from an earlier fault does not carry
    // over.
    if (times >= 0)
        qputenv("MELVARIN_FAULT_TIMES", QByteArray::number(times));
    else
        qunsetenv("MELVARIN_FAULT_TIMES");
    qputenv("MELVARIN_FAULT_FILE", fileName.toUtf8());
}

InjectedFault::~InjectedFault() {
    qunsetenv("MELVARIN_FAULT_FILE");
    qunsetenv("MELVARIN_FAULT_OP");
    qunsetenv("MELVARIN_FAULT_MODE");
    qunsetenv("MELVARIN_FAULT_AFTER");
    qunsetenv("MELVARIN_FAULT_TIMES");
}

RefusedLocks::RefusedLocks(const QString& fileName) {
    EXPECT_TRUE(faultShimLoaded()) << "the fault library is not preloaded";
    // No reset here, so refused locks can stand beside an InjectedFault made before.
    qputenv("MELVARIN_UNLOCKED_FILE", fileName.toUtf8());
}

RefusedLocks::~RefusedLocks() {
    qunsetenv("MELVARIN_UNLOCKED_FILE");
}

RunAtFailure::RunAtFailure(const QString& program, const QStringList& arguments,
                           const QString& outputPath) {
    EXPECT_TRUE(faultShimLoaded()) << "the fault library is not preloaded";
    QStringList words{shellQuoted(program)};
    for (const QString& a : arguments) words.append(shellQuoted(a));
    // With program p, the single argument "a b" and output o, the command reads 'p' 'a b' > 'o'.
    words << QStringLiteral(">") << shellQuoted(outputPath);
    qputenv("MELVARIN_FAULT_RUN", words.join(QLatin1Char(' ')).toUtf8());
}

RunAtFailure::~RunAtFailure() {
    qunsetenv("MELVARIN_FAULT_RUN");
}

QList<WriteFault> writeFaults() {
    return {{"one sync fails", "sync", "eio", 1},
            {"every sync fails", "sync", "eio", -1},
            {"the write stops halfway, the disk then full", "write", "short", 2}};
}

FileTrace::FileTrace(const QString& fileName) {
    EXPECT_TRUE(faultShimLoaded()) << "the fault library is not preloaded";
    resetShim();
    qputenv("MELVARIN_TRACE_FILE", fileName.toUtf8());
}

FileTrace::~FileTrace() {
    qunsetenv("MELVARIN_TRACE_FILE");
}

QString FileTrace::calls() const {
    auto trace = reinterpret_cast<const char* (*)()>(dlsym(RTLD_DEFAULT, "melvarin_shim_trace"));
    return trace ? QString::fromLatin1(trace()) : QString();
}

qint64 FileTrace::bytesRead() const {
    auto bytes = reinterpret_cast<long long (*)()>(dlsym(RTLD_DEFAULT, "melvarin_shim_bytes_read"));
    // -1 tells a missing library apart from reads that gave nothing.
    return bytes ? bytes() : -1;
}

void FileTrace::clear() {
    resetShim();
}

}  // namespace melvarin::testing
