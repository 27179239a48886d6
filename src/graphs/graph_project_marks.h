#pragma once
#include <optional>

namespace vesk {

struct ProjectDocument;

// Where a design graph marks the project's own values, in the project's
// units as the graph's axes hold them: across, its depth of cover (graphs 0
// and 2) or crosscut spacing (1 and 3); up, its interburden on the
// critical-interburden graphs (0 and 1), to be compared with the curves.
// The stress profiles (4 to 7) have no marks.
struct GraphProjectMarks {
    std::optional<double> X;
    std::optional<double> Y;
};

GraphProjectMarks ProjectMarksOf(const ProjectDocument& project, int kind);

}  // namespace vesk
