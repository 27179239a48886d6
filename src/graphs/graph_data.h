#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stresslink/stress_profiles.h"

namespace vesk {

// What the stress profiles were read with: the model's critical element and
// seam, the run's stress divisor and the method's development stress. The
// graph keeps them because the run that produced the profiles is not the run
// the windows show.
struct ProfileBasis {
    int16_t CriticalElement = 0;
    int16_t CriticalSeam = 0;
    float StressAdjustDivisor = 0;
    float DevStress = 0;
};

// The data of the graph now shown: filled by the sweeps and, for the stress
// profiles it extends, by the result readers, read by the graph window and the exports.
struct GraphData : StressProfiles {
    int16_t GraphKind = 0;
    std::string GraphOwner = "frmMain";
    int16_t GraphSeriesCount = 0;
    int32_t GraphPointCount = 0;
    // Rows 1..points, columns 0..6 (column 0 the X value); row 0 unused.
    std::vector<std::array<float, 7>> GraphTable;
    std::array<std::string, 4> SeriesNames;
    std::array<std::string, 2> StressSeriesNames;
    ProfileBasis Basis;  // of the stress profiles
};

}  // namespace vesk
