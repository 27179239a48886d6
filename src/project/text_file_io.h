#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "project/project_file_format.h"

namespace vesk {

// Reads a whole file as bytes. Files above `maxBytes` are refused (a project
// or settings file is a few kilobytes; a huge file is not one of ours).
bool ReadWholeFile(const std::string& path, std::string& text, FileError& error,
                   std::size_t maxBytes = 16u << 20);

// Writes `text` to a temporary file in the target's folder, forces it to the
// disk and renames it over the target, so that an interrupted write never
// destroys the previous file. The temporary file is hidden (see
// HiddenTemporaryPath). A target that exists but may not be written is
// refused, as is a folder that is missing or may not be written; the target
// keeps its permissions.
bool WriteFileReplacing(const std::string& path, std::string_view text, FileError& error);

// The hidden temporary file beside `path` that a replacing write goes through:
// "folder/.name" + suffix. A write stopped half way leaves at most this file,
// which file lists do not show and the next save of that file reuses.
std::string HiddenTemporaryPath(const std::string& path, std::string_view suffix = ".~sav");

}  // namespace vesk
