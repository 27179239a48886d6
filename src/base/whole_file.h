#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vesk {

// Results of the whole-file routines besides 0 (done) and an errno value.
inline constexpr int NotRegularFileError = -2;  // a FIFO, a device, a folder, a socket
inline constexpr int FileTooLargeError = -3;

// Reads a whole regular file. Anything else is refused before a byte is
// read: opening a FIFO or a terminal for reading would wait for a writer
// that never comes. Returns 0, an errno value, NotRegularFileError or
// FileTooLargeError (above `maxBytes`).
int ReadRegularFile(const std::string& path, std::string& bytes, std::size_t maxBytes);

// Whether `path` names a regular file (following links); never opens it.
bool IsRegularFile(const std::string& path);

// What a save does with a symbolic link at its path.
enum class LinkAtPath {
    WriteTarget,  // the file the user named: the link stays, its target is replaced
    Replace,      // a working file in a folder others may write: the link itself is replaced
};

// Replaces the file at `path` with `bytes` as one whole: the bytes go to a
// fresh file of a unique name (mkstemp) in the target's folder, reach the
// disk, and are renamed over the target, so that a reader sees either the old
// file or the new one, and two saves at once each leave a whole file. A link
// at `path` is handled as `links` says. The file keeps the mode of
// the one it replaces (a new file gets 0666 less the umask). The temporary
// file is removed when the save fails, and also when SIGTERM, SIGINT or
// SIGXFSZ ends the process (see SignalCleanup). A target that is a folder,
// FIFO or device is refused (NotRegularFileError), as is one the user may not
// write. Returns 0 or the errno of the failing step.
int SaveWholeFile(const std::string& path, std::string_view bytes,
                  LinkAtPath links = LinkAtPath::WriteTarget);

// The name pattern of the temporary file beside `target` (a real file, not
// a link): "." + the target's name, cut so the name stays within the file
// system's limit, + "~XXXXXX".
std::string SaveTemporaryPattern(const std::string& target);

}  // namespace vesk
