#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vesk {

// One case of the critical-interburden chart as the run left it: the two
// critical-interburden bounds (ft) and allowable-stress bounds (psi), indexed
// 1..2 like the statistics' arrays, and the case's total vertical stress (psi).
struct InterburdenChartInputs {
    std::array<float, 3> CriticalInterburden{};
    std::array<float, 3> AllowableStress{};
    float TotalStress = 0;
};

// What the chart shows of one case, in the project's units: the bound and
// stress values, their texts with unit suffixes, and where the marker goes.
struct InterburdenChartCase {
    std::array<double, 2> Interburden{};  // displayed bounds 1 and 2
    std::array<double, 2> Stress{};       // displayed allowable-stress bounds 1 and 2
    double TotalStress = 0;               // displayed stress of the case
    std::array<std::string, 2> InterburdenTexts;
    std::array<std::string, 2> StressTexts;
    // Marker offset from the bar's left end, in zone widths' units (see
    // InterburdenMarkerOffset); empty when the stress bounds leave no scale.
    std::optional<double> MarkerOffset;
};

// Offset of the marker for stress s from the left end of a bar of three zones
// of width `zoneWidth`, the middle zone spanning the stress bounds s1..s2.
// Each outer zone spans the same stress range as the middle one, and the
// offset is not limited to the bar: far below s1 it lies left of the bar, far
// above s2 right of it. Equal bounds give the zones no stress scale at all, so
// there is no honest place for the marker; the offset is then empty (as it is
// for any non-finite input) and the chart shows the values without a marker.
std::optional<double> InterburdenMarkerOffset(double s, double s1, double s2, double zoneWidth);

// The chart's values of one case. `unitSystem` is the project's unit system of
// the run (0 English: values as stored, "##0"; 1 metric: interburden in m and
// stresses in MPa, "##0.0"); every text ends with its unit suffix.
InterburdenChartCase MakeInterburdenChartCase(const InterburdenChartInputs& inputs, int16_t unitSystem,
                                              double zoneWidth);

}  // namespace vesk
