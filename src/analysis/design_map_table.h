#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/map_axis.h"
#include "graphs/table_export.h"

namespace vesk {

class DesignMap;
struct DesignMapCell;
struct ProjectDocument;

// The map as a table, one row per cell in the map's order, for the .csv and
// .xlsx exports of the batch program and the map window: the two axis values
// (columns named after their inputs with their units), "Status" ("ok" or the
// cell's messages), the predicted conditions, the multiple-seam stability
// factors (each loading condition named) and their suggested value, and the
// critical interburden and allowable stress of both cases without and with
// supplemental support, in the project's units as page 1 converts them.
// Every header names its quantity and unit. Single-precision results are
// written as their shortest decimal text.
ExportTable DesignMapTable(const DesignMap& map);

// The result columns of a map cell after its values and status: their names
// when `row` is null (the cell's ActiveMiningMode chooses them), otherwise
// the cell's values (empty for a cell that did not complete) appended to
// the row; lengths and stresses in the project's units.
void AddMapCellColumns(ExportTable& table, std::vector<TableCell>* row, const DesignMapCell& cell,
                       int16_t unitSystem);

// The header of an input's column: "Depth of Cover (ft)", "CMRR".
std::string MapAxisHeader(const ProjectDocument& project, MapInput input);

}  // namespace vesk
