#pragma once
// The module's typed results: Result, Cell, Map, RiskResult and their parts.
#include <pybind11/pybind11.h>

#include <cstdint>

#include "python/run_in_units.h"

namespace vesk::python {

// "longwall" or "room-and-pillar" (ActiveMiningMode 1).
const char* MethodName(int16_t activeMiningMode);

// Defines the result classes in module `m`.
void AddResultClasses(pybind11::module_& m);

// A Result of module `m` from the batch program's dict `raw` of the run and
// the run's values: lengths, stresses and loads in the project's units as
// the report pages convert them, the stages the run has (the second only
// when the report shows it).
pybind11::object MakeResult(const pybind11::handle& m, const pybind11::object& raw, const RunInUnits& run);

}  // namespace vesk::python
