#pragma once
#include <cstdint>
#include <string>

namespace vesk {

// The statistics work in feet and psi whatever the project's unit system.
// These give their results in the project's units, converted as page 1
// converts them (a metric value is the double quotient of the Single), so
// that every export, hover text and script shows the number page 1 prints.

// "ft" or "m"; "psi" or "MPa"; a load "lbs" or "kN"; a load per length of
// gate entry "lbs/ft" or "kN/m".
const char* LengthUnitName(int16_t unitSystem);
const char* StressUnitName(int16_t unitSystem);
const char* LoadUnitName(int16_t unitSystem);
const char* LoadPerLengthUnitName(int16_t unitSystem);

// A critical interburden (ft) and an allowable stress (psi) in the project's
// units; an English value is the double nearest the Single's shortest text.
double InterburdenInProjectUnits(float feet, int16_t unitSystem);
double StressInProjectUnits(float psi, int16_t unitSystem);

// A longwall load per ft of gate entry (lb/ft) in the project's units as
// page 4 of the longwall report converts it: kN/m the double product with
// the factor, an English value the Single itself.
double LoadPerLengthInProjectUnits(float poundsPerFoot, int16_t unitSystem);

// A room-and-pillar load or capacity as the report pages keep it after a run
// (kN in a metric project; in an English one lbs, or tons under the report's
// load option `inTons`) in the project's units, kN or lbs: the report's
// number in metric, whatever the output option in English.
double RetreatLoadInProjectUnits(double reportValue, int16_t unitSystem, bool inTons);

// The text page 1 prints for them, unit label included: "151 (ft)",
// "46.1 (m)", "2469 (psi)", "17.02 (MPa)".
std::string InterburdenText(float feet, int16_t unitSystem);
// The number alone: "151", "46.1".
std::string InterburdenNumber(float feet, int16_t unitSystem);
std::string StressText(float psi, int16_t unitSystem);

}  // namespace vesk
