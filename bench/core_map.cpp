// Speed of the design map: a 20 x 20 map of a longwall example with one and
// two workers, against one calculation of the same project. A cell should
// cost no more than the calculation, two workers should take little more
// than half the time of one, and the heap should not grow with the cells
// beyond the result table (heap_peak_kB against table_kB).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

#include "analysis/calculation_driver.h"
#include "analysis/design_map.h"
#include "example_project.h"

namespace {

constexpr const char* kExample = "Longwall_Gob_Over.VSK";

double HeapInUseKiB() {
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

// Processor time of the whole process, every thread, in milliseconds: on a
// shared machine it says what a cell costs when the wall clock cannot.
double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One Calculate of the opened project: checks, temporary work file, model,
// solver, method, statistics and report pages.
void BM_LongwallCalculation(benchmark::State& state) {
    ExampleProject f(kExample);
    if (!f.ok) {
        state.SkipWithError("cannot open the example");
        return;
    }
    const double cpuStart = ProcessCpuMs();
    for (auto _ : state) {
        if (!vesk::Calculate(f.ws)) {
            state.SkipWithError("the calculation failed");
            return;
        }
        benchmark::DoNotOptimize(f.ws.Interaction.CriticalInterburdenDev.data());
    }
    state.counters["cpu_ms"] = (ProcessCpuMs() - cpuStart) / static_cast<double>(state.iterations());
}

// The map over depth of cover and interburden (the design graphs' range
// around the project's values, 20 points each); state.range(0) workers.
void BM_LongwallMap20x20(benchmark::State& state) {
    ExampleProject f(kExample);
    if (!f.ok) {
        state.SkipWithError("cannot open the example");
        return;
    }
    const vesk::MapAxis x = vesk::DefaultMapAxis(f.ws, f.ws.Options, vesk::MapInput::Depth, 20);
    const vesk::MapAxis y = vesk::DefaultMapAxis(f.ws, f.ws.Options, vesk::MapInput::Interburden, 20);
    const int workers = static_cast<int>(state.range(0));
    double peak = 0, table = 0, before = 0, wallMs = 0, cpuMs = 0;
    int cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before = HeapInUseKiB();
        auto map = std::make_unique<vesk::DesignMap>(f.ws, x, y);
        table = HeapInUseKiB() - before;
        peak = 0;
        std::mutex sample;
        const double cpuStart = ProcessCpuMs();
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        map->run(workers, [&](const vesk::DesignMapCell&) {
            const std::lock_guard<std::mutex> lock(sample);
            peak = std::max(peak, HeapInUseKiB() - before);
        });
        state.PauseTiming();
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        cpuMs += ProcessCpuMs() - cpuStart;
        state.ResumeTiming();
        cells = map->count(vesk::MapCellStatus::Ok);
        if (cells != map->cellCount()) {
            state.SkipWithError("a cell failed");
            return;
        }
    }
    state.counters["cells"] = cells;
    const double runs = static_cast<double>(state.iterations()) * cells;
    state.counters["ms_per_cell"] = wallMs / runs;
    state.counters["cpu_ms_per_cell"] = cpuMs / runs;
    state.counters["table_kB"] = table;
    state.counters["heap_peak_kB"] = peak;
}

BENCHMARK(BM_LongwallCalculation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LongwallMap20x20)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace
