#pragma once

class QListWidget;
class QWidget;

namespace vesk {

// The results windows' list of the eight design graphs (list index = graph
// kind), hidden until "Generate Graphs" opens it, as wide as its longest name
// and as tall as its eight rows.
QListWidget* NewGraphKindList(QWidget* parent);

}  // namespace vesk
