#include "base/scratch_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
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
        if (pid == 0 || ProcessIsRunning(pid)) continue;
        struct stat st {};
        if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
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
      cleanupSlot_(std::exchange(other.cleanupSlot_, -1)) {}

ScratchFolder& ScratchFolder::operator=(ScratchFolder&& other) noexcept {
    if (this != &other) {
        Remove();
        path_ = std::exchange(other.path_, {});
        owningRoot_ = std::exchange(other.owningRoot_, {});
        cleanupSlot_ = std::exchange(other.cleanupSlot_, -1);
    }
    return *this;
}

void ScratchFolder::Remove() {
    if (path_.empty()) return;
    SignalCleanup::Forget(cleanupSlot_);
    cleanupSlot_ = -1;
    RemoveFolderTree(WithoutSlash(owningRoot_.empty() ? path_ : owningRoot_).c_str());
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
    std::string name = WithSlash(parent) + std::string(prefix) + "XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) {
        error = "Could not make a temporary folder in " + WithoutSlash(parent) + ": " + std::strerror(errno);
        return made;
    }
    made.path_ = name + "/";
    made.cleanupSlot_ = SignalCleanup::Remember(name, true);
    return made;
}

ScratchFolder ScratchFolder::Subfolder(std::string_view prefix, std::string& error) const {
    if (!Valid()) {
        error = "No temporary folder to hold a subfolder";
        return {};
    }
    return Inside(path_, prefix, error);
}

ScratchFolder ScratchFolder::ForProgramIn(const std::string& runtimeDir, const std::string& systemTemp,
                                          std::string& error) {
    const std::string temp = WithSlash(systemTemp.empty() ? std::string("/tmp") : systemTemp);
    // Ended programs' folders go from both places: the runtime folder may
    // have been unusable or unset for an earlier start.
    RemoveStaleProgramFolders(temp, true);
    std::string runtimeWhy;
    if (!runtimeDir.empty()) {
        const std::string root = WithSlash(runtimeDir) + "vesk";
        ::mkdir(root.c_str(), 0700);
        if (CheckPrivateFolder(root, runtimeWhy)) {
            RemoveStaleProgramFolders(root, false);
            ScratchFolder made = Inside(root, ProgramPrefix(), runtimeWhy);
            if (made.Valid()) return made;
        }
    }
    // No usable runtime folder: a folder of this program alone in the shared
    // temporary folder, whose unguessable name keeps others from planting
    // anything in it beforehand.
    std::string root = temp + UserPrefix() + ProgramPrefix() + "XXXXXX";
    if (::mkdtemp(root.data()) == nullptr) {
        error = "Could not make a temporary folder in " + WithoutSlash(temp) + ": " + std::strerror(errno);
        if (!runtimeWhy.empty()) error += " (" + runtimeWhy + ")";
        return {};
    }
    ScratchFolder made = Inside(root, ProgramPrefix(), error);
    if (!made.Valid()) {
        RemoveFolderTree(root.c_str());
        return made;
    }
    // The signal cleanup removes the whole folder of this program.
    SignalCleanup::Forget(made.cleanupSlot_);
    made.cleanupSlot_ = SignalCleanup::Remember(root, true);
    made.owningRoot_ = root;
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
    static const ScratchFolder folder = [] {
        std::string error;
        return ScratchFolder::ForProgram(error);
    }();
    return folder;
}

}  // namespace vesk
