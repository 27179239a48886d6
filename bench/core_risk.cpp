// Speed of the uncertainty study: 1000 Latin hypercube samples of a longwall
// example over depth of cover and interburden, with one and two workers. A
// sample is a map cell with two values set, so samples_per_s should match
// the design map's cells per second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "analysis/risk_study.h"
#include "example_project.h"

namespace {

void BM_LongwallRisk1000(benchmark::State& state) {
    ExampleProject f("Longwall_Gob_Over.VSK");
    if (!f.ok) {
        state.SkipWithError("cannot open the example");
        return;
    }
    vesk::RiskRequest request;
    request.Inputs = {
        {vesk::MapInput::Depth, vesk::InputDistribution(vesk::InputDistribution::Kind::Normal, 750, 75)},
        {vesk::MapInput::Interburden,
         vesk::InputDistribution(vesk::InputDistribution::Kind::Lognormal, 60, 10)}};
    request.Samples = 1000;
    request.Seed = 1;
    const int workers = static_cast<int>(state.range(0));
    double seconds = 0;
    int ok = 0;
    for (auto _ : state) {
        vesk::RiskStudy study(f.ws, request);
        const auto start = std::chrono::steady_clock::now();
        study.run(workers);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ok = study.count(vesk::MapCellStatus::Ok);
        if (ok != request.Samples) {
            state.SkipWithError("a sample did not complete");
            return;
        }
    }
    state.counters["samples_per_s"] = static_cast<double>(state.iterations()) * ok / seconds;
    state.counters["ms_per_sample"] = 1000 * seconds / (static_cast<double>(state.iterations()) * ok);
}

BENCHMARK(BM_LongwallRisk1000)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
