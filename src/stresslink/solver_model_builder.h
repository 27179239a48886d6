#pragma once
#include <string>

namespace vesk {

struct StressLink;

// Builds the two-seam solver model (link.Model) from the working copies: the
// previous seam's gob (or remnant pillar) between two margins of solid coal,
// and the active seam's pillars and crosscuts anchored at the gob or remnant
// edge. Sets link.Run.StressAdjustDivisor. On a geometry error it shows the grid
// generation message and returns false; the model is then incomplete and must
// not be solved.
bool BuildSolverModel(const StressLink& link);

// Writes the solver input file of link.Model to `path` (replacing it). Returns
// false when the file cannot be written.
bool WriteSolverInput(const StressLink& link, const std::string& path, std::string* reason = nullptr);

// The first line of the solver input file (without its line end): unit code,
// extraction ratios, element width and count, depths, heights, critical
// element and seam, separated by commas, numbers with "." and no blanks.
std::string SolverInputHeader(const StressLink& link);

}  // namespace vesk
