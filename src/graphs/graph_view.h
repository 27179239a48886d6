#pragma once
#include "graphs/graph_data.h"
#include "project/project_header.h"
#include "project/settings.h"

namespace vesk {

// What the graph routines read: the graph data (with the basis of its stress
// profiles) and the project's unit system and graph settings.
struct GraphView {
    const ProjectHeader& Header;
    const Settings& Options;
    const GraphData& Graph;
};

}  // namespace vesk
