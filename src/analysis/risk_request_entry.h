#pragma once
#include <array>
#include <string>
#include <vector>

#include "analysis/risk_study.h"

namespace vesk {

struct ProjectDocument;

// One input of the uncertainty dialog as the user left it: ticked or not,
// the distribution chosen and the texts typed for its parameters (the third
// only for a triangular one).
struct RiskInputEntry {
    MapInput Input = MapInput::Depth;
    bool Varied = false;
    InputDistribution::Kind Kind = InputDistribution::Kind::Normal;
    std::array<std::string, 3> Parameters;
};

// The whole dialog: its inputs, the samples and seed as typed, and the
// sampling.
struct RiskRequestEntry {
    std::vector<RiskInputEntry> Inputs;
    std::string Samples = "1000";
    std::string Seed = "1";
    bool LatinHypercube = true;
};

// The inputs a study of this project can vary (those whose project value
// the input checks take), each off, with the starting parameters of a
// normal distribution (RiskEntryParameters).
RiskRequestEntry DefaultRiskEntry(const ProjectDocument& project);

// The starting parameters of a distribution for an input of project value
// `value`: a normal or lognormal one with the value as its mean and a tenth
// of it as its standard deviation; a uniform one from 80 % to 120 % of the
// value, a triangular one with the value as its mode. Written at the field's
// precision, as the dialogs show numbers.
std::array<std::string, 3> RiskEntryParameters(InputDistribution::Kind kind, double value);

// Reads the dialog into `request`: "" when the study can run, otherwise the
// message for the user, naming the input (no input ticked, a parameter that
// is not a number, the distribution's own faults, samples that are not a
// whole number from 2 to MaxMapCells, a seed that is not a whole number).
// The checks the study makes on the project (a range the model refuses
// entirely) come after, from RiskStudy::error().
std::string ReadRiskRequest(const RiskRequestEntry& entry, RiskRequest& request);

}  // namespace vesk
