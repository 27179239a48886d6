#pragma once
#include <cstdint>
#include <string>

namespace vesk {

// The statistics work in feet and psi whatever the project's unit system.
// These give their results in the project's units, converted as page 1
// converts them (a metric value is the double quotient of the Single), so
// that every export, hover text and script shows the number page 1 prints.

// "ft" or "m"; "psi" or "MPa".
const char* LengthUnitName(int16_t unitSystem);
const char* StressUnitName(int16_t unitSystem);

// A critical interburden (ft) and an allowable stress (psi) in the project's
// units; an English value is the double nearest the Single's shortest text.
double InterburdenInProjectUnits(float feet, int16_t unitSystem);
double StressInProjectUnits(float psi, int16_t unitSystem);

// The text page 1 prints for them, unit label included: "151 (ft)",
// "46.1 (m)", "2469 (psi)", "17.02 (MPa)".
std::string InterburdenText(float feet, int16_t unitSystem);
// The number alone: "151", "46.1".
std::string InterburdenNumber(float feet, int16_t unitSystem);
std::string StressText(float psi, int16_t unitSystem);

}  // namespace vesk
