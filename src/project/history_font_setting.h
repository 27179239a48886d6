#pragma once
#include <string>

namespace vesk {

struct Settings;

// The history font as the Settings dialog's font choice stores it, at once:
// the size rounded and kept inside the 7..24 that the settings file accepts
// (a larger size written as it is would read back as 7 at the next start),
// bold and italic as -1 (on) or 0.
void StoreHistoryFont(Settings& options, const std::string& family, double pointSize, bool bold, bool italic);

}  // namespace vesk
