#include "project/model_limits.h"

#include <cmath>

#include "base/messages.h"
#include "base/text_format.h"
#include "project/kavo_params.h"
#include "project/ondar_params.h"
#include "project/units.h"
#include "project/vesk_params.h"

namespace vesk {
namespace {

// A range in feet; the lower end is either excluded (only "more than") or
// included. Every run builds the model in feet, so the ranges are the
// model's; a metric project sees them converted.
struct Limit {
    ModelField field;
    const char* label;
    double lowFeet;
    bool lowIncluded;
    double highFeet;
};

// Depths: the deepest coal workings lie near 1500 m. The solver still
// settles at one and a half times these (the largest design-graph range) and
// fails far beyond.
constexpr Limit kDepth{ModelField::DepthOfCover, "Depth of Cover", 0, false, 5000};
// Both seams lie within the same depths. The model's margins are twice the
// interburden, so this also bounds the grid.
constexpr Limit kInterburden{ModelField::InterburdenThickness, "Interburden Thickness", 0, false, 5000};
// With margins of at most 4 x 5000 ft the grid stays below 55 000 ft: at the
// finest cell (1 ft, doubled beyond 2000 ft) under 27 500 elements, within
// the solver's 32 767.
constexpr double kWidestOpening = 15000;
constexpr Limit kGobWidth{ModelField::GobWidth, "Width of Gob", 0, false, kWidestOpening};
constexpr Limit kRemnantWidth{ModelField::RemnantWidth, "Width of Remnant", 0, false, kWidestOpening};
constexpr Limit kGobWidth1{ModelField::GobWidth1, "Width of Gob 1", 0, false, kWidestOpening};
constexpr Limit kGobWidth2{ModelField::GobWidth2, "Width of Gob 2", 0, false, kWidestOpening};
// Mining heights: the seam solution does not settle for seams much thinner
// than 0.2 ft or a gob much thicker than 40 ft; mined seams lie well inside.
constexpr Limit kSeamThickness{ModelField::SeamThickness, "Seam Thickness", 0.3, true, 30};
constexpr Limit kEntryHeight{ModelField::EntryHeight, "Entry Height", 0.3, true, 30};
// Openings and pillars: a crosscut spacing far beyond this overflows the
// element counts of the pillar pattern.
constexpr Limit kEntryWidth{ModelField::EntryWidth, "Entry Width", 0, false, 50};
constexpr Limit kCrosscutSpacing{ModelField::CrosscutSpacing, "Crosscut Spacing", 0, false, 1000};

// A bound in the project's unit, kept to six decimals so that it reads as
// typed (1524, not 1524.0000000000002).
double InProjectUnits(double feet, int16_t unitSystem) {
    if (unitSystem != Metric) return feet;
    return std::round(feet / FeetPerMetre * 1e6) / 1e6;
}

// A value as the user typed or stored it: single-precision fields with
// their own digits ("0.29", not "0.289999991655350").
std::string ValueText(double value) {
    const auto single = static_cast<float>(value);
    return static_cast<double>(single) == value ? FormatGeneral(single) : FormatGeneral(value);
}

std::string RangeText(const Limit& limit, int16_t unitSystem) {
    const double low = InProjectUnits(limit.lowFeet, unitSystem);
    const double high = InProjectUnits(limit.highFeet, unitSystem);
    const char* unit = unitSystem == Metric ? " m" : " ft";
    const std::string lowText = limit.lowIncluded ? FormatGeneral(low) : "more than " + FormatGeneral(low);
    return "Valid range is: " + lowText + " to " + FormatGeneral(high) + unit;
}

ModelLimitFault Check(const Limit& limit, double value, int16_t unitSystem) {
    const double low = InProjectUnits(limit.lowFeet, unitSystem);
    const double high = InProjectUnits(limit.highFeet, unitSystem);
    // Single-precision fields hold a typed bound a little off; they pass.
    constexpr double slack = 1e-6;
    const bool aboveLow = limit.lowIncluded ? value >= low * (1 - slack) : value > low;
    if (aboveLow && value <= high * (1 + slack)) return {};
    return {limit.field, std::string(limit.label) + ": Value '" + ValueText(value) +
                             "' is outside the range the stress model can compute with" + CrLf +
                             RangeText(limit, unitSystem)};
}

}  // namespace

std::string ModelRangeText(ModelField field, int16_t unitSystem) {
    for (const Limit& limit : {kDepth, kInterburden, kGobWidth, kRemnantWidth, kGobWidth1, kGobWidth2,
                               kSeamThickness, kEntryHeight, kEntryWidth, kCrosscutSpacing}) {
        if (limit.field == field) return RangeText(limit, unitSystem);
    }
    return "";
}

std::string WithModelRange(const std::string& message, ModelField field, int16_t unitSystem) {
    const std::string range = ModelRangeText(field, unitSystem);
    if (range.empty() || message.find("range") != std::string::npos) return message;
    return message + CrLf + range;
}

ModelLimitFault CheckGeometryLimits(const VeskParams& v, int16_t unitSystem) {
    for (const auto& [limit, value] :
         {std::pair{kInterburden, v.InterburdenThickness}, std::pair{kSeamThickness, v.SeamThickness}}) {
        if (ModelLimitFault fault = Check(limit, value, unitSystem); fault.failed()) return fault;
    }
    if (v.PreviousMining == 1) {
        for (const auto& [limit, value] :
             {std::pair{kRemnantWidth, v.RemnantWidth}, std::pair{kGobWidth1, v.GobWidth1},
              std::pair{kGobWidth2, v.GobWidth2}}) {
            if (ModelLimitFault fault = Check(limit, value, unitSystem); fault.failed()) return fault;
        }
        return {};
    }
    return Check(kGobWidth, v.GobWidth, unitSystem);
}

ModelLimitFault CheckActiveSeamLimits(const ActiveSeamValues& a, int16_t unitSystem) {
    for (const auto& [limit, value] :
         {std::pair{kEntryHeight, a.EntryHeight}, std::pair{kDepth, a.DepthOfCover},
          std::pair{kEntryWidth, a.EntryWidth}, std::pair{kCrosscutSpacing, a.CrosscutSpacing}}) {
        if (ModelLimitFault fault = Check(limit, value, unitSystem); fault.failed()) return fault;
    }
    return {};
}

ModelLimitFault CheckModelLimits(const VeskParams& v, const KavoParams& kavo, const OndarParams& ondar,
                                 int16_t unitSystem) {
    if (ModelLimitFault fault = CheckGeometryLimits(v, unitSystem); fault.failed()) return fault;
    const ActiveSeamValues active =
        v.ActiveMiningMode == 1
            ? ActiveSeamValues{ondar.EntryHeight, ondar.DepthOfCover, ondar.EntryWidth, ondar.CrosscutSpacing}
            : ActiveSeamValues{kavo.EntryHeight, kavo.DepthOfCover, kavo.EntryWidth, kavo.CrosscutSpacing};
    return CheckActiveSeamLimits(active, unitSystem);
}

}  // namespace vesk
