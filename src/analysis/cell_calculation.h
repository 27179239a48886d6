#pragma once
#include <string>
#include <utility>
#include <vector>

#include "analysis/design_map_cell.h"
#include "analysis/map_axis.h"
#include "project/data_paths.h"
#include "project/project_document.h"
#include "project/settings.h"
#include "stresslink/solver_library.h"

namespace vesk {

// What every quiet calculation of a study (a design map's cells, an
// uncertainty study's samples) starts from: the stored copies, settings and
// solver binding copied from the workspace when the study was made, and why
// the solver or the study's folder could not be had ("" when they could).
struct CellSetup {
    const ProjectDocument& Project;
    const Settings& Options;
    const DataPaths& Paths;
    const SolverLibrary& Solver;
    const std::string& SolverError;
    const std::string& FolderError;
};

// One cell: a workspace of its own, as a fresh start would have it, with the
// project's stored copies and the cell's values set as the input dialogs set
// them; then the checks and the quiet run of Calculate, the solver files in
// `scratch` (empty with `scratchError` when the worker has no folder). Fills
// the cell's status, message and results; its values are left as they are.
void CalculateCell(const CellSetup& setup, const std::vector<std::pair<MapInput, double>>& values,
                   const std::string& scratch, const std::string& scratchError, DesignMapCell& cell);

}  // namespace vesk
