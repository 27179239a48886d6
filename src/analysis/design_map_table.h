#pragma once
#include "graphs/table_export.h"

namespace vesk {

class DesignMap;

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

}  // namespace vesk
