#pragma once
#include <array>
#include <vector>

namespace vesk {

// Element rows of the stress model's result files, 1-based as the files number
// them: row 0 and column 0 are unused.
using ProfileRow = std::array<float, 10>;  // .dat element row, columns 1..9
using ProfilePair = std::array<float, 3>;  // .vk2 row: 1 single-seam, 2 multiple-seam stress

// Stress profiles of the last model run, rows 1..ElementCount.
struct StressProfiles {
    std::vector<float> ProfileX;
    std::vector<ProfileRow> ProfileRowsA;
    std::vector<ProfileRow> ProfileRowsB;
    std::vector<ProfilePair> ProfilePairs;
};

}  // namespace vesk
