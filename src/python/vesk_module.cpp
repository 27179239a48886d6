// The Python module `vesk`: the batch program's routines for scripts and
// notebooks, with results as plain Python data.
#include <dlfcn.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "analysis/map_axis.h"
#include "analysis/project_fields.h"
#include "analysis/project_inputs.h"
#include "base/text_format.h"
#include "graphs/graph_kinds.h"
#include "project/units.h"
#include "python/python_project.h"
#include "python/python_risk.h"
#include "utilities/unit_calculator.h"

namespace py = pybind11;

namespace vesk::python {
namespace {

// The folder of this module's shared object, ending with '/'.
std::string ModuleFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ModuleFolder), &info) == 0 || info.dli_fname == nullptr) return "";
    std::string path = info.dli_fname;
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// Runs `work` on the project with the interpreter lock released (other
// Python threads go on meanwhile) and the project's own lock held. The lock
// is taken only after the interpreter lock is let go, so that a thread
// waiting for a busy project never blocks the one running it.
template <typename Work>
auto Locked(PythonProject& project, Work&& work) {
    py::gil_scoped_release release;
    std::lock_guard<std::mutex> lock(project.mutex);
    return work();
}

py::object FromJson(const std::string& text) {
    return py::module_::import("json").attr("loads")(text);
}

void Warn(const std::string& warnings) {
    if (warnings.empty()) return;
    if (PyErr_WarnEx(PyExc_UserWarning, warnings.c_str(), 1) != 0) throw py::error_already_set();
}

// A stored record of a project; the Python classes VeskParams, KavoParams
// and OndarParams. It keeps its project alive and reads and writes the
// project's record directly.
template <RecordKind Kind>
struct RecordView {
    std::shared_ptr<PythonProject> Project;
};

double Number(const py::handle& value, const FieldInfo& field) {
    if (py::isinstance<py::str>(value)) throw py::type_error(std::string(field.Name) + " takes a number");
    try {
        return py::cast<double>(value);
    } catch (const py::cast_error&) {
        throw py::type_error(std::string(field.Name) + " takes a number");
    }
}

FieldValue ToFieldValue(const py::handle& value, const FieldInfo& field) {
    if (field.Type == FieldType::SingleArray || field.Type == FieldType::DoubleArray) {
        if (py::isinstance<py::str>(value) || !py::isinstance<py::sequence>(value))
            throw py::type_error(std::string(field.Name) + " takes a sequence of numbers");
        std::vector<double> numbers;
        for (const py::handle item : py::reinterpret_borrow<py::sequence>(value))
            numbers.push_back(Number(item, field));
        return numbers;
    }
    if (py::isinstance<py::bool_>(value) || py::isinstance<py::int_>(value)) return py::cast<int64_t>(value);
    if (field.Type == FieldType::Integer) {
        // 1.0 from a spreadsheet is a whole number; 1.5 is not.
        const double number = Number(value, field);
        if (std::nearbyint(number) != number)
            throw py::value_error(std::string(field.Name) + " must be a whole number");
        return static_cast<int64_t>(number);
    }
    return Number(value, field);
}

py::object ToPython(const FieldValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return py::int_(*whole);
    if (const auto* real = std::get_if<double>(&value)) return py::float_(*real);
    return py::tuple(py::cast(std::get<std::vector<double>>(value)));
}

const char* TypeWord(FieldType type) {
    switch (type) {
        case FieldType::Integer: return "Integer";
        case FieldType::Single: return "Single";
        case FieldType::Double: return "Double";
        case FieldType::SingleArray: return "tuple of Single";
        case FieldType::DoubleArray: return "tuple of Double";
    }
    return "";
}

template <RecordKind Kind>
void BindRecord(py::module_& m, const char* name, const char* doc) {
    using View = RecordView<Kind>;
    py::class_<View> cls(m, name, doc);
    for (const FieldInfo& field : RecordFields(Kind)) {
        const std::string help = std::string(field.Doc) + " (" + TypeWord(field.Type) + ")";
        cls.def_property(
            field.Name,
            [field](const View& view) {
                PythonProject& p = *view.Project;
                return ToPython(Locked(p, [&] { return ReadField(p.session(), Kind, field); }));
            },
            [field](const View& view, const py::object& value) {
                const FieldValue converted = ToFieldValue(value, field);
                PythonProject& p = *view.Project;
                const auto refusal =
                    Locked(p, [&] { return SetProjectField(p.session(), Kind, field, converted); });
                if (refusal) throw py::value_error(refusal->Message);
            },
            help.c_str());
    }
    cls.def(
        "to_dict",
        [](const View& view) {
            py::dict out;
            PythonProject& p = *view.Project;
            for (const FieldInfo& field : RecordFields(Kind))
                out[field.Name] = ToPython(Locked(p, [&] { return ReadField(p.session(), Kind, field); }));
            return out;
        },
        "All fields of the record as a dict, in the record's declared order.");
    cls.def("__repr__", [name](const View& view) {
        std::string text = std::string(name) + "(";
        for (const auto& [key, value] : py::cast<py::dict>(py::cast(view).attr("to_dict")())) {
            if (text.back() != '(') text += ", ";
            text += py::cast<std::string>(py::str(key)) + "=" + py::cast<std::string>(py::repr(value));
        }
        return text + ")";
    });
    cls.def("__dir__", [](const View&) {
        py::list names;
        for (const FieldInfo& field : RecordFields(Kind)) names.append(field.Name);
        names.append("to_dict");
        return names;
    });
}

int16_t UnitSystemNamed(const std::string& name) {
    if (name == "english") return English;
    if (name == "metric") return Metric;
    throw py::value_error("units must be \"english\" or \"metric\", not \"" + name + "\"");
}

// The description as Python shows it: lines joined by "\n" (the project
// holds CR LF).
std::string Lines(const std::string& text, const char* from, const char* to) {
    std::string out;
    const std::string f = from;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, f.size(), f) == 0) {
            out += to;
            i += f.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// An axis of map(): (name, from, to, count).
MapAxis AxisFrom(const py::tuple& axis) {
    if (axis.size() != 4) throw py::value_error("an axis is (name, from, to, count)");
    const std::string name = py::cast<std::string>(axis[0]);
    const std::optional<MapInput> input = MapInputFromName(name);
    if (!input) throw py::value_error("unknown input '" + name + "'");
    MapAxis out;
    out.Input = *input;
    out.From = py::cast<double>(axis[1]);
    out.To = py::cast<double>(axis[2]);
    out.Count = py::cast<int>(axis[3]);
    return out;
}

}  // namespace
}  // namespace vesk::python

PYBIND11_MODULE(vesk, m) {
    using namespace vesk;
    using namespace vesk::python;
    m.doc() = R"(Vesk: multiple-seam pillar design from Python.

The module runs the same routines as the batch program vesk-cli, in the
calling process, with results as plain Python data:

    import vesk
    p = vesk.open("Longwall_Gob_Over.VSK")
    p.kavo.DepthOfCover = 900          # project units ("english": ft, psi, pcf)
    r = p.calc()                       # dict, as `vesk-cli calc --json`
    print(r["Verdict"], r["KavoSFMS"])

vesk.open(path) reads a project file of any version; p.vesk, p.kavo and
p.ondar are its stored records (multiple-seam geometry, longwall inputs,
room-and-pillar inputs) with the fields under the program's own names. A
value set is stored at the field's precision and checked as the input dialog
checks it; a refused value raises ValueError with the dialog's message.

Every Project has its own records and private scratch folder, and a
calculation releases the interpreter lock, so threads may calculate
different projects at once.)";

    py::register_exception<ProjectFailure>(m, "ProjectError", PyExc_RuntimeError);
    m.attr("ProjectError").attr("__doc__") =
        "A project file could not be read or written (the batch program's message).";
    py::register_exception<CalculationFailure>(m, "CalculationError", PyExc_RuntimeError);
    m.attr("CalculationError").attr("__doc__") =
        "A calculation or design graph did not complete (the batch program's message).";

    BindRecord<RecordKind::Vesk>(
        m, "VeskParams", "Multiple-seam geometry and the previous seam of a project (its stored copy).");
    BindRecord<RecordKind::Kavo>(m, "KavoParams", "Longwall (Kavo) inputs of a project (its stored copy).");
    BindRecord<RecordKind::Ondar>(m, "OndarParams",
                                  "Room-and-pillar retreat (Ondar) inputs of a project (its stored copy).");

    py::class_<PythonProject, std::shared_ptr<PythonProject>> project(m, "Project", R"(An open Vesk project.

Made by vesk.open(path). Values are in the project's own units (see units).)");
    project.def_property_readonly(
        "units",
        [](PythonProject& p) {
            return Locked(p, [&] { return p.session().Header.UnitSystem; }) == Metric ? "metric" : "english";
        },
        "The project's unit system: \"english\" (ft, psi, pcf) or \"metric\" (m, MPa, kN/m3). "
        "Change it with convert().");
    project.def_property_readonly(
        "file",
        [](PythonProject& p) { return Locked(p, [&] { return p.session().Header.ProjectFileName; }); },
        "The project's file name: the path it was opened from or last saved to (a conversion names it as the "
        "program does, \"Metric_\" or \"English_\" and the file's name).");
    project.def_property(
        "title", [](PythonProject& p) { return Locked(p, [&] { return p.session().Header.ProjectTitle; }); },
        [](PythonProject& p, const std::string& title) {
            if (title.find_first_of("\r\n") != std::string::npos)
                throw py::value_error("the title is a single line");
            Locked(p, [&] {
                p.session().Header.ProjectTitle = title;
                p.session().State.ProjectSaved = 0;
            });
        },
        "The project's one-line title.");
    project.def_property(
        "description",
        [](PythonProject& p) {
            return Lines(Locked(p, [&] { return p.session().Header.ProjectDescription; }), "\r\n", "\n");
        },
        [](PythonProject& p, const std::string& text) {
            const std::string stored = Lines(Lines(text, "\r\n", "\n"), "\n", "\r\n");
            if (stored.size() > 1000) throw py::value_error("the description holds at most 1000 characters");
            Locked(p, [&] {
                p.session().Header.ProjectDescription = stored;
                p.session().State.ProjectSaved = 0;
            });
        },
        "The project's free description, lines separated by \"\\n\" (at most 1000 characters). "
        "Blank lines go and long lines are wrapped at 60 characters when the project is saved.");
    project.def_property_readonly(
        "vesk", [](const std::shared_ptr<PythonProject>& p) { return RecordView<RecordKind::Vesk>{p}; },
        "The multiple-seam geometry and previous seam (VeskParams): ActiveMiningMode, InterburdenThickness, "
        "...");
    project.def_property_readonly(
        "kavo", [](const std::shared_ptr<PythonProject>& p) { return RecordView<RecordKind::Kavo>{p}; },
        "The longwall inputs (KavoParams): DepthOfCover, EntryCenters, ...");
    project.def_property_readonly(
        "ondar", [](const std::shared_ptr<PythonProject>& p) { return RecordView<RecordKind::Ondar>{p}; },
        "The room-and-pillar inputs (OndarParams): DepthOfCover, EntryCenters, LoadingCondition, ...");
    project.def(
        "calc",
        [](PythonProject& p) {
            std::string warnings;
            const std::string text = Locked(p, [&] { return p.calcJson(warnings); });
            Warn(warnings);
            return FromJson(text);
        },
        R"(Runs one full calculation of the project's mining method.

Returns a dict with exactly the keys and values of `vesk-cli calc --json`:
model values (ElementWidth, ...), the stresses (avgSingleSeamStress, ...),
the method's stability factors (KavoSF, KavoSFMS, ... or OndarSF,
OndarSFMS, BarrierSF, ...), the interaction statistics
(CriticalInterburdenDev, AllowableStressDev, ...), Verdict and the report
pages (Pages, a list of strings). Raises CalculationError when the run does
not complete; messages of a completed run become a UserWarning.)");
    project.def(
        "echo", [](PythonProject& p) { return Locked(p, [&] { return p.echo(); }); },
        "The input echo report (report page 0) of the project's inputs, as `vesk-cli echo` prints it.");
    project.def(
        "graph",
        [](PythonProject& p, int kind) {
            if (kind < 0 || kind >= GraphKindCount)
                throw py::value_error("the kind must be a number from 0 to 7");
            std::string warnings;
            const std::string text = Locked(p, [&] { return p.graphJson(kind, warnings); });
            Warn(warnings);
            return FromJson(text);
        },
        py::arg("kind"),
        R"(Computes design graph `kind` as `vesk-cli graph --json`: a dict with
GraphKind and Series (each with Name and Points, a list of [x, y]).

Kinds: 0 critical interburden vs depth of cover, 1 vs crosscut spacing,
2 stability factor vs depth, 3 vs crosscut spacing, 4/5 average vertical
stresses (whole/detail), 6/7 vertical stresses (whole/detail).)");
    project.def(
        "map",
        [](PythonProject& p, const py::tuple& x, const py::tuple& y, std::optional<int> jobs) {
            const MapAxis xAxis = AxisFrom(x), yAxis = AxisFrom(y);
            if (jobs && *jobs < 1) throw py::value_error("jobs must be a whole number of at least 1");
            std::string warnings;
            std::string text;
            try {
                text = Locked(p, [&] { return p.mapJson(xAxis, yAxis, jobs.value_or(0), warnings); });
            } catch (const std::invalid_argument& refused) {
                throw py::value_error(refused.what());
            }
            Warn(warnings);
            return FromJson(text);
        },
        py::arg("x"), py::arg("y"), py::arg("jobs") = py::none(),
        R"(Computes the design map over two inputs as `vesk-cli map --json`.

x and y are (name, from, to, count), names "interburden", "depth",
"crosscut", "entry-centers", "height", "cmrr", values in the project's units;
every cell is a complete calculation of the project with the cell's two
values. jobs: worker threads (None: one per core). Returns a dict with the
axes ("x", "y": name and values) and "cells" (row by row: x, y, status,
Verdict, the multiple-seam stability factors, critical interburden and
allowable stress). Axes that cannot be mapped, or inputs the checks refuse
in every cell, raise ValueError; a map whose every cell failed raises
CalculationError; failed cells in a map that has results give a UserWarning.

    m = p.map(x=("interburden", 20, 200, 10), y=("depth", 300, 1500, 13)))");
    AddRiskRoute(project);
    project.def(
        "save", [](PythonProject& p, const std::string& path) { Locked(p, [&] { p.save(path); }); },
        py::arg("path"),
        "Writes the project file to `path` (the current file layout); the path becomes the project's file. "
        "Raises ProjectError when it cannot be written; a failed save leaves no half-written file.");
    project.def(
        "convert",
        [](PythonProject& p, const std::string& to) {
            const int16_t target = UnitSystemNamed(to);
            Locked(p, [&] { p.convert(target); });
        },
        py::arg("to"),
        "Converts the project to \"metric\" or \"english\" units as the program's project conversion does "
        "(lengths, strengths and unit weights rounded to two decimals). Nothing happens when the project "
        "is in those units already.");
    project.def("__repr__", [](PythonProject& p) {
        return "<vesk.Project " + Locked(p, [&] { return p.session().Header.ProjectFileName; }) + ">";
    });

    m.def(
        "open",
        [](const std::string& path) {
            static const std::string folder = ModuleFolder();
            py::gil_scoped_release release;
            return std::make_shared<PythonProject>(path, folder);
        },
        py::arg("path"),
        "Opens a project file (any of the four file versions) and returns a Project. Raises ProjectError "
        "with "
        "the batch program's message when the file cannot be read.");
    m.def(
        "units",
        [](double value, const std::string& from, const std::string& to) {
            double result = 0;
            if (!std::isfinite(value) || !ConvertCalculatorUnits(value, from, to, result))
                throw py::value_error("cannot convert " + from + " to " + to);
            return result;
        },
        py::arg("value"), py::arg("from_unit"), py::arg("to_unit"),
        "Converts `value` between two units of one quantity, as `vesk-cli units`: "
        "length in ft cm m; load lbsF tonsF kN MN kips; load gradient lbsF/in lbsF/ft kN/m MN/m; "
        "stress psi ksi psf Pa MPa; stress gradient psi/in psi/ft Pa/m MPa/m.");
}
