/*
 * Turns the uncertainty dialog's typed texts into a RiskRequest and supplies the dialog's starting
 * contents. DefaultRiskEntry lists each map input whose project value SetProjectInput accepts and
 * fills its texts from RiskEntryParameters. ReadRiskRequest parses the ticked rows through
 * ReadInput, stops at the first fault, then checks the sample count and the seed.
 */
#include "analysis/risk_request_entry.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "analysis/project_inputs.h"
#include "base/dialog_input.h"
#include "base/text_format.h"

namespace vesk {
namespace {

// Returns "" with `input` filled, or the first fault: CommaFault's message, a text that is not a
// finite number, then Check()'s fault prefixed with the caption. The distribution built at the
// start is used only for the kind's parameter count and names; an unread third value stays 0.
std::string ReadInput(const RiskInputEntry& entry, UncertainInput& input) {
    const std::string name(MapInputCaption(entry.Input));
    input.Input = entry.Input;
    double values[3] = {0, 0, 0};
    const InputDistribution shape(entry.Kind, 0, 1, 2);
    for (int i = 0; i < shape.parameterCount(); ++i) {
        // The parameter as the dialog names it: MEAN, SD, LOW, MODE, HIGH.
        std::string caption(shape.parameterName(i));
        for (char& ch : caption) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        const std::string message = name + ": " + caption + " must be a number";
        const std::string& text = entry.Parameters[static_cast<size_t>(i)];
        if (std::optional<std::string> fault = CommaFault(text, message)) return *fault;
        if (!ParseNumber(text, values[i]) || !std::isfinite(values[i])) return message;
    }
    input.Distribution = InputDistribution(entry.Kind, values[0], values[1], values[2]);
    const std::string fault = input.Distribution.Check();
    return fault.empty() ? "" : name + ": " + fault;
}

}  // namespace

RiskRequestEntry DefaultRiskEntry(const ProjectDocument& project) {
    RiskRequestEntry entry;
    for (int i = 0; i < MapInputCount; ++i) {
        const auto input = static_cast<MapInput>(i);
        const double value = MapInputValue(project, input);
        ProjectDocument copy = project;
        // An input whose project value its own checks refuse is left out of the dialog; working on
        // a copy leaves the project untouched.
        if (SetProjectInput(copy, input, value)) continue;
        RiskInputEntry row;
        row.Input = input;
        row.Parameters = RiskEntryParameters(row.Kind, value);
        entry.Inputs.push_back(row);
    }
    return entry;
}

std::array<std::string, 3> RiskEntryParameters(InputDistribution::Kind kind, double value) {
    auto text = [](double v) { return FormatGeneral(static_cast<float>(v)); };
    switch (kind) {
        case InputDistribution::Kind::Normal:
        case InputDistribution::Kind::Lognormal: return {text(value), text(0.1 * value), ""};
        case InputDistribution::Kind::Uniform: return {text(0.8 * value), text(1.2 * value), ""};
        case InputDistribution::Kind::Triangular: break;
    }
    // Triangular falls through to here. Value 50 gives "40", "50", "60"; normal gives "50", "5",
    // "" and uniform "40", "60", "".
    return {text(0.8 * value), text(value), text(1.2 * value)};
}

std::string ReadRiskRequest(const RiskRequestEntry& entry, RiskRequest& request) {
    request = RiskRequest{};
    for (const RiskInputEntry& row : entry.Inputs) {
        if (!row.Varied) continue;
        UncertainInput input;
        if (std::string error = ReadInput(row, input); !error.empty()) return error;
        request.Inputs.push_back(input);
    }
    if (request.Inputs.empty()) return "Tick at least one input to vary";
    const std::string samplesMessage =
        "Samples must be a whole number from 2 to " + std::to_string(MaxMapCells);
    double samples = 0;
    // A fraction such as 2.5 fails the floor test; the upper bound also keeps the int cast below
    // in range.
    if (!ParseNumber(entry.Samples, samples) || samples != std::floor(samples) || samples < 2 ||
        samples > static_cast<double>(MaxMapCells))
        return samplesMessage;
    request.Samples = static_cast<int>(samples);
    const std::string& seed = entry.Seed;
    // from_chars into the unsigned seed takes digits only, so a sign, a leading space, trailing
    // text or a value past 2^64−1 fails the test below.
    const auto parsed = std::from_chars(seed.data(), seed.data() + seed.size(), request.Seed);
    if (seed.empty() || parsed.ec != std::errc() || parsed.ptr != seed.data() + seed.size())
        return "Seed must be a whole number from 0 to 18446744073709551615";
    request.LatinHypercube = entry.LatinHypercube;
    return "";
}

}  // namespace vesk
