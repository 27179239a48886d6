#include "base/signal_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace vesk {

namespace {

enum SlotState : int { Free = 0, Filling = 1, Active = 2 };

struct CleanupSlot {
    std::atomic<int> state{Free};
    bool folder = false;
    char path[4096] = {};
};

// Enough for the program's scratch folders and the saves running at once.
constexpr int SlotCount = 64;
CleanupSlot slots[SlotCount];

// Every signal whose default action ends the process and that a handler
// can catch: asked to stop (TERM, INT, HUP, QUIT), a closed pipe (PIPE: `map
// ... | head`), a limit reached (XFSZ, XCPU), a timer or a user signal
// nobody expected (ALRM, VTALRM, PROF, USR1, USR2, POLL, PWR), and a fault or
// abort (ABRT, SEGV, BUS, FPE, ILL, TRAP, SYS, STKFLT), which still ends the
// process as before, with its core dump, once the files are gone.
constexpr int HandledSignals[] = {SIGTERM,   SIGINT,  SIGHUP,  SIGQUIT, SIGPIPE, SIGXFSZ,  SIGXCPU, SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGUSR1, SIGUSR2, SIGPOLL, SIGPWR,   SIGABRT, SIGSEGV,
                                  SIGBUS,    SIGFPE,  SIGILL,  SIGTRAP, SIGSYS,  SIGSTKFLT};

// A forked child inherits the table, but the files are its parent's: the
// child removes none of them, whatever signal ends it.
void ForgetAllInChild() {
    for (auto& slot : slots) slot.state.store(Free);
}

[[maybe_unused]] const int forkHandlerInstalled = ::pthread_atfork(nullptr, nullptr, ForgetAllInChild);

// Removes every entry of the open folder `dirFd`; `depth` bounds the
// recursion (the scratch folders are two or three levels deep).
bool EmptyFolder(int dirFd, int depth) {
    if (depth > 16) return false;
    alignas(8) char buffer[4096];
    bool clean = true;
    for (;;) {
        // Reading from the start again after each batch: removing entries
        // while reading would otherwise skip some.
        if (::lseek(dirFd, 0, SEEK_SET) < 0) return false;
        const ssize_t n = ::getdents64(dirFd, buffer, sizeof buffer);
        if (n < 0) return false;
        bool removedAny = false;
        for (ssize_t at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
            if (::unlinkat(dirFd, name, 0) == 0) {
                removedAny = true;
                continue;
            }
            if (errno != EISDIR && errno != EPERM) {
                clean = false;
                continue;
            }
            const int child = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0) {
                clean = false;
                continue;
            }
            EmptyFolder(child, depth + 1);
            ::close(child);
            if (::unlinkat(dirFd, name, AT_REMOVEDIR) == 0) {
                removedAny = true;
            } else {
                clean = false;
            }
        }
        if (n == 0 || !removedAny) return clean;
    }
}

void HandleSignal(int signalNumber) {
    const int savedErrno = errno;
    SignalCleanup::RemoveAllNow();
    errno = savedErrno;
    struct sigaction original {};
    original.sa_handler = SIG_DFL;
    sigemptyset(&original.sa_mask);
    ::sigaction(signalNumber, &original, nullptr);
    ::raise(signalNumber);
}

}  // namespace

bool RemoveFolderTree(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        // A link or a file where the folder was: it goes, not its target.
        return ::unlink(path) == 0 || errno == ENOENT;
    }
    EmptyFolder(fd, 0);
    ::close(fd);
    return ::rmdir(path) == 0 || errno == ENOENT;
}

void SignalCleanup::InstallHandlers() {
    struct sigaction action {};
    action.sa_handler = HandleSignal;
    sigemptyset(&action.sa_mask);
    for (const int s : HandledSignals) sigaddset(&action.sa_mask, s);
    for (const int s : HandledSignals) {
        struct sigaction previous {};
        ::sigaction(s, nullptr, &previous);
        // A signal the parent chose to ignore (nohup) stays ignored; an ignored
        // SIGXFSZ makes the write fail instead, which the save reports.
        if (previous.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &action, nullptr);
    }
}

int SignalCleanup::Remember(const std::string& path, bool folder) {
    if (path.empty() || path.size() >= sizeof(slots[0].path)) return -1;
    for (int i = 0; i < SlotCount; ++i) {
        int expected = Free;
        if (!slots[i].state.compare_exchange_strong(expected, Filling)) continue;
        std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
        slots[i].folder = folder;
        slots[i].state.store(Active);
        return i;
    }
    return -1;
}

void SignalCleanup::Forget(int slot) {
    if (slot >= 0 && slot < SlotCount) slots[slot].state.store(Free);
}

void SignalCleanup::RemoveAllNow() {
    for (auto& slot : slots) {
        if (slot.state.load() != Active) continue;
        if (slot.folder) {
            RemoveFolderTree(slot.path);
        } else {
            ::unlink(slot.path);
        }
    }
}

}  // namespace vesk
