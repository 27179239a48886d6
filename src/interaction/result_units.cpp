#include "interaction/result_units.h"

#include "base/text_format.h"
#include "project/units.h"

namespace vesk {

const char* LengthUnitName(int16_t unitSystem) {
    return unitSystem == Metric ? "m" : "ft";
}

const char* StressUnitName(int16_t unitSystem) {
    return unitSystem == Metric ? "MPa" : "psi";
}

const char* LoadUnitName(int16_t unitSystem) {
    return unitSystem == Metric ? "kN" : "lbs";
}

const char* LoadPerLengthUnitName(int16_t unitSystem) {
    return unitSystem == Metric ? "kN/m" : "lbs/ft";
}

// An English value is the Single itself, given as the double of its shortest
// text as the results' other Singles are.
double InterburdenInProjectUnits(float feet, int16_t unitSystem) {
    return unitSystem == Metric ? feet / FeetPerMetre : ShortestDecimal(feet);
}

double StressInProjectUnits(float psi, int16_t unitSystem) {
    return unitSystem == Metric ? psi / PsiPerMPa : ShortestDecimal(psi);
}

double LoadPerLengthInProjectUnits(float poundsPerFoot, int16_t unitSystem) {
    return unitSystem == Metric ? poundsPerFoot * KNmPerLbfFt : ShortestDecimal(poundsPerFoot);
}

double RetreatLoadInProjectUnits(double reportValue, int16_t unitSystem, bool inTons) {
    constexpr double PoundsPerTon = 2000;
    return unitSystem != Metric && inTons ? reportValue * PoundsPerTon : reportValue;
}

// English values print as the Singles they are; metric ones as their
// quotients.
std::string InterburdenNumber(float feet, int16_t unitSystem) {
    return unitSystem == Metric ? FormatNumber(feet / FeetPerMetre, "##0.0") : FormatNumber(feet, "##0");
}

std::string InterburdenText(float feet, int16_t unitSystem) {
    return InterburdenNumber(feet, unitSystem) + UnitLabel[unitSystem == Metric ? 1 : 0][0];
}

std::string StressText(float psi, int16_t unitSystem) {
    return unitSystem == Metric ? FormatNumber(psi / PsiPerMPa, "##0.00") + UnitLabel[1][1]
                                : FormatNumber(psi, "##0") + UnitLabel[0][1];
}

}  // namespace vesk
