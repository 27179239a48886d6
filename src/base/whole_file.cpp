#include "base/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "base/signal_cleanup.h"

namespace vesk {

namespace {

// The umask, read once when the program starts (before any thread could
// create a file while it is briefly changed): umask() is the only way to read
// it that works without /proc.
const mode_t umaskAtStart = [] {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}();

// Saves that have lasted this long without a lock on their temporary file are
// over: the moment between making the file and locking it is far shorter.
constexpr time_t StaleTemporarySeconds = 10;

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    return path.substr(0, slash + 1);
}

// Whether the kernel's protected_symlinks rule lets this user follow the
// link `link`: the link is the user's own, or its folder is not both sticky
// and writable by all, or the folder's owner owns the link too. The save
// resolves links itself, so it applies the rule itself.
bool MayFollowLink(const std::string& link, const struct stat& linkStat) {
    if (linkStat.st_uid == ::geteuid()) return true;
    const std::string folder = FolderOf(link);
    struct stat folderStat {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &folderStat) != 0) return false;
    const bool shared = (folderStat.st_mode & S_ISVTX) != 0 && (folderStat.st_mode & S_IWOTH) != 0;
    return !shared || folderStat.st_uid == linkStat.st_uid;
}

// The file a save to `path` replaces: `path` itself, or for a link the file
// it leads to (through a chain of links; a relative link counts from its own
// folder), also when that file does not exist yet. 0, ELOOP for a chain that
// does not end, or LinkRefusedError with `refused` naming the link.
int SaveTarget(const std::string& path, std::string& target, std::string& refused) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        if (!MayFollowLink(target, st)) {
            refused = target;
            return LinkRefusedError;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n <= 0) return 0;
        link.resize(static_cast<size_t>(n));
        target = link.front() == '/' ? link : FolderOf(target) + link;
    }
    return ELOOP;
}

// Removes the temporary files that earlier saves of `target` by this user
// left when their process died: regular files of this user named as
// SaveTemporaryPattern names them, older than a moment, that no running save
// holds locked.
void RemoveStaleTemporaries(const std::string& target) {
    const std::string pattern = SaveTemporaryPattern(target);
    const std::string folder = FolderOf(pattern);
    const std::string prefix = pattern.substr(folder.size(), pattern.size() - folder.size() - 6);
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return;
    }
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) continue;
        const int fd =
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            now - st.st_mtime >= StaleTemporarySeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Writes `bytes` over the file `target` in place (a file with several names,
// which must all keep it): no temporary file, so not all-or-nothing.
int WriteInPlace(const std::string& target, std::string_view bytes);

int WriteAll(int fd, std::string_view bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<size_t>(n);
    }
    return 0;
}

}  // namespace

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int ReadRegularFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO returns at once instead of waiting.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return NotRegularFileError;
    }
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return FileTooLargeError;
    }
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return err;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (bytes.size() > maxBytes) {
            ::close(fd);
            return FileTooLargeError;
        }
    }
    ::close(fd);
    return 0;
}

bool SameExistingFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string OutputTargetProblem(const std::string& output, const std::string& input) {
    struct stat target {};
    if (::stat(output.c_str(), &target) == 0) {
        if (S_ISDIR(target.st_mode)) return output + " is a folder";
        if (!S_ISREG(target.st_mode)) return output + " is not a regular file";
        if (!input.empty() && SameExistingFile(output, input))
            return output + " is the project being read; choose another output file";
    }
    std::string resolved, refused;
    if (const int err = SaveTarget(output, resolved, refused); err != 0)
        return "cannot write " + output + ": " + SaveFailureReason(err, refused);
    std::string folder = FolderOf(resolved);
    if (folder.empty()) folder = ".";
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return "cannot write in " + folder + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "cannot write in " + folder + ": " + std::strerror(ENOTDIR);
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write in " + folder + ": " + std::strerror(errno);
    return "";
}

std::string SaveFailureReason(int result, const std::string& refusedLink) {
    switch (result) {
        case 0: return "";
        case NotRegularFileError: return "not a regular file";
        case FileTooLargeError: return "file too large";
        case LinkRefusedError:
            return "the link " + refusedLink +
                   " is another user's, in a folder others may write: not followed";
        default: return std::strerror(result);
    }
}

std::string SaveTemporaryPattern(const std::string& target) {
    const size_t slash = target.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string name = target.substr(nameStart);
    // "." and "~XXXXXX" must fit beside the name within NAME_MAX bytes.
    constexpr size_t Extra = 1 + 7;
    if (name.size() + Extra > NAME_MAX) name.resize(NAME_MAX - Extra);
    return target.substr(0, nameStart) + "." + name + "~XXXXXX";
}

int SaveWholeFile(const std::string& path, std::string_view bytes, LinkAtPath links,
                  std::string* refusedLink) {
    const bool writeTarget = links == LinkAtPath::WriteTarget;
    std::string target = path;
    std::string refused;
    if (writeTarget) {
        if (const int err = SaveTarget(path, target, refused); err != 0) {
            if (refusedLink != nullptr) *refusedLink = refused;
            return err;
        }
    }
    struct stat existing {};
    // A link that is itself replaced counts as no file: nothing of what it
    // names (mode, type) matters.
    const int statResult =
        writeTarget ? ::stat(target.c_str(), &existing) : ::lstat(target.c_str(), &existing);
    if (statResult != 0 && errno != ENOENT) return errno;
    const bool exists = statResult == 0 && !S_ISLNK(existing.st_mode);
    if (exists && !S_ISREG(existing.st_mode)) return S_ISDIR(existing.st_mode) ? EISDIR : NotRegularFileError;
    // A file the user may not change stays as it is, although its folder
    // would let a rename replace it.
    if (exists && ::access(target.c_str(), W_OK) != 0) return errno;
    // A file of this user with more names than one keeps them all: it is
    // written in place (a rename would split the names).
    if (writeTarget && exists && existing.st_nlink > 1 && existing.st_uid == ::geteuid())
        return WriteInPlace(target, bytes);

    RemoveStaleTemporaries(target);
    std::string temporary = SaveTemporaryPattern(target);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    // Held until the rename: a save that finds this file unlocked knows its
    // saver is gone.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const int slot = SignalCleanup::Remember(temporary, false);
    const auto fail = [&](int err) {
        ::unlink(temporary.c_str());
        ::close(fd);
        SignalCleanup::Forget(slot);
        return err;
    };
    // The file keeps its group where the saver belongs to it (a shared
    // project folder); the group change comes before the mode, which it may
    // clear.
    if (exists && existing.st_gid != ::getegid()) (void)::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    const mode_t mode = exists ? (existing.st_mode & 07777) : (0666 & ~umaskAtStart);
    int err = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (err == 0) err = WriteAll(fd, bytes);
    // The rename must not reach the disk before the data does.
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (err != 0) return fail(err);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    SignalCleanup::Forget(slot);
    ::close(fd);
    // The new name reaches the disk too.
    const std::string folder = FolderOf(target);
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return 0;
}

namespace {

int WriteInPlace(const std::string& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st {};
    int err = ::fstat(fd, &st) != 0 ? errno : (S_ISREG(st.st_mode) ? 0 : NotRegularFileError);
    if (err == 0) err = WriteAll(fd, bytes);
    if (err == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) err = errno;
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

}  // namespace

}  // namespace vesk
