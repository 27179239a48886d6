#pragma once
#include <array>
#include <string>

namespace vesk {

// The report pages of the last run: 0 input echo, 1 interaction statistics,
// 2.. the pillar method's pages (2..4 longwall, 2..6 retreat).
using ReportPages = std::array<std::string, 7>;

}  // namespace vesk
