#pragma once
#include <cstdio>
#include <string>

namespace veskjirn {

// Opens a result or log file for writing, emptied: never through a link
// (a link planted at the name is refused, its target untouched), only a
// regular file (a FIFO or device is refused, not waited on), readable and
// writable by the user alone. nullptr when it cannot be opened.
std::FILE* CreateOutputFile(const std::string& path);

}  // namespace veskjirn
