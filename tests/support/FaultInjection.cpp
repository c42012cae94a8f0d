#include "support/FaultInjection.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QByteArray>

namespace melvarin::testing {

namespace {
void resetShim() {
    if (auto reset = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "melvarin_shim_reset")))
        reset();
}
}  // namespace

bool faultShimLoaded() {
    return dlsym(RTLD_DEFAULT, "melvarin_shim_loaded") != nullptr;
}

InjectedFault::InjectedFault(const QString& fileName, const char* op, int after, const char* mode) {
    EXPECT_TRUE(faultShimLoaded()) << "the fault library is not preloaded";
    resetShim();
    qputenv("MELVARIN_FAULT_OP", op);
    qputenv("MELVARIN_FAULT_MODE", mode);
    qputenv("MELVARIN_FAULT_AFTER", QByteArray::number(after));
    qputenv("MELVARIN_FAULT_FILE", fileName.toUtf8());
}

InjectedFault::~InjectedFault() {
    qunsetenv("MELVARIN_FAULT_FILE");
    qunsetenv("MELVARIN_FAULT_OP");
    qunsetenv("MELVARIN_FAULT_MODE");
    qunsetenv("MELVARIN_FAULT_AFTER");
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

void FileTrace::clear() {
    resetShim();
}

}  // namespace melvarin::testing
