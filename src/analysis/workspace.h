#pragma once
#include "graphs/graph_data.h"
#include "graphs/graph_view.h"
#include "interaction/interaction_results.h"
#include "interaction/interaction_run.h"
#include "longwall/kavo_model_state.h"
#include "longwall/kavo_run.h"
#include "project/project_session.h"
#include "project/run_values.h"
#include "project/stress_summary.h"
#include "retreat/ondar_model_state.h"
#include "retreat/ondar_run.h"
#include "stresslink/solver_library.h"
#include "stresslink/solver_model.h"
#include "stresslink/stress_link.h"

namespace vesk {

// The program's whole state: the project session (records, settings, files,
// messages) and the results of the last run. Only the driver, the sweeps and
// the front ends see it whole; every routine below them takes the records it
// reads and writes. Nothing is kept in globals.
struct Workspace : ProjectSession {
    RunValues Run;
    SolverModel Model;
    SolverLibrary Solver;  // bound at the first model run, kept loaded
    KavoModelState Kavo;
    OndarModelState Ondar;
    StressSummary Stress;
    InteractionResults Interaction;
    GraphData Graph;

    explicit Workspace(UserInterface& ui) : ProjectSession(ui) {}

    // The parts each subsystem works on.
    StressLink stressLink() {
        return {Header, VeskWork, KavoWork, OndarWork, Options,    Paths,
                Model,  Solver,   Run,      Graph,     messenger()};
    }
    KavoRun kavoRun() { return {KavoWork, Kavo, Run, Stress, Options, OutBuf, messenger()}; }
    OndarRun ondarRun() {
        return {Header, VeskWork, OndarWork, Ondar, Run, Stress, Options, OutBuf, messenger()};
    }
    InteractionRun interactionRun() {
        return {Header, VeskWork, KavoWork, OndarWork, Kavo, Ondar, Run, Stress, Interaction, OutBuf};
    }
    GraphView graphView() const { return {Header, Options, Graph}; }
};

}  // namespace vesk
