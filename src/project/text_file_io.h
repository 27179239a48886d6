#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "project/project_file_format.h"

namespace vesk {

// Reads a whole regular file as bytes; a FIFO, device or folder is refused
// at once ("Not a regular file"). Files above `maxBytes` are refused (a
// project or settings file is a few kilobytes; a huge file is not one of
// ours).
bool ReadWholeFile(const std::string& path, std::string& text, FileError& error,
                   std::size_t maxBytes = 16u << 20);

// Replaces the file at `path` with `text` as one whole (see SaveWholeFile:
// a unique temporary file beside the target, renamed over it; links, the
// file's mode and failed or interrupted saves are looked after there). A
// target that exists but may not be written is refused, as is a folder that
// is missing or may not be written.
bool WriteFileReplacing(const std::string& path, std::string_view text, FileError& error);

}  // namespace vesk
