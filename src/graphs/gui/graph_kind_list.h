#pragma once
#include "graphs/graph_kinds.h"

class QListWidget;
class QWidget;

namespace vesk {

// The rows after the graphs: "Design Map..." and, last, "Uncertainty...",
// which open their dialogs instead of running a graph.
inline constexpr int DesignMapListRow = GraphKindCount;
inline constexpr int UncertaintyListRow = GraphKindCount + 1;

// The results windows' list of the eight design graphs (list index = graph
// kind), the design map and the uncertainty study, hidden until "Generate
// Graphs" opens it, as wide as its longest name and as tall as its rows.
QListWidget* NewGraphKindList(QWidget* parent);

}  // namespace vesk
