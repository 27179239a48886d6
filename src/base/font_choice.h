#pragma once
#include <string>
#include <vector>

namespace vesk {

// Font families tried in order for the printed reports and for the history
// window and text browser.
inline const std::vector<std::string> PrinterFontPreference = {"Courier New", "Courier", "Arial"};
inline const std::vector<std::string> DisplayFontPreference = {"Arial", "Courier New", "System", "Terminal"};

// The first of `preferred` that `available` offers (names compared without
// regard to case), else the first available family, else an empty text.
std::string FirstAvailableFont(const std::vector<std::string>& preferred,
                               const std::vector<std::string>& available);

}  // namespace vesk
