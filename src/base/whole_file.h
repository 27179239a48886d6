#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vesk {

// Results of the whole-file routines besides 0 (done) and an errno value.
inline constexpr int NotRegularFileError = -2;  // a FIFO, a device, a folder, a socket
inline constexpr int FileTooLargeError = -3;
inline constexpr int LinkRefusedError = -4;  // another user's link in a shared sticky folder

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
// at `path` is handled as `links` says; a link is followed only where the
// kernel's protected_symlinks rule would let the user follow it (the user's
// own link, or one in a folder that is not sticky and writable by all, or
// one owned by the folder's owner): another user's link planted in /tmp is
// refused (LinkRefusedError, `refusedLink` naming it), and a chain of links
// that does not end fails with ELOOP. The file keeps the mode of the one it
// replaces (a new file gets 0666 less the umask the program started with),
// and its group where the user belongs to that group. A file of the user's
// with several names (hard links) is written in place so that every name
// keeps it; such a save is not all-or-nothing. The temporary file is removed
// when the save fails, and also when a signal ends the process (see
// SignalCleanup); temporary files that earlier saves of the same target left
// when their process was killed are removed. A target that is a folder,
// FIFO or device is refused (NotRegularFileError), as is one the user may not
// write. Returns 0 or the errno of the failing step.
int SaveWholeFile(const std::string& path, std::string_view bytes, LinkAtPath links = LinkAtPath::WriteTarget,
                  std::string* refusedLink = nullptr);

// Why a whole-file routine failed, for a message: the system's text for an
// errno value, or what the routine's own results mean (`refusedLink` names
// the link of LinkRefusedError).
std::string SaveFailureReason(int result, const std::string& refusedLink = "");

// Why an output file cannot be written, found before any work is done: its
// folder does not exist, is not a folder or may not be written in, the path
// names a folder or something else that is not a regular file, or it is the
// file `input` (under any name: a link, a hard link) that the work reads.
// "" when the output may go there.
std::string OutputTargetProblem(const std::string& output, const std::string& input = "");

// Whether two paths name one existing file (through links or hard links).
bool SameExistingFile(const std::string& a, const std::string& b);

// The name pattern of the temporary file beside `target` (a real file, not
// a link): "." + the target's name, cut so the name stays within the file
// system's limit, + "~XXXXXX".
std::string SaveTemporaryPattern(const std::string& target);

}  // namespace vesk
