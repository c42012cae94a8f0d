// A preloaded library that makes reads, writes and syncs of one chosen file fail, and keeps a
// trace of what was done to a chosen file, so tests can see real failure paths and count
// the calls an action makes. Driven by environment variables that the test sets and clears
// while it runs; with none set every call passes straight through.
//
//   MELVARIN_FAULT_FILE   file name (last path part) whose calls fail
//   MELVARIN_FAULT_OP     "read", "write", "sync", "fstat" or "lock" (a byte-range lock
//                         asked for or given back), or several of them joined by commas
//   MELVARIN_FAULT_MODE   "eio" (default): the call fails with EIO; "eof": a read finds the
//                         end of the file early; "enospc": a write finds the disk full;
//                         "short": a write puts the first half of its bytes in the file and
//                         says so, as a write that ran out of room midway does; "enolck" or
//                         "einval": a lock is refused as a share without a lock service, or a
//                         file system without locks, refuses it
//   MELVARIN_FAULT_AFTER  how many matching calls pass before the failures start (default 0)
//   MELVARIN_FAULT_TIMES  how many matching calls fail once they start (default: every one)
//   MELVARIN_FAULT_RUN    a shell command run once, when the first failure has happened and
//                         before the failing call returns: another copy of the program acting
//                         at that very moment
//   MELVARIN_UNLOCKED_FILE file name whose byte-range locks are all refused with ENOLCK, as a
//                         share without its lock service refuses them, beside any other fault
//   MELVARIN_TRACE_FILE   file name whose calls are traced: R read, W write, S sync,
//                         L lock taken, U lock released; the bytes read are counted too

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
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
std::atomic<bool> g_ran{false};
std::atomic<long long> g_bytesRead{0};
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

// Whether `op` is among the comma-separated operations of `list`.
bool listed(const char* list, const char* op) {
    if (!list) return false;
    const size_t n = std::strlen(op);
    for (const char* p = list; *p;) {
        const char* end = std::strchr(p, ',');
        const size_t len = end ? size_t(end - p) : std::strlen(p);
        if (len == n && std::strncmp(p, op, n) == 0) return true;
        if (!end) break;
        p = end + 1;
    }
    return false;
}

bool modeIs(const char* wanted) {
    const char* mode = std::getenv("MELVARIN_FAULT_MODE");
    return mode && std::strcmp(mode, wanted) == 0;
}

// Which failure this call on fd is (0 the first), or -1 when it is to pass.
long failure(int fd, const char* op) {
    if (!listed(std::getenv("MELVARIN_FAULT_OP"), op)) return -1;
    if (!fdIs(fd, std::getenv("MELVARIN_FAULT_FILE"))) return -1;
    const char* after = std::getenv("MELVARIN_FAULT_AFTER");
    const char* times = std::getenv("MELVARIN_FAULT_TIMES");
    const long call = g_matchingCalls++;
    const long first = after ? std::atol(after) : 0;
    if (call < first || (times && call >= first + std::atol(times))) return -1;
    return call - first;
}

bool failing(int fd, const char* op) {
    return failure(fd, op) >= 0;
}

// Runs the command of MELVARIN_FAULT_RUN, the first time only; errno is kept for the caller.
void runAtFailure() {
    const char* command = std::getenv("MELVARIN_FAULT_RUN");
    if (!command || !*command || g_ran.exchange(true)) return;
    const int saved = errno;
    if (std::system(command) != 0) std::fprintf(stderr, "fault shim: '%s' failed\n", command);
    errno = saved;
}

// Whether this call on fd is to fail; sets errno and gives the call's result if so.
bool fails(int fd, const char* op, ssize_t& result) {
    if (!failing(fd, op)) return false;
    runAtFailure();
    if (modeIs("eof")) {
        result = 0;
        return true;
    }
    errno = modeIs("enospc") ? ENOSPC : EIO;
    result = -1;
    return true;
}

bool active() {
    return std::getenv("MELVARIN_FAULT_FILE") || std::getenv("MELVARIN_TRACE_FILE") ||
           std::getenv("MELVARIN_UNLOCKED_FILE");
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

// What a write-like call does: trace it, then fail it or pass it on. A short write puts half
// its bytes in the file the first time; the failures after it find the disk full.
template <class Call>
ssize_t guardedWrite(int fd, size_t n, Call call) {
    if (!active()) return call(n);
    trace(fd, 'W');
    if (!modeIs("short")) {
        ssize_t result = 0;
        return fails(fd, "write", result) ? result : call(n);
    }
    const long nth = failure(fd, "write");
    if (nth < 0) return call(n);
    if (nth == 0 && n > 1) {
        const ssize_t half = call(n / 2);
        runAtFailure();
        return half;
    }
    runAtFailure();
    errno = ENOSPC;
    return -1;
}

// What a read call does; the bytes a traced file gives are counted.
template <class Call>
ssize_t guardedRead(int fd, Call call) {
    const ssize_t n = guarded(fd, "read", 'R', call);
    if (n > 0 && active() && fdIs(fd, std::getenv("MELVARIN_TRACE_FILE"))) g_bytesRead += n;
    return n;
}

}  // namespace

extern "C" {

// Looked up by the tests to know the shim is in place.
int melvarin_shim_loaded = 1;

void melvarin_shim_reset() {
    g_matchingCalls = 0;
    g_ran = false;
    g_bytesRead = 0;
    g_trace.clear();
}

long long melvarin_shim_bytes_read() {
    return g_bytesRead;
}

const char* melvarin_shim_trace() {
    return g_trace.c_str();
}

ssize_t read(int fd, void* buf, size_t n) {
    static auto real = next<ssize_t (*)(int, void*, size_t)>("read");
    return guardedRead(fd, [&] { return real(fd, buf, n); });
}

ssize_t pread(int fd, void* buf, size_t n, off_t off) {
    static auto real = next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return guardedRead(fd, [&] { return real(fd, buf, n, off); });
}

ssize_t pread64(int fd, void* buf, size_t n, off_t off) {
    static auto real = next<ssize_t (*)(int, void*, size_t, off_t)>("pread64");
    return guardedRead(fd, [&] { return real(fd, buf, n, off); });
}

ssize_t write(int fd, const void* buf, size_t n) {
    static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return guardedWrite(fd, n, [&](size_t m) { return real(fd, buf, m); });
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t off) {
    static auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return guardedWrite(fd, n, [&](size_t m) { return real(fd, buf, m, off); });
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off_t off) {
    static auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    return guardedWrite(fd, n, [&](size_t m) { return real(fd, buf, m, off); });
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
        if (fdIs(fd, std::getenv("MELVARIN_UNLOCKED_FILE"))) {
            errno = ENOLCK;
            return -1;
        }
        if (failing(fd, "lock")) {
            errno = modeIs("enolck") ? ENOLCK : modeIs("einval") ? EINVAL : EIO;
            return -1;
        }
    }
    return real(fd, cmd, arg);
}

static int failedStat(int fd) {
    if (!active() || !failing(fd, "fstat")) return 0;
    errno = EIO;
    return -1;
}

int fstat(int fd, struct stat* st) noexcept {
    static auto real = next<int (*)(int, struct stat*)>("fstat");
    if (failedStat(fd) != 0) return -1;
    return real(fd, st);
}

int fstat64(int fd, struct stat64* st) noexcept {
    static auto real = next<int (*)(int, struct stat64*)>("fstat64");
    if (failedStat(fd) != 0) return -1;
    return real(fd, st);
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
