#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// File-name patterns of the file lists: one or more wildcard patterns
// separated by ';' ("*.VSK;*.in2"), '*' for any run of characters and '?' for
// one, compared without regard to case. "name.*" also takes "name" without an
// extension, so "*.*" lists every file.

// False for an empty pattern or one holding a folder separator or a character
// no file name can hold.
bool IsValidFilePattern(std::string_view pattern);

bool MatchesFilePattern(std::string_view fileName, std::string_view pattern);

// The names of the files in `folder` that match `pattern`, sorted without
// regard to case; hidden files (names beginning with '.') and sub-folders are
// left out. An unreadable folder gives an empty list.
std::vector<std::string> ListMatchingFiles(const std::string& folder, std::string_view pattern);

// The path a save dialog writes for a typed name: `path` with "." +
// `extension` added when its file name has no extension of its own ("a",
// "dir/a", "a." become "a.VSK", "dir/a.VSK", "a.VSK"); a name with any
// extension ("a.vsk", "a.b") is kept as typed. Folder names may hold dots;
// only the part after the last separator counts. An empty path stays empty
// (a cancelled dialog).
std::string WithDefaultExtension(std::string_view path, std::string_view extension);

}  // namespace vesk
