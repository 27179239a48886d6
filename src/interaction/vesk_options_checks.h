#pragma once
#include <string>
#include <string_view>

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

struct VeskOptionsCheckResult {
    VeskOptionsField field = VeskOptionsField::None;
    std::string message;
};

// The range check of the dialogs: label, ": " and either "Blank field not
// allowed" for a blank box, or the value with the valid range when the text
// is not a number within min..max. Empty when the text passes.
std::string RangeCheckMessage(std::string_view label, std::string_view text, int min, int max);

// OK of the options dialog: a cell size typed with a comma ("Invalid Jirn2D
// cell size" and the comma advice, base/dialog_input.h), the minimum, then the maximum of the parametric
// range (0 to 150 each), then the maximum above the minimum. Returns the box
// to focus with its message.
VeskOptionsCheckResult CheckVeskOptions(const VeskOptionsText& text);

// Stores the four numbers of a checked dialog: the English cell size rounded
// to a whole number; a cell size that is not a number above 0 becomes its
// default (2 ft, 0.5 m), as when the settings file is read, because the model
// grid cannot be built from it.
void StoreVeskOptionNumbers(Settings& options, const VeskOptionsText& text);

}  // namespace vesk
