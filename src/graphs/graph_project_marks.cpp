#include "graphs/graph_project_marks.h"

#include "project/project_document.h"

namespace vesk {

GraphProjectMarks ProjectMarksOf(const ProjectDocument& project, int kind) {
    if (kind < 0 || kind > 3) return {};
    // The stored copies: the project as the user entered it, not the
    // working copies a graph has just swept.
    const bool retreat = project.VeskInput.ActiveMiningMode == 1;
    const bool depth = kind == 0 || kind == 2;
    GraphProjectMarks marks;
    if (depth)
        marks.X = retreat ? project.OndarInput.DepthOfCover : project.KavoInput.DepthOfCover;
    else
        marks.X = retreat ? project.OndarInput.CrosscutSpacing : project.KavoInput.CrosscutSpacing;
    if (kind <= 1) marks.Y = project.VeskInput.InterburdenThickness;
    return marks;
}

}  // namespace vesk
