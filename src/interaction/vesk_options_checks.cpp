#include "interaction/vesk_options_checks.h"

#include <algorithm>

#include "base/dialog_input.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "project/settings.h"

namespace vesk {
namespace {

constexpr int RangeLow = 0;
constexpr int RangeHigh = 150;

int16_t WholeNumber(double value) {
    return static_cast<int16_t>(std::clamp(RoundHalfEven(value, 0), -32768.0, 32767.0));
}

}  // namespace

std::string RangeCheckMessage(std::string_view label, std::string_view text, int min, int max) {
    return RangeCheckMessage(text, label, static_cast<double>(min), static_cast<double>(max)).value_or("");
}

VeskOptionsCheckResult CheckVeskOptions(const VeskOptionsText& text) {
    // A cell size typed with a comma is refused with the advice rather than
    // read as some other number; one the model grid cannot be built from is
    // refused like any other value (a settings file's 0 still stands for the
    // default).
    if (auto fault = CommaFault(text.CellSizeEnglish, "Invalid Jirn2D cell size (English Units (ft))"))
        return {VeskOptionsField::CellSizeEnglish, std::move(*fault)};
    if (auto fault = CommaFault(text.CellSizeMetric, "Invalid Jirn2D cell size (Metric Units (m))"))
        return {VeskOptionsField::CellSizeMetric, std::move(*fault)};
    std::string message =
        RangeCheckMessage(text.CellSizeEnglish, "English Units (ft)", CellSizeFeet.first, CellSizeFeet.second)
            .value_or("");
    if (!message.empty()) return {VeskOptionsField::CellSizeEnglish, message};
    message = RangeCheckMessage(text.CellSizeMetric, "Metric Units (m)", CellSizeMetres.first,
                                CellSizeMetres.second)
                  .value_or("");
    if (!message.empty()) return {VeskOptionsField::CellSizeMetric, message};
    message = RangeCheckMessage("Minimum Value (%)", text.PlotRangeMin, RangeLow, RangeHigh);
    if (!message.empty()) return {VeskOptionsField::PlotRangeMin, message};
    message = RangeCheckMessage("Maximum Value (%)", text.PlotRangeMax, RangeLow, RangeHigh);
    if (!message.empty()) return {VeskOptionsField::PlotRangeMax, message};
    double low = 0, high = 0;
    ParseNumber(TrimBlanks(text.PlotRangeMin), low);
    ParseNumber(TrimBlanks(text.PlotRangeMax), high);
    // Compared as the whole numbers that are stored, so that 100.2 to 100.4
    // cannot store an empty range.
    if (!(WholeNumber(high) > WholeNumber(low)))
        return {VeskOptionsField::PlotRangeMin,
                "Invalid range for parametric graphs. Min Value should be < Max Value"};
    return {};
}

void StoreVeskOptionNumbers(Settings& options, const VeskOptionsText& text) {
    double english = 0;
    float metric = 0;
    if (!ParseNumber(TrimBlanks(text.CellSizeEnglish), english)) english = 0;
    if (!ParseNumber(TrimBlanks(text.CellSizeMetric), metric)) metric = 0;
    options.CellSizeEnglish = WholeNumber(english);
    if (options.CellSizeEnglish <= 0) options.CellSizeEnglish = 2;
    options.CellSizeMetric = metric > 0 ? metric : 0.5f;

    double low = 0, high = 0;
    ParseNumber(TrimBlanks(text.PlotRangeMin), low);
    ParseNumber(TrimBlanks(text.PlotRangeMax), high);
    options.PlotRangeMin = WholeNumber(low);
    options.PlotRangeMax = WholeNumber(high);
}

}  // namespace vesk
