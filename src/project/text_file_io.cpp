#include "project/text_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vesk {

namespace {

FileError ErrorFromErrno(int err, int fallbackNumber, const char* fallbackText) {
    switch (err) {
        case ENOENT: return {ErrFileNotFound, "File not found", 0};
        case EACCES:
        case EPERM:
        case EROFS: return {ErrPermissionDenied, "Permission denied", 0};
        case ENOSPC: return {ErrDiskFull, "Disk full", 0};
        case EIO: return {ErrDeviceIO, "Device I/O error", 0};
        case EISDIR:
        case ENOTDIR: return {ErrPathFileAccess, "Path/File access error", 0};
        default: return {fallbackNumber, fallbackText, 0};
    }
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& text, FileError& error, std::size_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        error = {ErrFileNotFound, "File not found", 0};
        return false;
    }
    if (fs::is_directory(status)) {
        error = {ErrPathFileAccess, "Path/File access error", 0};
        return false;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = ErrorFromErrno(errno, ErrPathFileAccess, "Path/File access error");
        return false;
    }
    text.clear();
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes) {
            error = {ErrPathFileAccess, "File too large", 0};
            return false;
        }
    }
    if (in.bad()) {
        error = {ErrDeviceIO, "Device I/O error", 0};
        return false;
    }
    return true;
}

std::string HiddenTemporaryPath(const std::string& path, std::string_view suffix) {
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + std::string(suffix);
}

bool WriteFileReplacing(const std::string& path, std::string_view text, FileError& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status target = fs::status(path, ec);
    if (fs::is_directory(target)) {
        error = {ErrPathFileAccess, "Path/File access error", 0};
        return false;
    }
    // A file the user may not change stays as it is, although its folder
    // would let a rename replace it.
    if (fs::exists(target) && ::access(path.c_str(), W_OK) != 0) {
        error = ErrorFromErrno(errno, ErrPermissionDenied, "Permission denied");
        return false;
    }

    const std::string temporary = HiddenTemporaryPath(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = (errno == ENOENT || errno == ENOTDIR)
                    ? FileError{ErrPathNotFound, "Path not found", 0}
                    : ErrorFromErrno(errno, ErrPathFileAccess, "Path/File access error");
        return false;
    }
    const auto fail = [&](int err) {
        error = ErrorFromErrno(err, ErrDeviceIO, "Device I/O error");
        ::close(fd);
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    };
    struct stat existing {};
    if (fs::exists(target) && ::stat(path.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        written += static_cast<size_t>(n);
    }
    // The rename must not reach the disk before the data does.
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        std::error_code ignored;
        fs::remove(temporary, ignored);
        error = ErrorFromErrno(err, ErrDeviceIO, "Device I/O error");
        return false;
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        error = ErrorFromErrno(ec.value(), ErrPathFileAccess, "Path/File access error");
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace vesk
