/*
 * Resolves design-map input names in either spelling and words the error for an unknown one, with
 * suggestions from Python's difflib.
 */
#include "python/input_failure.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>

namespace py = pybind11;

namespace vesk::python {

std::string DidYouMean(const std::string& name, const std::vector<std::string>& known) {
    // At most three matches, each at least 0.6 similar, best first.
    const py::list close =
        py::module_::import("difflib").attr("get_close_matches")(name, py::cast(known), 3, 0.6);
    if (close.empty()) return "";
    std::string out = "; did you mean ";
    // Two matches give "; did you mean 'a' or 'b'?", three give "'a', 'b' or 'c'".
    for (size_t i = 0; i < close.size(); ++i)
        out += (i == 0                  ? ""
                : i + 1 == close.size() ? " or "
                                        : ", ") +
               ("'" + py::cast<std::string>(close[i]) + "'");
    return out + "?";
}

std::vector<std::string> MapInputNames(bool underscores) {
    std::vector<std::string> names;
    for (int i = 0; i < MapInputCount; ++i) {
        std::string name(MapInputName(static_cast<MapInput>(i)));
        if (underscores) std::replace(name.begin(), name.end(), '-', '_');
        names.push_back(name);
    }
    return names;
}

MapInput MapInputNamed(std::string name) {
    // Underscores become hyphens first, so the error, its suggestions and the Field all use the
    // batch spelling.
    std::replace(name.begin(), name.end(), '_', '-');
    const std::optional<MapInput> input = MapInputFromName(name);
    if (!input)
        throw InputFailure("unknown input '" + name + "'" + DidYouMean(name, MapInputNames(false)), name);
    return *input;
}

}  // namespace vesk::python
