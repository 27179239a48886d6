#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace veskjirn {

// Opens a log file for writing as a new file: made under a unique name
// beside `path` with O_EXCL (so never through a link or into a file someone
// else made there), readable and writable by the user alone, then renamed to
// `path`, replacing what was there (a folder is not replaced). nullptr when
// it cannot be made.
std::FILE* CreateOutputFile(const std::string& path);

// Writes a whole result file the same way, renamed into place only once
// complete. False when it cannot be made or written.
bool WriteOutputFile(const std::string& path, std::string_view text);

}  // namespace veskjirn
