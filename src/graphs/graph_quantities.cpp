/*
 * Builds each graph kind's axis quantity labels from the per-kind titles and the unit suffixes of
 * the project's unit system. X always takes label 0; Y takes label 0, label 1 or nothing,
 * depending on the kind.
 */
#include "graphs/graph_quantities.h"

#include <array>

#include "graphs/graph_kinds.h"
#include "project/units.h"

namespace vesk {
namespace {

// One point's quantity, singular where the axis titles name the curves.
const std::array<const char*, GraphKindCount> PointQuantities = {
    "Critical Interburden",    "Critical Interburden",    "Stability Factor", "Stability Factor",
    "Average Vertical Stress", "Average Vertical Stress", "Vertical Stress",  "Vertical Stress"};

// Every function here gives an empty string for a kind outside 0..7.
bool ValidKind(int kind) {
    return kind >= 0 && kind < GraphKindCount;
}

const std::array<std::string, 15>& Labels(int16_t unitSystem) {
    // Any unit system other than Metric selects the first row of labels.
    return UnitLabel[unitSystem == Metric ? 1 : 0];
}

}  // namespace

std::string GraphXUnit(int kind, int16_t unitSystem) {
    return ValidKind(kind) ? Labels(unitSystem)[0] : std::string();
}

std::string GraphYUnit(int kind, int16_t unitSystem) {
    // Kinds 0 and 1 plot interburden, which has the same unit as X; stability factors, kinds 2 and
    // 3, fall through to an empty suffix.
    if (kind == 0 || kind == 1) return Labels(unitSystem)[0];
    if (kind >= 4 && kind < GraphKindCount) return Labels(unitSystem)[1];
    return "";
}

std::string GraphXQuantity(int kind, int16_t unitSystem) {
    if (!ValidKind(kind)) return "";
    // Kind 0 gives "Depth of Cover" followed by label 0 of the chosen row.
    return DefaultXAxisTitles[static_cast<size_t>(kind)] + GraphXUnit(kind, unitSystem);
}

std::string GraphYQuantity(int kind, int16_t unitSystem) {
    if (!ValidKind(kind)) return "";
    return PointQuantities[static_cast<size_t>(kind)] + GraphYUnit(kind, unitSystem);
}

}  // namespace vesk
