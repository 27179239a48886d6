/*
 * Picks a font family by walking the preference list in order and returning the first entry that
 * the available list also holds, compared without case. Otherwise it falls back to the first
 * available family.
 */
#include "base/font_choice.h"

#include <algorithm>
#include <cctype>

namespace vesk {
namespace {

bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string FirstAvailableFont(const std::vector<std::string>& preferred,
                               const std::vector<std::string>& available) {
    for (const std::string& name : preferred) {
        const auto found = std::find_if(available.begin(), available.end(),
                                        [&name](const std::string& a) { return SameName(a, name); });
        // Returns the available list's own spelling, so "courier new" among the available names
        // wins for the preferred "Courier New".
        if (found != available.end()) return *found;
    }
    return available.empty() ? std::string() : available.front();
}

}  // namespace vesk
