#pragma once
#include "graphs/table_export.h"

namespace vesk {

class DesignMap;
struct DesignMapCell;

// The map as a table, one row per cell in the map's order, for the .csv and
// .xlsx exports of the batch program and the map window: the two axis values
// (columns named after their inputs), "status" ("ok" or the cell's
// messages), the verdicts, the multiple-seam stability factors and their
// suggested value, and the critical interburden and allowable stress of both
// cases without and with supplemental support (1, 2). Single-precision
// results are written as their shortest decimal text.
ExportTable DesignMapTable(const DesignMap& map);

// The result columns of a map cell after its values and status: their names
// when `row` is null, otherwise the cell's values (empty for a cell that did
// not complete) appended to the row.
void AddMapCellColumns(ExportTable& table, std::vector<TableCell>* row, const DesignMapCell& cell,
                       bool roomAndPillar);

}  // namespace vesk
