/*
 * Turns the integer results of ReadRegularFile and SaveWholeFile (0 for success, an errno value or
 * one of their own codes) into a FileError with a number and a message; both functions return true
 * only on 0.
 */
#include "project/text_file_io.h"

#include <cerrno>
#include <cstring>

#include "base/whole_file.h"

namespace vesk {

namespace {

// errno values outside this list keep the caller's number and text; the third field is 0 in every
// case.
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
    switch (const int result = ReadRegularFile(path, text, maxBytes)) {
        case 0: return true;
        case NotRegularFileError: error = {ErrPathFileAccess, "Not a regular file", 0}; return false;
        case FileTooLargeError: error = {ErrPathFileAccess, "File too large", 0}; return false;
        default: error = ErrorFromErrno(result, ErrPathFileAccess, "Path/File access error"); return false;
    }
}

bool WriteFileReplacing(const std::string& path, std::string_view text, FileError& error) {
    std::string refused;
    switch (const int result = SaveWholeFile(path, text, LinkAtPath::WriteTarget, &refused)) {
        case 0: return true;
        case NotRegularFileError: error = {ErrPathFileAccess, "Not a regular file", 0}; return false;
        case LinkRefusedError:
            error = {ErrPermissionDenied,
                     "Another user's link in a folder others may write is not followed (" + refused + ")", 0};
            return false;
        // These cases come before the default, so a write reports ENOENT and ENOTDIR as "Path not
        // found" instead of the read mapping's "File not found" and "Path/File access error".
        case ELOOP: error = {ErrPathFileAccess, std::strerror(ELOOP), 0}; return false;
        case ENOENT:
        case ENOTDIR: error = {ErrPathNotFound, "Path not found", 0}; return false;
        default: error = ErrorFromErrno(result, ErrPathFileAccess, "Path/File access error"); return false;
    }
}

}  // namespace vesk
