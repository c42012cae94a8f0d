#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "support/FaultInjection.h"
#include "ui/Application.h"

namespace {
// Test programs run with the fault library preloaded, so a test can make a real read or
// write fail. Started without it, the program starts itself again with it.
void restartWithFaultShim(char** argv) {
    if (melvarin::testing::faultShimLoaded() || std::getenv("MELVARIN_SHIM_RESTARTED")) return;
    setenv("MELVARIN_SHIM_RESTARTED", "1", 1);
    std::string preload = MELVARIN_FAULT_SHIM;
    if (const char* before = std::getenv("LD_PRELOAD"); before && *before) {
        setenv("MELVARIN_PRELOAD_BEFORE_SHIM", before, 1);
        preload += std::string(":") + before;
    }
    setenv("LD_PRELOAD", preload.c_str(), 1);
    // A build with the address sanitizer otherwise refuses to start after a preloaded library.
    std::string asan = "verify_asan_link_order=0";
    if (const char* before = std::getenv("ASAN_OPTIONS"); before && *before)
        asan = std::string(before) + ":" + asan;
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    execv("/proc/self/exe", argv);
}
}  // namespace

int main(int argc, char** argv) {
    restartWithFaultShim(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    melvarin::setUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
