// A preloaded library that makes reads, writes and syncs of one chosen file fail, and keeps a
// trace of what was done to a chosen file, so tests can see real failure paths and count
// the calls an action makes. Driven by environment variables that the test sets and clears
// while it runs; with none set every call passes straight through.
//
//   MELVARIN_FAULT_FILE   file name (last path part) whose calls fail
//   MELVARIN_FAULT_OP     "read", "write" or "sync"
//   MELVARIN_FAULT_MODE   "eio" (default): the call fails with EIO; "eof": a read finds the
//                         end of the file early; "enospc": a write finds the disk full
//   MELVARIN_FAULT_AFTER  how many matching calls pass before the failures start (default 0)
//   MELVARIN_TRACE_FILE   file name whose calls are traced: R read, W write, S sync,
//                         L lock taken, U lock released

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::atomic<long> g_matchingCalls{0};
std::string g_trace;

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool fdIs(int fd, const char* wanted) {
    if (!wanted || !*wanted) return false;
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    const char* base = std::strrchr(target, '/');
    return std::strcmp(base ? base + 1 : target, wanted) == 0;
}

void trace(int fd, char op) {
    if (fdIs(fd, std::getenv("MELVARIN_TRACE_FILE"))) g_trace.push_back(op);
}

// Whether this call on fd is to fail; sets errno and gives the call's result if so.
bool fails(int fd, const char* op, ssize_t& result) {
    const char* wantedOp = std::getenv("MELVARIN_FAULT_OP");
    if (!wantedOp || std::strcmp(wantedOp, op) != 0) return false;
    if (!fdIs(fd, std::getenv("MELVARIN_FAULT_FILE"))) return false;
    const char* after = std::getenv("MELVARIN_FAULT_AFTER");
    if (g_matchingCalls++ < (after ? std::atol(after) : 0)) return false;
    const char* mode = std::getenv("MELVARIN_FAULT_MODE");
    if (mode && std::strcmp(mode, "eof") == 0) {
        result = 0;
        return true;
    }
    errno = (mode && std::strcmp(mode, "enospc") == 0) ? ENOSPC : EIO;
    result = -1;
    return true;
}

bool active() {
    return std::getenv("MELVARIN_FAULT_FILE") || std::getenv("MELVARIN_TRACE_FILE");
}

// What a read-like call does: trace it, then fail it or pass it on.
template <class Call>
ssize_t guarded(int fd, const char* op, char traced, Call call) {
    if (!active()) return call();
    trace(fd, traced);
    ssize_t result = 0;
    if (fails(fd, op, result)) return result;
    return call();
}

}  // namespace

extern "C" {

// Looked up by the tests to know the shim is in place.
int melvarin_shim_loaded = 1;

void melvarin_shim_reset() {
    g_matchingCalls = 0;
    g_trace.clear();
}

const char* melvarin_shim_trace() {
    return g_trace.c_str();
}

ssize_t read(int fd, void* buf, size_t n) {
    static auto real = next<ssize_t (*)(int, void*, size_t)>("read");
    return guarded(fd, "read", 'R', [&] { return real(fd, buf, n); });
}

ssize_t pread(int fd, void* buf, size_t n, off_t off) {
    static auto real = next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return guarded(fd, "read", 'R', [&] { return real(fd, buf, n, off); });
}

ssize_t pread64(int fd, void* buf, size_t n, off_t off) {
    static auto real = next<ssize_t (*)(int, void*, size_t, off_t)>("pread64");
    return guarded(fd, "read", 'R', [&] { return real(fd, buf, n, off); });
}

ssize_t write(int fd, const void* buf, size_t n) {
    static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return guarded(fd, "write", 'W', [&] { return real(fd, buf, n); });
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t off) {
    static auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return guarded(fd, "write", 'W', [&] { return real(fd, buf, n, off); });
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off_t off) {
    static auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    return guarded(fd, "write", 'W', [&] { return real(fd, buf, n, off); });
}

int fdatasync(int fd) {
    static auto real = next<int (*)(int)>("fdatasync");
    return int(guarded(fd, "sync", 'S', [&] { return ssize_t(real(fd)); }));
}

int fsync(int fd) {
    static auto real = next<int (*)(int)>("fsync");
    return int(guarded(fd, "sync", 'S', [&] { return ssize_t(real(fd)); }));
}

static int tracedFcntl(int (*real)(int, int, ...), int fd, int cmd, void* arg) {
    if (active() &&
        (cmd == F_OFD_SETLK || cmd == F_OFD_SETLKW || cmd == F_SETLK || cmd == F_SETLKW)) {
        const auto* lock = static_cast<const struct flock*>(arg);
        trace(fd, lock->l_type == F_UNLCK ? 'U' : 'L');
    }
    return real(fd, cmd, arg);
}

int fcntl(int fd, int cmd, ...) {
    static auto real = next<int (*)(int, int, ...)>("fcntl");
    va_list ap;
    va_start(ap, cmd);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    return tracedFcntl(real, fd, cmd, arg);
}

int fcntl64(int fd, int cmd, ...) {
    static auto real = next<int (*)(int, int, ...)>("fcntl64");
    va_list ap;
    va_start(ap, cmd);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    return tracedFcntl(real, fd, cmd, arg);
}

}  // extern "C"

// Programs the tests start (a browser, the worker copies) run without the shim.
__attribute__((constructor)) static void dropFromChildren() {
    if (const char* before = std::getenv("MELVARIN_PRELOAD_BEFORE_SHIM"))
        setenv("LD_PRELOAD", before, 1);
    else
        unsetenv("LD_PRELOAD");
}
