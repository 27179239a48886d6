#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stresslink/stress_profiles.h"

namespace vesk {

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
};

}  // namespace vesk
