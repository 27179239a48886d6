// Speed of the design-graph sweeps: six complete quiet calculations (stress
// model, solver library, pillar method and statistics) per graph.
#include <benchmark/benchmark.h>

#include "analysis/parameter_sweep.h"
#include "example_project.h"

namespace {

void RunSweep(benchmark::State& state, const char* example, int kind) {
    ExampleProject f(example);
    if (!f.ok) {
        state.SkipWithError("cannot open the example");
        return;
    }
    for (auto _ : state) {
        // Progress lines are recorded by the fixture's interface; clearing them on each pass keeps
        // that recording from growing across iterations and adding to the timed work.
        f.ui.progress.clear();
        const vesk::GraphRunResult r = vesk::RunGraphFromMenu(f.ws, kind);
        if (!r.ok()) {
            state.SkipWithError(("sweep failed: " + r.Error).c_str());
            return;
        }
        benchmark::DoNotOptimize(f.ws.Graph.GraphTable.data());
    }
    // This is read from the workspace after the last pass, so it reports the point count of the
    // final sweep.
    state.counters["points"] = f.ws.Graph.GraphPointCount;
}

// The longwall and room-and-pillar benchmarks both pass kind 0, so their times compare the same
// graph on two different examples.
void BM_LongwallDepthSweep(benchmark::State& state) {
    RunSweep(state, "Longwall_Gob_Over.VSK", 0);
}
void BM_RoomAndPillarDepthSweep(benchmark::State& state) {
    RunSweep(state, "RoomPillar_Retreat3_Gob_Under.VSK", 0);
}
void BM_LongwallStressProfile(benchmark::State& state) {
    RunSweep(state, "Longwall_Gob_Over.VSK", 4);
}

BENCHMARK(BM_LongwallDepthSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomAndPillarDepthSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongwallStressProfile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
