#include "base/whole_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "base/signal_cleanup.h"

namespace vesk {

namespace {

// The umask without changing it (umask() would, for every thread).
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    return 022;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    return path.substr(0, slash + 1);
}

// The file a save to `path` replaces: `path` itself, or for a link the file
// it leads to (through a chain of links; a relative link counts from its own
// folder), also when that file does not exist yet.
std::string SaveTarget(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n <= 0) return target;
        link.resize(static_cast<size_t>(n));
        target = link.front() == '/' ? link : FolderOf(target) + link;
    }
    return target;
}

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

std::string SaveTemporaryPattern(const std::string& target) {
    const size_t slash = target.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string name = target.substr(nameStart);
    // "." and "~XXXXXX" must fit beside the name within NAME_MAX bytes.
    constexpr size_t Extra = 1 + 7;
    if (name.size() + Extra > NAME_MAX) name.resize(NAME_MAX - Extra);
    return target.substr(0, nameStart) + "." + name + "~XXXXXX";
}

int SaveWholeFile(const std::string& path, std::string_view bytes, LinkAtPath links) {
    const bool writeTarget = links == LinkAtPath::WriteTarget;
    const std::string target = writeTarget ? SaveTarget(path) : path;
    struct stat existing {};
    // A link that is itself replaced counts as no file: nothing of what it
    // names (mode, type) matters.
    const bool exists =
        (writeTarget ? ::stat(target.c_str(), &existing) : ::lstat(target.c_str(), &existing)) == 0 &&
        !S_ISLNK(existing.st_mode);
    if (exists && !S_ISREG(existing.st_mode)) return S_ISDIR(existing.st_mode) ? EISDIR : NotRegularFileError;
    // A file the user may not change stays as it is, although its folder
    // would let a rename replace it.
    if (exists && ::access(target.c_str(), W_OK) != 0) return errno;

    std::string temporary = SaveTemporaryPattern(target);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    const int slot = SignalCleanup::Remember(temporary, false);
    const auto fail = [&](int err) {
        ::unlink(temporary.c_str());
        SignalCleanup::Forget(slot);
        return err;
    };
    const mode_t mode = exists ? (existing.st_mode & 07777) : (0666 & ~CurrentUmask());
    int err = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (err == 0) err = WriteAll(fd, bytes);
    // The rename must not reach the disk before the data does.
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) return fail(err);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    SignalCleanup::Forget(slot);
    // The new name reaches the disk too.
    const std::string folder = FolderOf(target);
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return 0;
}

}  // namespace vesk
