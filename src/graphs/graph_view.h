#pragma once
#include "graphs/graph_data.h"
#include "project/project_header.h"
#include "project/run_values.h"
#include "project/settings.h"
#include "project/stress_summary.h"
#include "stresslink/solver_model.h"

namespace vesk {

// What the graph routines read: the graph data with the project's unit
// system and graph settings, and, for the stress profiles, the model, the
// run's stress divisor and the development stress they are plotted against.
struct GraphView {
    const ProjectHeader& Header;
    const Settings& Options;
    const GraphData& Graph;
    const SolverModel& Model;
    const RunValues& Run;
    const StressSummary& Stress;
};

}  // namespace vesk
