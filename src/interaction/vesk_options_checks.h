#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace vesk {

struct Settings;

// The number boxes of the options dialog, as typed.
struct VeskOptionsText {
    std::string CellSizeEnglish;
    std::string CellSizeMetric;
    std::string PlotRangeMin;
    std::string PlotRangeMax;
};

enum class VeskOptionsField { None, CellSizeEnglish, CellSizeMetric, PlotRangeMin, PlotRangeMax };

// The solver cell sizes the dialog takes: from a foot (the finest the model
// grid is laid out for) to ten, where the cells grow as wide as the entries
// they should resolve; in metres about the same.
inline constexpr std::pair<double, double> CellSizeFeet{1, 10};
inline constexpr std::pair<double, double> CellSizeMetres{0.3, 3};

struct VeskOptionsCheckResult {
    VeskOptionsField field = VeskOptionsField::None;
    std::string message;
};

// The range check of the dialogs: label, ": " and either "Blank field not
// allowed" for a blank box, or the value with the valid range when the text
// is not a number within min..max. Empty when the text passes.
std::string RangeCheckMessage(std::string_view label, std::string_view text, int min, int max);

// OK of the options dialog: the two cell sizes (a text with a comma is
// refused with the comma advice, base/dialog_input.h), then the minimum and
// the maximum of the parametric range (0 to 150 each), then the maximum above
// the minimum. Returns the box to focus with its message.
VeskOptionsCheckResult CheckVeskOptions(const VeskOptionsText& text);

// Stores the four numbers of a checked dialog: the English cell size rounded
// to a whole number; a cell size that is not a number above 0 becomes its
// default (2 ft, 0.5 m), as when the settings file is read, because the model
// grid cannot be built from it.
void StoreVeskOptionNumbers(Settings& options, const VeskOptionsText& text);

}  // namespace vesk
