/*
 * Plain calculations behind the retreat dialog's live readouts: the extraction ratios, the sketch
 * number of a layout and the reference-value warnings.
 */
#include "retreat/ondar_dialog_rules.h"

#include <algorithm>

#include "base/text_format.h"
#include "project/units.h"

namespace vesk {

OndarExtractionRatioText OndarExtractionRatios(const OndarParams& v) {
    OndarExtractionRatioText text;
    const int n = std::clamp<int>(v.NumberOfEntries - 1, 0, OndarParams::MaxEntries - 1);
    float panel = 0;  // the shown centre distances, summed as the dialog sums them
    for (int i = 1; i <= n; ++i) panel += static_cast<float>(v.EntryCenters[static_cast<size_t>(i)]);
    const double P = panel;
    const double We = v.EntryWidth;
    const double Xc = v.CrosscutSpacing;
    if (Xc * P != 0) {
        // With the n pillar columns' centre distances summing to P, the standing share is (P -
        // n*We)*(Xc - We)/(Xc*P). For example, n 3, P 180, We 20 and Xc 80 give 1 - 120*60/14400 =
        // 0.5, shown as 50.0.
        const double ratio = (1 - (P - n * We) * (Xc - We) / (Xc * P)) * 100;
        text.Average = FormatNumber(ratio, "##0.0");
    }
    const double first = v.EntryCenters[1];
    // For example, entry width 20 over a first centre distance of 60 gives 33.3.
    if (first != 0) text.OutOfPlane = FormatNumber(We / first * 100, "##0.0");
    return text;
}

int OndarSketchIndex(int16_t loadingCondition, bool rowA, bool rowB, bool rowC, bool rowD) {
    // Row A adds 1 and row B adds 2 to the base for the loading condition and rows C/D; loading 0
    // or any other value is sketch 0, whatever the rows.
    const int rows = (rowA ? 1 : 0) + (rowB ? 2 : 0);
    switch (loadingCondition) {
        case 1: return 1 + rows;
        case 2: return (rowC ? 9 : 5) + rows;
        case 3: return (rowC ? (rowD ? 25 : 17) : (rowD ? 21 : 13)) + rows;
        default: return 0;
    }
}

int AbutmentAngleWarning(double degrees) {
    return degrees != 21 ? 12 : 0;
}

int CoalStrengthWarning(double strength, int16_t unitSystem) {
    return strength != (unitSystem == Metric ? 6.21 : 900.0) ? 10 : 0;
}

int UnitWeightWarning(double unitWeight, int16_t unitSystem) {
    return unitWeight != (unitSystem == Metric ? 25.45 : 162.0) ? 9 : 0;
}

}  // namespace vesk
