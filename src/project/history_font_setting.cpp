/*
 * Stores the Settings dialog's history font choice in the settings record. The family is kept as
 * given, the point size is clamped to 7..24 and rounded to a whole number (24.6 gives 24, 6.5
 * gives 7), and bold and italic are stored as -1 or 0.
 */
#include "project/history_font_setting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "project/settings.h"

namespace vesk {

namespace {
constexpr double MinHistoryFontSize = 7;
constexpr double MaxHistoryFontSize = 24;
}  // namespace

void StoreHistoryFont(Settings& options, const std::string& family, double pointSize, bool bold,
                      bool italic) {
    options.DisplayFontName = family;
    options.DisplayFontSize =
        static_cast<int16_t>(std::lround(std::clamp(pointSize, MinHistoryFontSize, MaxHistoryFontSize)));
    options.DisplayFontBold = bold ? -1 : 0;
    options.DisplayFontItalic = italic ? -1 : 0;
}

}  // namespace vesk
