#include "base/scratch_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <utility>
#include <vector>

#include "base/signal_cleanup.h"

namespace vesk {

namespace {

std::string WithoutSlash(const std::string& folder) {
    std::string path = folder;
    // A trailing slash would make the kernel follow a link that O_NOFOLLOW
    // is meant to refuse.
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string WithSlash(const std::string& folder) {
    return (!folder.empty() && folder.back() == '/') ? folder : folder + "/";
}

bool ProcessIsRunning(long pid) {
    if (pid <= 0) return true;  // not a name this routine made: keep it
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// The pid at the start of `rest` followed by '-', or 0.
long LeadingPid(const char* rest) {
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(rest, &end, 10);
    if (errno != 0 || end == rest || *end != '-') return 0;
    return pid;
}

std::string UserPrefix() {
    return "vesk-" + std::to_string(::geteuid()) + "-";
}

std::string ProgramPrefix() {
    return std::to_string(::getpid()) + "-";
}

// Makes a folder prefix + six random characters, mode 0700, in the open
// folder `dirFd`; the name made goes to `name`. Returns 0 or an errno value.
int MakeUniqueFolderAt(int dirFd, const std::string& prefix, std::string& name) {
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[6] = {};
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
            const auto t =
                static_cast<unsigned long>(std::chrono::steady_clock::now().time_since_epoch().count());
            for (size_t i = 0; i < sizeof random; ++i)
                random[i] =
                    static_cast<unsigned char>((t >> (8 * i)) ^ (static_cast<unsigned long>(attempt) * 131u));
        }
        name = prefix;
        for (const unsigned char r : random) name += Letters[r % (sizeof Letters - 1)];
        if (::mkdirat(dirFd, name.c_str(), 0700) == 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Creates the lock file in the open folder `folderFd` and locks it; the
// descriptor stays open (and the lock held) for the folder's lifetime. The
// file is locked under another name and renamed into place, so that a
// start-up cleanup running at the same moment never finds it unlocked (it
// would take the lock itself and remove the new folder). -1 when no lock can
// be held: the folder is then judged by its age and its process instead.
int TakeProgramLock(int folderFd) {
    static constexpr const char* Unplaced = ".lock-new";
    const int fd = ::openat(folderFd, Unplaced, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::renameat(folderFd, Unplaced, folderFd, ProgramLockName) != 0) {
        ::close(fd);
        ::unlinkat(folderFd, Unplaced, 0);
        return -1;
    }
    return fd;
}

int TakeProgramLock(const std::string& folder) {
    const int folderFd =
        ::open(WithoutSlash(folder).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0) return -1;
    const int lock = TakeProgramLock(folderFd);
    ::close(folderFd);
    return lock;
}

// Whether the program folder `name` in the open folder `dirFd` (a folder of
// this user) was left by a program that has ended: nobody holds its lock.
// A folder without a lock file is an older version's, or one just being
// made, whose program has not taken its lock yet: a folder changed within
// the last minute is left alone (its pid may be another PID namespace's and
// mean nothing here), an older one goes when its process has ended.
bool ProgramFolderIsStale(int dirFd, const char* name, long pid) {
    const int folderFd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0) return false;
    const int lock = ::openat(folderFd, ProgramLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int openError = errno;
    struct stat folder {};
    const bool young = ::fstat(folderFd, &folder) == 0 && folder.st_mtime > ::time(nullptr) - 60;
    ::close(folderFd);
    if (lock < 0) return openError == ENOENT && !young && !ProcessIsRunning(pid);
    struct stat st {};
    const bool stale =
        ::fstat(lock, &st) == 0 && S_ISREG(st.st_mode) && ::flock(lock, LOCK_EX | LOCK_NB) == 0;
    ::close(lock);
    return stale;
}

// Why `st` (a folder) may not hold this user's private folders, or "".
std::string BaseFolderProblem(const struct stat& st) {
    if ((st.st_mode & S_ISVTX) != 0) return "";
    if (st.st_uid != ::geteuid() && st.st_uid != 0) return " belongs to another user";
    if ((st.st_mode & 022) != 0) return " may be changed by other users and is not sticky";
    return "";
}

std::mutex programFolderMutex;

}  // namespace

bool CheckPrivateFolder(const std::string& path, std::string& why) {
    const std::string folder = WithoutSlash(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        why = (errno == ELOOP || errno == ENOTDIR) ? folder + " is not a folder (a link or a file)"
                                                   : folder + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    const bool statOk = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!statOk) {
        why = folder + ": " + std::strerror(errno);
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        why = folder + " belongs to another user";
        return false;
    }
    if ((st.st_mode & 077) != 0) {
        why = folder + " may be read or changed by other users";
        return false;
    }
    return true;
}

bool CheckBaseFolder(const std::string& path, std::string& why) {
    const std::string folder = WithoutSlash(path);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        why = folder + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        why = folder + " is not a folder";
        return false;
    }
    const std::string problem = BaseFolderProblem(st);
    if (!problem.empty()) why = folder + problem;
    return problem.empty();
}

int RemoveStaleProgramFolders(const std::string& folder, bool withUserPrefix) {
    const std::string base = WithoutSlash(folder);
    const int dirFd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0) return 0;
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return 0;
    }
    const std::string prefix = withUserPrefix ? UserPrefix() : std::string();
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) continue;
        const long pid = LeadingPid(name + prefix.size());
        if (pid == 0) continue;
        struct stat st {};
        if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (!ProgramFolderIsStale(dirFd, name, pid)) continue;
        stale.emplace_back(name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& name : stale) {
        if (RemoveFolderTree((base + "/" + name).c_str())) ++removed;
    }
    return removed;
}

ScratchFolder::~ScratchFolder() {
    Remove();
}

ScratchFolder::ScratchFolder(ScratchFolder&& other) noexcept
    : path_(std::exchange(other.path_, {})),
      owningRoot_(std::exchange(other.owningRoot_, {})),
      cleanupSlot_(std::exchange(other.cleanupSlot_, -1)),
      creator_(std::exchange(other.creator_, 0)),
      lockFd_(std::exchange(other.lockFd_, -1)) {}

ScratchFolder& ScratchFolder::operator=(ScratchFolder&& other) noexcept {
    if (this != &other) {
        Remove();
        path_ = std::exchange(other.path_, {});
        owningRoot_ = std::exchange(other.owningRoot_, {});
        cleanupSlot_ = std::exchange(other.cleanupSlot_, -1);
        creator_ = std::exchange(other.creator_, 0);
        lockFd_ = std::exchange(other.lockFd_, -1);
    }
    return *this;
}

void ScratchFolder::Remove() {
    if (path_.empty()) return;
    // An inherited folder is the parent's: the child's cleanup table no
    // longer lists it (SignalCleanup forgets everything in a child), and its
    // lock stays the parent's.
    if (MadeHere()) {
        SignalCleanup::Forget(cleanupSlot_);
        RemoveFolderTree(WithoutSlash(owningRoot_.empty() ? path_ : owningRoot_).c_str());
    }
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    cleanupSlot_ = -1;
    creator_ = 0;
    path_.clear();
    owningRoot_.clear();
}

ScratchFolder ScratchFolder::Inside(const std::string& parent, std::string_view prefix, std::string& error) {
    ScratchFolder made;
    std::string why;
    if (!CheckPrivateFolder(parent, why)) {
        error = "The temporary folder cannot be used: " + why;
        return made;
    }
    const std::string parentPath = WithoutSlash(parent);
    const int parentFd = ::open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    std::string name;
    const int err = parentFd < 0 ? errno : MakeUniqueFolderAt(parentFd, std::string(prefix), name);
    if (parentFd >= 0) ::close(parentFd);
    if (err != 0) {
        error = "Could not make a temporary folder in " + parentPath + ": " + std::strerror(err);
        return made;
    }
    const std::string path = WithSlash(parentPath) + name;
    made.path_ = path + "/";
    made.creator_ = ::getpid();
    made.cleanupSlot_ = SignalCleanup::Remember(path, true);
    return made;
}

ScratchFolder ScratchFolder::Subfolder(std::string_view prefix, std::string& error) const {
    if (!Valid()) {
        error = "No temporary folder to hold a subfolder";
        return {};
    }
    if (!MadeHere()) {
        error = "The temporary folder belongs to another process";
        return {};
    }
    return Inside(path_, prefix, error);
}

ScratchFolder ScratchFolder::ForProgramIn(const std::string& runtimeDir, const std::string& systemTemp,
                                          std::string& error) {
    // A temporary folder that is missing or open to other users' changes
    // gives way to /tmp.
    std::string tempWhy;
    const std::string temp = WithSlash(
        !systemTemp.empty() && CheckBaseFolder(systemTemp, tempWhy) ? systemTemp : std::string("/tmp"));
    // Ended programs' folders go from both places: the runtime folder may
    // have been unusable or unset for an earlier start.
    RemoveStaleProgramFolders(temp, true);
    std::string runtimeWhy;
    if (!runtimeDir.empty() && CheckBaseFolder(runtimeDir, runtimeWhy)) {
        const std::string root = WithSlash(runtimeDir) + "vesk";
        ::mkdir(root.c_str(), 0700);
        if (CheckPrivateFolder(root, runtimeWhy)) {
            RemoveStaleProgramFolders(root, false);
            ScratchFolder made = Inside(root, ProgramPrefix(), runtimeWhy);
            if (made.Valid()) {
                made.lockFd_ = TakeProgramLock(made.path_);
                return made;
            }
        }
    }
    // No usable runtime folder: a folder of this program alone in the shared
    // temporary folder, whose unguessable name keeps others from planting
    // anything in it beforehand.
    std::string why;
    if (!CheckBaseFolder(temp, why)) {
        error = "The temporary folder cannot be used: " + why;
        return {};
    }
    const std::string tempPath = WithoutSlash(temp);
    const int tempFd = ::open(tempPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string rootName;
    const int err = tempFd < 0 ? errno : MakeUniqueFolderAt(tempFd, UserPrefix() + ProgramPrefix(), rootName);
    if (err != 0) {
        if (tempFd >= 0) ::close(tempFd);
        error = "Could not make a temporary folder in " + tempPath + ": " + std::strerror(err);
        if (!runtimeWhy.empty()) error += " (" + runtimeWhy + ")";
        return {};
    }
    const int rootFd = ::openat(tempFd, rootName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(tempFd);
    const std::string root = temp + rootName;
    const int lock = rootFd < 0 ? -1 : TakeProgramLock(rootFd);
    if (rootFd >= 0) ::close(rootFd);
    ScratchFolder made = Inside(root, ProgramPrefix(), error);
    if (!made.Valid()) {
        if (lock >= 0) ::close(lock);
        RemoveFolderTree(root.c_str());
        return made;
    }
    // The signal cleanup removes the whole folder of this program.
    SignalCleanup::Forget(made.cleanupSlot_);
    made.cleanupSlot_ = SignalCleanup::Remember(root, true);
    made.owningRoot_ = root;
    made.lockFd_ = lock;
    return made;
}

ScratchFolder ScratchFolder::ForProgram(std::string& error) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* temp = std::getenv("TMPDIR");
    // A relative runtime folder is not the session's; it does not count.
    const std::string runtimeDir = (runtime != nullptr && runtime[0] == '/') ? runtime : "";
    const std::string systemTemp = (temp != nullptr && temp[0] == '/') ? temp : "/tmp";
    return ForProgramIn(runtimeDir, systemTemp, error);
}

const ScratchFolder& ProgramScratchFolder() {
    // Never destroyed before the exit handlers run; a forked child replaces
    // the inherited folder (which stays its parent's) at its first call.
    static ScratchFolder folder;
    static pid_t triedIn = 0;
    std::lock_guard<std::mutex> lock(programFolderMutex);
    if (triedIn != ::getpid()) {
        triedIn = ::getpid();
        std::string error;
        folder = ScratchFolder::ForProgram(error);
    }
    return folder;
}

}  // namespace vesk
