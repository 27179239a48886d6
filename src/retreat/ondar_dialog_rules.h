#pragma once
#include <cstdint>
#include <string>

#include "project/ondar_params.h"

namespace vesk {

// What the retreat input dialog works out while the user types.

// The two extraction ratios shown beside the centre distances, "##0.0" in
// percent: the average over the panel and the out-of-plane one of the first
// entry. A ratio that cannot be formed (zero denominator) is "". The
// crosscut angle is ignored on purpose: these are the plan ratios of square
// crosscuts.
struct OndarExtractionRatioText {
    std::string Average;
    std::string OutOfPlane;
};
OndarExtractionRatioText OndarExtractionRatios(const OndarParams& values);

// Which of the 29 layout sketches (0..28) stands for a loading condition and
// set of leave rows.
int OndarSketchIndex(int16_t loadingCondition, bool rowA, bool rowB, bool rowC, bool rowD);

// The warning (number of the report's warning list) that a field's value
// gives when the user leaves it because it differs from the case-history
// reference: 12 for an abutment angle other than 21, 10 for a coal strength
// other than 900 psi / 6.21 MPa, 9 for a unit weight other than 162 pcf /
// 25.45 kN/m3; 0 when the value matches.
int AbutmentAngleWarning(double degrees);
int CoalStrengthWarning(double strength, int16_t unitSystem);
int UnitWeightWarning(double unitWeight, int16_t unitSystem);

}  // namespace vesk
