#pragma once
#include <cstdint>

namespace vesk {

struct KavoRun;

// The longwall gate-entry pillar method. Every routine works on run.KavoWork
// (in English units: the caller converts a metric project first, see
// kavo_units.h) and keeps its state and results in run.Kavo; the development
// stress goes to run.Stress.DevStress. The multiple-seam stress increment is
// read from run.Run.avgMultiSeamStress (psi).
//
// Arithmetic faults that the input check cannot keep away (a division by zero,
// a value beyond single precision) throw std::runtime_error with the text
// "Division by zero" or "Overflow"; the caller reports them and the results
// of the run are then incomplete.

// Loading condition names as the reports print them, [1..5].
inline constexpr const char* KavoConditionLabels[6] = {"",
                                                       "    Development Loading",
                                                       "    Headgate Loading",
                                                       "    Bleeder Loading",
                                                       "*** Tailgate Loading",
                                                       "    Isolated Loading"};

// Copies the working inputs into run.Kavo, forms the sizing factors and returns
// KavoCheckInputs. False: a message was shown and nothing else may run.
bool KavoLoadModelInputs(const KavoRun& run);

// Checks the working inputs; shows the first failure's message (the advanced
// geometry checks show every failure) and returns false on any failure.
bool KavoCheckInputs(const KavoRun& run);

// Pillar dimensions, then the classic and the R pass: capacities, the five
// loads and every stability factor. A non-zero progressFlag appends one
// "SS Stress" line per loading condition to the progress box.
void KavoCalculate(const KavoRun& run, int16_t progressFlag);

// The two steps of KavoCalculate. Mode is always 1 (standard geometry);
// run.Kavo.ClassicPass selects the pass.
void KavoPillarDimensions(const KavoRun& run);
void KavoCapacitiesAndFactors(const KavoRun& run, int16_t mode, int16_t progressFlag);

}  // namespace vesk
