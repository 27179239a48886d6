// The Python module `vesk`: the batch program's routines for scripts and
// notebooks, with results as plain Python data.
#include <dlfcn.h>
#include <pybind11/eval.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/map_axis.h"
#include "analysis/project_fields.h"
#include "analysis/project_inputs.h"
#include "analysis/workspace.h"
#include "base/text_format.h"
#include "graphs/graph_kinds.h"
#include "interaction/result_units.h"
#include "project/units.h"
#include "python/input_failure.h"
#include "python/python_project.h"
#include "python/python_results.h"
#include "python/python_risk.h"
#include "utilities/unit_calculator.h"

namespace py = pybind11;

namespace vesk::python {
namespace {

// The folder of this module's shared object, ending with '/'.
std::string ModuleFolder() {
    // dladdr on the address of this very function finds the shared object that holds it. A failed
    // lookup gives "", and a name with no slash gives "./". For example, "/opt/lib/vesk.so" gives
    // "/opt/lib/".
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
    // The lock_guard is declared after the release guard, so it is destroyed first. The project
    // lock is therefore let go before the interpreter lock is taken back, and no thread holds one
    // lock while it waits for the other.
    std::lock_guard<std::mutex> lock(project.mutex);
    return work();
}

py::object FromJson(const std::string& text) {
    // The json module is imported on each call, but Python caches the import. The caller must hold
    // the interpreter lock, which is why every caller parses only after Locked has returned.
    return py::module_::import("json").attr("loads")(text);
}

// A message as Python shows it: one line. The program's messages hold CR LF
// and a run's messages one per line; the parts are joined by "; ".
std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // The trailing CR and LF characters were trimmed first, so the text never ends in "; ". For
    // example, "a\r\nb\n" is trimmed to "a\r\nb" and comes out as "a; b".
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF pair is skipped, so the pair yields one separator when its LF is
        // reached. A lone CR still becomes "; ".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\r')
            out += "; ";
        else
            out += text[i];
    }
    return out;
}

void Warn(const std::string& warnings) {
    if (warnings.empty()) return;
    // PyErr_WarnEx returns non-zero when a warnings filter turns the warning into an error. The
    // Python exception then already set is carried out by error_already_set.
    if (PyErr_WarnEx(PyExc_UserWarning, OneLine(warnings).c_str(), 1) != 0) throw py::error_already_set();
}

// The error classes, made once when the module starts; they live as long as
// the interpreter.
struct ErrorClasses {
    // These are bare handles to references released at start-up, so nothing ever decrements them
    // and they stay valid for the interpreter's life.
    py::handle Project, Calculation, Input;
};
ErrorClasses& Errors() {
    static ErrorClasses classes;
    return classes;
}

// Executed into the module's namespace at start-up. InputError's extra parameters match the four
// arguments that TranslateErrors passes.
constexpr const char* kErrorClasses = R"(
class Error(Exception):
    """Base class of the errors this module raises."""


class ProjectError(Error, RuntimeError):
    """A project file could not be read or written, or the project is closed."""


class CalculationError(Error, RuntimeError):
    """A calculation, design graph or map did not complete (the batch program's message)."""


class InputError(Error, ValueError):
    """A value or argument the input checks refuse.

    field: the record field or map input it was meant for (None when the
    message is about an argument); value: the value refused (None when
    there is none); valid_range: the range the message names ("0.3 to
    30 ft"), None when it names none.
    """

    def __init__(self, message, field=None, value=None, valid_range=None):
        super().__init__(message)
        self.field = field
        self.value = value
        self.valid_range = valid_range
)";

// The Python face of the compiled functions: signatures for inspect and
// help(), unit names without regard to case, numpy arrays for units(), a
// notebook table for a Project.
constexpr const char* kPythonFace = R"py(
import inspect as _inspect


def _signed(compiled, name, params, returns=None, owner=None):
    """Puts a Python function with a real signature in front of a compiled one,
    so that inspect.signature() and help() show the arguments and a call with
    wrong arguments gets Python's own message."""
    space = {}
    exec(f"def {name}({params}): pass", space)
    signature = _inspect.signature(space[name])
    if returns is not None:
        signature = signature.replace(return_annotation=returns)

    def call(*args, **kwargs):
        signature.bind(*args, **kwargs)
        return compiled(*args, **kwargs)

    call.__name__ = name
    call.__qualname__ = f"{owner}.{name}" if owner else name
    call.__module__ = "vesk"
    doc = compiled.__doc__ or ""
    # The compiled function's first line repeats its binding signature.
    call.__doc__ = doc.split("\n", 1)[1].lstrip("\n") if doc.startswith(name + "(") else doc
    call.__signature__ = signature
    return call


for _name, _params, _returns in (
        ("calc", "self", "Result"), ("copy", "self", "Project"), ("evaluate", "self, /, **inputs", "Result"),
        ("echo", "self", "str"), ("graph", "self, kind", "dict"),
        ("map", "self, x, y, jobs=None, *, progress=None, max_cells=100000", "Map"),
        ("risk", "self, vary, samples=1000, seed=1, lhs=True, jobs=None, progress=None", "RiskResult"),
        ("save", "self, path", "None"), ("convert", "self, to", "None"), ("close", "self", "None")):
    setattr(Project, _name, _signed(getattr(Project, _name), _name, _params, _returns, "Project"))
open = _signed(_compiled_open, "open", "path", "Project")
del _name, _params, _returns


def units(value, from_unit, to_unit):
    """Converts `value` (a number, or a numpy array or sequence of numbers) between two units of one
    quantity, as `vesk-cli units` and the unit calculator convert them: length in in ft cm m; load lbsF tonsF kN
    MN kips; load gradient lbsF/in lbsF/ft kN/m MN/m; stress psi ksi psf Pa MPa; stress gradient psi/in psi/ft
    Pa/m MPa/m; unit weight pcf kN/m3 (the projects' factor). Unit names are case-insensitive."""
    names = {n.lower(): n for n in _unit_names}
    found = []
    for argument, unit in (("from_unit", from_unit), ("to_unit", to_unit)):
        if not isinstance(unit, str):
            raise TypeError(f"{argument} takes a str, not {type(unit).__name__}")
        if unit.lower() not in names:
            import difflib
            close = difflib.get_close_matches(unit.lower(), list(names), 3, 0.5)
            hint = "; did you mean " + " or ".join(repr(names[c]) for c in close) + "?" if close else ""
            raise InputError(f"unknown unit '{unit}'" + hint, argument, None, None)
        found.append(names[unit.lower()])
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return _compiled_units(value, *found)
    # Text is no number, even where numpy would read it as one.
    if isinstance(value, (str, bytes)):
        raise TypeError(f"value takes a number, not {type(value).__name__}")
    try:
        import numpy
    except ImportError:
        return [_compiled_units(v, *found) for v in value]
    array = numpy.asarray(value, dtype=float)
    return numpy.vectorize(lambda v: _compiled_units(float(v), *found), otypes=[float])(array)




def _project_html(self):
    import html
    if self.closed:
        return "<p>vesk.Project (closed)</p>"
    rows = [("title", self.title), ("method", self.method), ("units", self.units), ("file", self.file)]
    cells = "".join(f"<tr><td>{k}</td><td>{html.escape(str(v))}</td></tr>" for k, v in rows)
    return f"<table><caption>vesk.Project</caption>{cells}</table>"


Project._repr_html_ = _project_html
)py";

// This module, for the classes defined in Python.
py::handle& Module() {
    // Set once at start-up. calc, evaluate and map use it to find the classes that the Python code
    // defines, such as Map.
    static py::handle module;
    return module;
}

void RaiseError(py::handle type, const std::string& message) {
    // The translator must leave a Python error set, and this sets one whose message is folded to a
    // single line.
    PyErr_SetString(type.ptr(), OneLine(message).c_str());
}

py::object NoneIfEmpty(const std::string& text) {
    // An empty field or range reads as None in Python.
    return text.empty() ? py::object(py::none()) : py::object(py::str(text));
}

// Registered with pybind11. It rethrows the pending C++ exception and maps each known type to the
// module's classes. Any other type is not caught here and goes on to pybind11's other translators.
void TranslateErrors(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const ProjectFailure& e) {
        RaiseError(Errors().Project, e.what());
    } catch (const CalculationFailure& e) {
        RaiseError(Errors().Calculation, e.what());
    } catch (const InputFailure& e) {
        // A whole number reads back as the int it was given.
        py::object value = py::none();
        if (e.Value) {
            const double v = *e.Value;
            // Below 9e15 every whole double converts to int64 exactly. For example, 3.0 reads back
            // as 3, while 2.5, 1e16 and NaN stay floats. NaN fails the nearbyint test because NaN
            // never compares equal.
            value = std::nearbyint(v) == v && std::fabs(v) < 9e15
                        ? py::object(py::int_(static_cast<int64_t>(v)))
                        : py::object(py::float_(v));
        }
        // The InputError instance is built with its attributes and then set as the error object,
        // so Python code can read e.field, e.value and e.valid_range.
        const py::object raised =
            Errors().Input(OneLine(e.what()), NoneIfEmpty(e.Field), value, NoneIfEmpty(e.Range));
        PyErr_SetObject(Errors().Input.ptr(), raised.ptr());
    } catch (const std::invalid_argument& e) {
        // A std::invalid_argument becomes an InputError with no field, value or range.
        RaiseError(Errors().Input, e.what());
    }
}

// The Python type's name of a value, for the messages about wrong arguments.
std::string TypeName(const py::handle& value) {
    // For example, a list argument gives "list".
    return py::cast<std::string>(py::type::handle_of(value).attr("__name__"));
}

[[noreturn]] void WrongType(const std::string& argument, const char* wanted, const py::handle& value) {
    throw py::type_error(argument + " takes " + wanted + ", not " + TypeName(value));
}

// The arguments are checked here rather than by the binding's casts, so that
// a wrong type names the argument and the type wanted.
std::string TextArg(const py::handle& value, const std::string& argument) {
    // Only str passes; bytes and objects with __str__ are refused.
    if (!py::isinstance<py::str>(value)) WrongType(argument, "a str", value);
    return py::cast<std::string>(value);
}

std::string PathArg(const py::handle& value, const std::string& argument) {
    if (!py::isinstance<py::str>(value) && !py::hasattr(value, "__fspath__"))
        WrongType(argument, "a str or os.PathLike", value);
    // os.fsdecode turns a str or a path-like object, such as a pathlib.Path, into a str, and it
    // also decodes a path-like object that yields bytes.
    return py::cast<std::string>(py::module_::import("os").attr("fsdecode")(value));
}

double NumberArg(const py::handle& value, const std::string& argument) {
    // A str is refused by name. PyNumber_Check accepts int, float, bool and objects with numeric
    // slots, so True reads as 1.0.
    if (py::isinstance<py::str>(value) || PyNumber_Check(value.ptr()) == 0)
        WrongType(argument, "a number", value);
    const double number = PyFloat_AsDouble(value.ptr());
    // -1.0 is also an ordinary value, so only the error indicator tells a failed conversion apart,
    // for example an int too large for a double.
    if (number == -1.0 && PyErr_Occurred()) throw py::error_already_set();
    return number;
}

int64_t WholeArg(const py::handle& value, const std::string& argument) {
    // bool is refused even though it subclasses int. PyIndex_Check admits int and objects with
    // __index__, and it refuses floats.
    if (py::isinstance<py::bool_>(value) || PyIndex_Check(value.ptr()) == 0)
        WrongType(argument, "an int", value);
    const long long number = PyLong_AsLongLong(value.ptr());
    // A value outside the int64 range sets OverflowError. The -1 test plus the error indicator
    // separate that case from a real -1.
    if (number == -1 && PyErr_Occurred()) throw py::error_already_set();
    return number;
}

// A stored record of a project; the Python classes VeskParams, KavoParams
// and OndarParams. It keeps its project alive and reads and writes the
// project's record directly.
template <RecordKind Kind>
struct RecordView {
    // Shared ownership keeps the project alive for as long as any view of it exists, even after
    // the Project object is dropped.
    std::shared_ptr<PythonProject> Project;
};

double Number(const py::handle& value, const FieldInfo& field) {
    // The field's name stands as the argument name in type messages.
    return NumberArg(value, field.Name);
}

FieldValue ToFieldValue(const py::handle& value, const FieldInfo& field) {
    if (field.Type == FieldType::SingleArray || field.Type == FieldType::DoubleArray) {
        // Any sequence except str is taken, including a list or a tuple. Its length is not checked
        // here, so SetProjectField decides whether it fits.
        if (py::isinstance<py::str>(value) || !py::isinstance<py::sequence>(value))
            WrongType(field.Name, "a sequence of numbers", value);
        std::vector<double> numbers;
        for (const py::handle item : py::reinterpret_borrow<py::sequence>(value))
            numbers.push_back(Number(item, field));
        return numbers;
    }
    if (py::isinstance<py::bool_>(value) || py::isinstance<py::int_>(value))
        return WholeArg(value, field.Name);
    if (field.Type == FieldType::Integer) {
        // 1.0 from a spreadsheet is a whole number; 1.5 is not.
        const double number = Number(value, field);
        if (std::nearbyint(number) != number)
            throw InputFailure(std::string(field.Name) + " must be a whole number", field.Name, number);
        // 2.0 gives 2, while 2.5 raises InputFailure carrying the value 2.5.
        return static_cast<int64_t>(number);
    }
    // Whatever is left, such as a float for a Single or Double field, is read as a double.
    return Number(value, field);
}

py::object ToPython(const FieldValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return py::int_(*whole);
    if (const auto* real = std::get_if<double>(&value)) return py::float_(*real);
    // Array fields come back as tuples.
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
    // Reached only for a value outside the enum. It yields an empty word in the help text.
    return "";
}

// A longwall field on a room-and-pillar project (or the other way round)
// would be stored and never used: the calculation reads only the active
// method's record. Refused, so that a study does not silently vary nothing.
void CheckActiveMethod(const ProjectDocument& project, RecordKind kind, const FieldInfo& field) {
    // Mode 1 counts as room-and-pillar and any other value as longwall. Records of the Vesk kind
    // never fail this check.
    const bool roomAndPillar = project.VeskInput.ActiveMiningMode == 1;
    if ((kind == RecordKind::Kavo && roomAndPillar) || (kind == RecordKind::Ondar && !roomAndPillar))
        throw InputFailure(std::string(field.Name) + " is an input of the " +
                               (roomAndPillar ? "longwall" : "room-and-pillar") +
                               " method and the project is " +
                               (roomAndPillar ? "room-and-pillar" : "longwall") +
                               " (vesk.ActiveMiningMode); set ActiveMiningMode first",
                           field.Name);
}

const FieldInfo* FindField(RecordKind kind, const std::string& name) {
    // A linear search by exact, case-sensitive name. It gives nullptr when no field matches.
    for (const FieldInfo& field : RecordFields(kind))
        if (name == field.Name) return &field;
    return nullptr;
}

// The AttributeError of a name that is no field of record `record`, with
// the closest fields.
template <RecordKind Kind>
[[noreturn]] void NoSuchField(const char* record, const std::string& name) {
    std::string message = "'" + std::string(record) + "' object has no attribute '" + name + "'";
    // A name that starts with '_', such as a probe for __len__, gets no suggestions. Any other
    // name gets the closest field names from DidYouMean.
    if (name.empty() || name[0] != '_') {
        std::vector<std::string> known;
        for (const FieldInfo& field : RecordFields(Kind)) known.emplace_back(field.Name);
        message += DidYouMean(name, known);
    }
    throw py::attribute_error(message);
}

template <RecordKind Kind>
void BindRecord(py::module_& m, const char* name, const char* doc) {
    using View = RecordView<Kind>;
    // Each field becomes a property whose getter and setter capture the FieldInfo by value. Every
    // access takes the project lock on its own.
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
                // The conversion reads Python objects, so it runs before Locked releases the
                // interpreter lock.
                const FieldValue converted = ToFieldValue(value, field);
                PythonProject& p = *view.Project;
                const auto refusal = Locked(p, [&] {
                    // The mode check and the write share one lock hold, so the mode cannot change
                    // between them.
                    CheckActiveMethod(p.session(), Kind, field);
                    return SetProjectField(p.session(), Kind, field, converted);
                });
                // A refusal is thrown only after the lock is released. TranslateErrors turns it
                // into an InputError.
                if (refusal) throw InputFailure(*refusal);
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
        // The repr goes through the Python-level to_dict and yields Name(Field=repr, ...) in the
        // record's order.
        for (const auto& [key, value] : py::cast<py::dict>(py::cast(view).attr("to_dict")())) {
            if (text.back() != '(') text += ", ";
            text += py::cast<std::string>(py::str(key)) + "=" + py::cast<std::string>(py::repr(value));
        }
        return text + ")";
    });
    // A misspelt field raises with the closest names, also when it is set:
    // an assignment to no field must not pass as a change of the project.
    cls.def("__getattr__", [name](const View&, const std::string& attribute) -> py::object {
        // Python calls __getattr__ only after normal lookup fails, so the properties and to_dict
        // never reach this.
        NoSuchField<Kind>(name, attribute);
    });
    cls.def("__setattr__", [name](const py::object& self, const py::str& attribute, const py::object& value) {
        // Every assignment passes through here. A known field goes on to the generic setter, which
        // finds the property's setter; an unknown one raises and stores nothing.
        if (FindField(Kind, attribute) == nullptr) NoSuchField<Kind>(name, attribute);
        if (PyObject_GenericSetAttr(self.ptr(), attribute.ptr(), value.ptr()) != 0)
            throw py::error_already_set();
    });
    cls.def("__dir__", [](const View&) {
        // Lists only the fields and to_dict, which is what tab completion offers.
        py::list names;
        for (const FieldInfo& field : RecordFields(Kind)) names.append(field.Name);
        names.append("to_dict");
        return names;
    });
}

int16_t UnitSystemNamed(const std::string& name) {
    // Only the exact lowercase words are accepted, so "Metric" is refused.
    if (name == "english") return English;
    if (name == "metric") return Metric;
    throw InputFailure("units must be \"english\" or \"metric\", not \"" + name + "\"", "to");
}

// The description as Python shows it: lines joined by "\n" (the project
// holds CR LF).
std::string Lines(const std::string& text, const char* from, const char* to) {
    std::string out;
    const std::string f = from;
    // Replaces every occurrence of `from`, scanning left to right without overlap. For example,
    // "a\r\nb" with "\r\n" to "\n" gives "a\nb".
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

// One input of evaluate(): a design-map input (its name, with '_' for '-')
// or a record field, with its value.
struct NamedInput {
    std::string Name;
    // Map is set when the name is a design-map input. Kind and Field are used only when Map is
    // empty.
    std::optional<MapInput> Map;
    RecordKind Kind = RecordKind::Vesk;
    const FieldInfo* Field = nullptr;
    // A double for a map input; for a field, whatever ToFieldValue made.
    FieldValue Value;
};

NamedInput ResolveInput(const ProjectDocument& project, const std::string& name, const py::handle& value) {
    NamedInput out;
    out.Name = name;
    std::string mapName = name;
    // Map names use '-', so the keyword entry_centers is looked up as "entry-centers".
    std::replace(mapName.begin(), mapName.end(), '_', '-');
    out.Map = MapInputFromName(mapName);
    // Map inputs take precedence over fields with the same spelling, and their value is always a
    // double.
    if (out.Map) {
        out.Value = NumberArg(value, name);
        return out;
    }
    const bool roomAndPillar = project.VeskInput.ActiveMiningMode == 1;
    const RecordKind active = roomAndPillar ? RecordKind::Ondar : RecordKind::Kavo;
    const RecordKind other = roomAndPillar ? RecordKind::Kavo : RecordKind::Ondar;
    // The Vesk record is searched first, then the active method's record. A field found only in
    // the other method's record always fails CheckActiveMethod, which gives the message about
    // ActiveMiningMode rather than "unknown input".
    for (const RecordKind kind : {RecordKind::Vesk, active, other}) {
        if (const FieldInfo* field = FindField(kind, name)) {
            CheckActiveMethod(project, kind, *field);
            out.Kind = kind;
            out.Field = field;
            out.Value = ToFieldValue(value, *field);
            return out;
        }
    }
    // The suggestions leave out the inactive method's fields.
    std::vector<std::string> known = MapInputNames(true);
    for (const RecordKind kind : {RecordKind::Vesk, active})
        for (const FieldInfo& field : RecordFields(kind)) known.emplace_back(field.Name);
    throw InputFailure("unknown input '" + name + "'" + DidYouMean(name, known), name);
}

// Sets the inputs one after another as the setters do; the first refusal
// raises and the project is then half changed (evaluate() works on a copy).
void SetInputs(ProjectDocument& project, const std::vector<NamedInput>& inputs) {
    for (const NamedInput& input : inputs) {
        // Inputs are set in keyword order, because Python keeps the order of **kwargs.
        const auto refusal = input.Map ? SetProjectInput(project, *input.Map, std::get<double>(input.Value))
                                       : SetProjectField(project, input.Kind, *input.Field, input.Value);
        if (refusal) throw InputFailure(*refusal);
    }
}

// An axis of map(): (name, from, to, count).
MapAxis AxisFrom(const py::handle& axis, const char* argument) {
    // Any non-str sequence of exactly four items is accepted, whether a tuple or a list.
    if (!py::isinstance<py::sequence>(axis) || py::isinstance<py::str>(axis) || py::len(axis) != 4)
        throw py::type_error(std::string(argument) + " takes a tuple (name, from, to, count), not " +
                             (py::isinstance<py::sequence>(axis)
                                  ? "one of length " + std::to_string(py::len(axis))
                                  : TypeName(axis)));
    const py::sequence parts = py::reinterpret_borrow<py::sequence>(axis);
    MapAxis out;
    out.Input = MapInputNamed(TextArg(parts[0], std::string(argument) + "[0]"));
    out.From = NumberArg(parts[1], std::string(argument) + "[1]");
    out.To = NumberArg(parts[2], std::string(argument) + "[2]");
    const int64_t count = WholeArg(parts[3], std::string(argument) + "[3]");
    // The count is clamped before narrowing to int, so a huge count cannot wrap. For example,
    // 5000000000 becomes 2147483647, which map() then refuses through max_cells. Negative counts
    // become -1 and are left to the map's own checks.
    out.Count = static_cast<int>(std::clamp<int64_t>(count, -1, std::numeric_limits<int>::max()));
    return out;
}

}  // namespace
}  // namespace vesk::python

PYBIND11_MODULE(vesk, m) {
    using namespace vesk;
    using namespace vesk::python;
    m.doc() = R"(Vesk: multiple-seam pillar design from Python.

The module runs the same routines as the batch program vesk-cli, in the
calling process, with results as typed objects in the project's units:

    import vesk
    with vesk.open("Longwall_Gob_Over.VSK") as p:
        p.kavo.DepthOfCover = 900      # project units ("english": ft, psi, pcf)
        r = p.calc()                   # a Result; r.to_dict() as `vesk-cli calc --json`
        print(r.verdict["tailgate"].name, r.stability_factors["multiple_seam"])
        r2 = p.evaluate(depth=1000)    # a copy with other values; p unchanged
        m = p.map(x=("depth", 500, 900, 5), y=("interburden", 40, 120, 5))
        print([c.verdict for c in m])  # Cell objects; m.to_frame() with pandas

vesk.open(path) reads a project file of any version; p.vesk, p.kavo and
p.ondar are its stored records (multiple-seam geometry, longwall inputs,
room-and-pillar inputs) with the fields under the program's own names. A
value set is stored at the field's precision and checked as the input dialog
checks it; a refused value raises InputError (a ValueError) with the
dialog's message, the field, the value and the valid range. The fields of
the method that is not active (p.ondar on a longwall project, p.kavo on a
room-and-pillar one) are read-only until vesk.ActiveMiningMode switches.
A name that is no field raises AttributeError naming the closest fields.

Errors derive from vesk.Error: ProjectError (files, a closed project),
CalculationError (runs that do not complete), InputError (refused values
and arguments). Messages are one line.

Every Project has its own records and private scratch folder, and a
calculation releases the interpreter lock, so threads may calculate
different projects (or copies of one, p.copy()) at once.)";
    // Built from compile-time macros as "major.minor.patch".
    m.attr("__version__") = std::to_string(VESK_VERSION_MAJOR) + "." + std::to_string(VESK_VERSION_MINOR) +
                            "." + std::to_string(VESK_VERSION_PATCH);

    // The error classes come first because TranslateErrors and the Python units() both use
    // InputError.
    py::exec(kErrorClasses, m.attr("__dict__"));
    // Kept for the translator for as long as the interpreter runs.
    Errors() = {py::object(m.attr("ProjectError")).release(),
                py::object(m.attr("CalculationError")).release(), py::object(m.attr("InputError")).release()};
    py::register_exception_translator(&TranslateErrors);
    AddResultClasses(m);
    // The handle borrows the module object, which outlives every call that reads it.
    Module() = m;

    // The record classes are registered so that Project's vesk, kavo and ondar properties can
    // return them.
    BindRecord<RecordKind::Vesk>(
        m, "VeskParams", "Multiple-seam geometry and the previous seam of a project (its stored copy).");
    BindRecord<RecordKind::Kavo>(m, "KavoParams", "Longwall (Kavo) inputs of a project (its stored copy).");
    BindRecord<RecordKind::Ondar>(m, "OndarParams",
                                  "Room-and-pillar retreat (Ondar) inputs of a project (its stored copy).");

    using ProjectPtr = std::shared_ptr<PythonProject>;
    // Held by shared_ptr so that record views and the Python object share ownership.
    py::class_<PythonProject, ProjectPtr> project(m, "Project", R"(An open Vesk project.

Made by vesk.open(path). Values are in the project's own units (see units).
A Project is a context manager: leaving the `with` block closes it.)");
    project.def_property_readonly(
        "units",
        [](PythonProject& p) {
            // Only the read happens under the lock. Any unit system other than Metric reads as
            // "english".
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
        [](PythonProject& p, const py::object& value) {
            const std::string title = TextArg(value, "title");
            // A title holding CR or LF is refused before the lock is taken.
            if (title.find_first_of("\r\n") != std::string::npos)
                throw InputFailure("the title is a single line", "title");
            Locked(p, [&] {
                p.session().Header.ProjectTitle = title;
                // ProjectSaved is cleared, as it is for the description.
                p.session().State.ProjectSaved = 0;
            });
        },
        "The project's one-line title.");
    project.def_property(
        "description",
        [](PythonProject& p) {
            // The stored CR LF pairs come back as "\n".
            return Lines(Locked(p, [&] { return p.session().Header.ProjectDescription; }), "\r\n", "\n");
        },
        [](PythonProject& p, const py::object& value) {
            // The text is first folded to LF and then every LF becomes CR LF, so mixed endings end
            // up uniform. For example, "a\r\nb\nc" is stored as "a\r\nb\r\nc".
            const std::string stored =
                Lines(Lines(TextArg(value, "description"), "\r\n", "\n"), "\n", "\r\n");
            // The limit counts stored bytes, so each line break costs two. For example, 999
            // characters plus one "\n" stores 1001 and is refused.
            if (stored.size() > 1000)
                throw InputFailure("the description holds at most 1000 characters", "description");
            Locked(p, [&] {
                p.session().Header.ProjectDescription = stored;
                p.session().State.ProjectSaved = 0;
            });
        },
        "The project's free description, lines separated by \"\\n\" (at most 1000 characters). "
        "Blank lines go and long lines are wrapped at 60 characters when the project is saved.");
    project.def_property_readonly(
        "method",
        [](PythonProject& p) {
            return MethodName(Locked(p, [&] { return p.session().VeskInput.ActiveMiningMode; }));
        },
        "The active mining method: \"longwall\" or \"room-and-pillar\" (vesk.ActiveMiningMode 0 or 1).");
    project.def_property_readonly(
        "vesk", [](const ProjectPtr& p) { return RecordView<RecordKind::Vesk>{p}; },
        "The multiple-seam geometry and previous seam (VeskParams): ActiveMiningMode, InterburdenThickness, "
        "...");
    project.def_property_readonly(
        "kavo", [](const ProjectPtr& p) { return RecordView<RecordKind::Kavo>{p}; },
        "The longwall inputs (KavoParams): DepthOfCover, EntryCenters, ... Setting one raises InputError on "
        "a room-and-pillar project.");
    project.def_property_readonly(
        "ondar", [](const ProjectPtr& p) { return RecordView<RecordKind::Ondar>{p}; },
        "The room-and-pillar inputs (OndarParams): DepthOfCover, EntryCenters, LoadingCondition, ... Setting "
        "one raises InputError on a longwall project.");
    project.def(
        "calc",
        [](PythonProject& p) {
            std::string warnings;
            RunInUnits run;
            const std::string text = Locked(p, [&] {
                // The JSON and the RunInUnits copy of lastRun are both taken under one lock hold,
                // so they come from the same run.
                std::string json = p.calcJson(warnings);
                run = TakeRun(p.lastRun());
                return json;
            });
            // Warnings are issued before the Result is built. If a filter turns them into errors,
            // no Result is returned.
            Warn(warnings);
            return MakeResult(Module(), FromJson(text), run);
        },
        R"(Runs one full calculation of the project's mining method.

Returns a Result: verdicts, named stability factors, suggested factors,
critical interburden and allowable stress by stage, stresses, loads (the
longwall loads by case; the room-and-pillar AMZ capacity and tributary
load) and the stress model's figures, in the project's units as the
report pages show them (help(vesk.Result)); r.pages the report pages;
r.to_dict() exactly the keys and values of `vesk-cli calc --json` (lengths
and stresses in the model's ft and psi). Raises CalculationError when the
run does not complete; messages of a completed run become a UserWarning.

    r = p.calc()
    r.verdict["development"].name, r.critical_interburden["development"][0])");
    project.def(
        "copy", [](PythonProject& p) { return ProjectPtr(Locked(p, [&] { return p.copy(); })); },
        "An independent copy of the project (records, title, settings; its own scratch folder), for another "
        "thread or a variant. copy.copy(p) and copy.deepcopy(p) give the same.");
    project.def("__copy__", [](PythonProject& p) { return ProjectPtr(Locked(p, [&] { return p.copy(); })); });
    project.def("__deepcopy__", [](PythonProject& p, const py::object&) {
        return ProjectPtr(Locked(p, [&] { return p.copy(); }));
    });
    project.def(
        "evaluate",
        [](PythonProject& p, const py::kwargs& values) {
            std::vector<NamedInput> inputs;
            {
                // The names are resolved against the project as it is now.
                auto copy = Locked(p, [&] { return p.copy(); });
                for (const auto& [name, value] : values)
                    inputs.push_back(ResolveInput(copy->session(), py::cast<std::string>(name), value));
                std::string warnings;
                RunInUnits run;
                const std::string text = [&] {
                    // The copy's mutex is not taken because the copy is local. A refusal thrown by
                    // SetInputs retakes the interpreter lock as the release guard unwinds, then
                    // surfaces as InputError, and p stays unchanged.
                    py::gil_scoped_release release;
                    SetInputs(copy->session(), inputs);
                    std::string json = copy->calcJson(warnings);
                    run = TakeRun(copy->lastRun());
                    return json;
                }();
                Warn(warnings);
                return MakeResult(Module(), FromJson(text), run);
            }
        },
        R"(The results of the project with other values, without changing it.

Keywords are design-map inputs (interburden, depth, crosscut,
entry_centers, height, cmrr; project units) or record fields
(DepthOfCover=..., EntryCenters=[...]); each value is set on a copy of the
project as the setters set it (same checks, same derived values), in the
order given, and the copy is calculated as calc() does. Returns a Result
as calc() does. A refused value raises InputError, an unknown name InputError with
the closest names.

    r = p.evaluate(depth=1000, interburden=60))");
    project.def(
        "echo", [](PythonProject& p) { return Locked(p, [&] { return p.echo(); }); },
        "The input echo report (report page 0) of the project's inputs, as `vesk-cli echo` prints it.");
    project.def(
        "graph",
        [](PythonProject& p, const py::object& kindArg) {
            const int64_t kind = WholeArg(kindArg, "kind");
            // bool is already refused by WholeArg, so only whole numbers reach this range test.
            if (kind < 0 || kind >= GraphKindCount)
                throw InputFailure("the kind must be a number from 0 to 7", "kind",
                                   static_cast<double>(kind));
            std::string warnings;
            const std::string text = Locked(p, [&] { return p.graphJson(static_cast<int>(kind), warnings); });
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
        [](PythonProject& p, const py::object& x, const py::object& y, const py::object& jobsArg,
           const py::object& progress, const py::object& maxCellsArg) {
            // Both axes are parsed before the other checks, so an axis error is reported first.
            const MapAxis xAxis = AxisFrom(x, "x"), yAxis = AxisFrom(y, "y");
            // None becomes 0 for mapJson; an explicit value must be at least 1.
            const int64_t jobs = jobsArg.is_none() ? 0 : WholeArg(jobsArg, "jobs");
            if (!jobsArg.is_none() && jobs < 1)
                throw InputFailure("jobs must be a whole number of at least 1", "jobs",
                                   static_cast<double>(jobs));
            const int64_t maxCells = WholeArg(maxCellsArg, "max_cells");
            if (!progress.is_none() && !PyCallable_Check(progress.ptr()))
                WrongType("progress", "a callable", progress);
            // A negative count counts as zero cells. Each factor is at most INT_MAX, so the int64
            // product cannot overflow. For example, 10 by 13 gives 130.
            const int64_t cells = static_cast<int64_t>(std::max(xAxis.Count, 0)) * std::max(yAxis.Count, 0);
            if (cells > maxCells)
                throw InputFailure("the map has " + std::to_string(cells) +
                                       " cells, more than the limit of " + std::to_string(maxCells) +
                                       "; raise the limit with the argument max_cells",
                                   "max_cells", static_cast<double>(cells));
            // Called on this thread while the workers run: Ctrl-C and the
            // progress callable's own errors stop the map.
            std::optional<py::error_already_set> stop;
            // The -1 start lets the first poll, even one with done 0, reach progress.
            int reported = -1;
            const PythonProject::MapPoll poll = [&](int done, int total) {
                // mapJson calls this while the interpreter lock is released by Locked, so the lock
                // is taken back for each poll.
                py::gil_scoped_acquire acquire;
                // PyErr_CheckSignals runs Python's signal handlers. Ctrl-C leaves
                // KeyboardInterrupt set, which stop.emplace() fetches, and returning false asks
                // the map to stop.
                if (PyErr_CheckSignals() != 0) {
                    stop.emplace();
                    return false;
                }
                // progress runs only when the count of finished cells has changed.
                if (!progress.is_none() && done != reported) {
                    reported = done;
                    try {
                        progress(done, total);
                    } catch (py::error_already_set& e) {
                        stop.emplace(std::move(e));
                        return false;
                    }
                }
                return true;
            };
            std::string warnings;
            std::vector<std::string> statuses;
            bool stopped = false;
            int16_t mode = 0;
            const std::string text = Locked(p, [&] {
                mode = p.session().VeskInput.ActiveMiningMode;
                return p.mapJson(xAxis, yAxis, static_cast<int>(jobs), poll, stopped, statuses, warnings);
            });
            // The Map is built even when stopped, from the cells that finished.
            const py::object map = Module().attr("Map")(FromJson(text), statuses, MethodName(mode));
            if (stop) {
                // The finished cells are attached to the pending exception as `cells` before it is
                // raised again.
                py::setattr(stop->value(), "cells", map.attr("_finished")());
                throw *stop;
            }
            // Warnings are issued only for a map that ran to the end.
            Warn(warnings);
            return map;
        },
        py::arg("x"), py::arg("y"), py::arg("jobs") = py::none(), py::kw_only(),
        py::arg("progress") = py::none(), py::arg("max_cells") = 100000,
        R"(Computes the design map over two inputs as `vesk-cli map --json`.

x and y are (name, from, to, count), names "interburden", "depth",
"crosscut", "entry-centers" (or "entry_centers"), "height", "cmrr", values
in the project's units; every cell is a complete calculation of the project
with the cell's two values, set as evaluate() sets them. jobs: worker
threads (None: one per core). progress: called as progress(done, total)
on the calling thread while the map runs. max_cells: a map of more cells
raises InputError at once (default 100000).

Returns a Map: the axes (m.x, m.y: name and values), its Cell objects
row by row when iterated (m.cells, m.cell(i, j); each with the inputs as
attributes, status, message, verdict, stability_factors, critical
interburden and allowable stress in the project's units, to_dict() the
batch program's dict of the cell), m.grid(key), m.to_frame(), m.to_dict()
(the dict of `vesk-cli map --json`). Axes that cannot be mapped, or inputs
the checks refuse in every cell, raise InputError; a map whose every cell
failed raises CalculationError; failed cells in a map that has results give
a UserWarning.

Ctrl-C stops the map within a second: KeyboardInterrupt is raised with
the cells finished so far in its attribute `cells` (a list of Cell, row by
row). An exception raised by progress stops the map the same way and
carries `cells` too.

    m = p.map(x=("interburden", 20, 200, 10), y=("depth", 300, 1500, 13)))");
    AddRiskRoute(project);
    project.def(
        "save",
        [](PythonProject& p, const py::object& pathArg) {
            // The path is converted before the lock, while Python objects may still be touched.
            const std::string path = PathArg(pathArg, "path");
            Locked(p, [&] { p.save(path); });
        },
        py::arg("path"),
        "Writes the project file to `path` (str or os.PathLike; the current file layout); the path becomes "
        "the project's file. Raises ProjectError when it cannot be written; a failed save leaves no "
        "half-written file.");
    project.def(
        "convert",
        [](PythonProject& p, const py::object& to) {
            // The target is validated before the lock is taken.
            const int16_t target = UnitSystemNamed(TextArg(to, "to"));
            Locked(p, [&] { p.convert(target); });
        },
        py::arg("to"),
        "Converts the project to \"metric\" or \"english\" units as the program's project conversion does "
        "(lengths, strengths and unit weights rounded to two decimals). Nothing happens when the project "
        "is in those units already.");
    project.def(
        "close", [](PythonProject& p) { Locked(p, [&] { p.close(); }); },
        "Removes the project's scratch folder; any later use raises ProjectError. Closing twice is "
        "harmless.");
    project.def_property_readonly(
        "closed", [](PythonProject& p) { return Locked(p, [&] { return p.closed(); }); },
        "True once close() was called.");
    project.def("__enter__", [](const ProjectPtr& p) { return p; });
    // Returning false lets an exception from the with block propagate.
    project.def("__exit__", [](PythonProject& p, const py::args&) {
        Locked(p, [&] { p.close(); });
        return false;
    });
    project.def("__repr__", [](PythonProject& p) {
        // Title, method, units and file are all read under one lock hold.
        return Locked(p, [&]() -> std::string {
            if (p.closed()) return "<vesk.Project (closed)>";
            const ProjectSession& s = p.session();
            return "<vesk.Project '" + s.Header.ProjectTitle + "' " +
                   MethodName(s.VeskInput.ActiveMiningMode) + " " +
                   (s.Header.UnitSystem == Metric ? "metric" : "english") + " " + s.Header.ProjectFileName +
                   ">";
        });
    });

    m.def(
        "_compiled_open",
        [](const py::object& pathArg) {
            // The folder is computed once, on the first open, and handed to every PythonProject.
            static const std::string folder = ModuleFolder();
            const std::string path = PathArg(pathArg, "path");
            // Reading the file runs without the interpreter lock; no project lock exists yet for
            // it to take.
            py::gil_scoped_release release;
            return std::make_shared<PythonProject>(path, folder);
        },
        py::arg("path"),
        "Opens a project file (str or os.PathLike; any of the four file versions) and returns a Project. "
        "Raises ProjectError with the batch program's message when the file cannot be read.");
    m.def(
        "_compiled_units",
        [](const py::object& valueArg, const py::object& fromArg, const py::object& toArg) {
            const double value = NumberArg(valueArg, "value");
            const std::string from = TextArg(fromArg, "from_unit"), to = TextArg(toArg, "to_unit");
            double result = 0;
            // Unit weight is converted here with PcfPerKNm3, since these two names are added to
            // _unit_names apart from the calculator's tabs. The same unit on both sides returns
            // the value unchanged.
            if (std::isfinite(value) && (from == "pcf" || from == "kN/m3") && (to == "pcf" || to == "kN/m3"))
                return from == to ? value : from == "pcf" ? value / PcfPerKNm3 : value * PcfPerKNm3;
            // A NaN or infinite value, or a pair the calculator cannot convert, raises
            // InputFailure with an empty field, which reads as field None.
            if (!std::isfinite(value) || !ConvertCalculatorUnits(value, from, to, result))
                throw InputFailure("cannot convert " + from + " to " + to, "", value);
            return result;
        },
        py::arg("value"), py::arg("from_unit"), py::arg("to_unit"),
        "One number through the unit calculator (units() is the public face).");

    // _unit_names must exist before kPythonFace runs, because units() reads it.
    py::list unitNames;
    for (const CalculatorTab& tab : CalculatorTabs())
        for (const char* unit : tab.Units) unitNames.append(unit);
    unitNames.append("pcf");
    unitNames.append("kN/m3");
    m.attr("_unit_names") = unitNames;
    // This runs last because it wraps Project's methods and _compiled_open, which must already be
    // bound.
    py::exec(kPythonFace, m.attr("__dict__"));
}
