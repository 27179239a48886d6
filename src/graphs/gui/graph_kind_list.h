#pragma once
#include "graphs/graph_kinds.h"

class QListWidget;
class QWidget;

namespace vesk {

// The row of the last entry, "Design Map...", which opens the design map's
// dialog instead of running a graph.
inline constexpr int DesignMapListRow = GraphKindCount;

// The results windows' list of the eight design graphs (list index = graph
// kind) and the design map, hidden until "Generate Graphs" opens it, as wide
// as its longest name and as tall as its rows.
QListWidget* NewGraphKindList(QWidget* parent);

}  // namespace vesk
