#pragma once
#include <pybind11/pybind11.h>

#include <memory>

#include "python/python_project.h"

namespace vesk::python {

// Adds Project.risk: the uncertainty study of `vesk-cli risk`, its result as
// the batch program's JSON in plain Python data.
void AddRiskRoute(pybind11::class_<PythonProject, std::shared_ptr<PythonProject>>& project);

}  // namespace vesk::python
