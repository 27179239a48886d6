/*
 * Gives the Python module typed result objects. The Python source below defines the result classes
 * and is run into the module's namespace by AddResultClasses. MakeResult then builds a Result from
 * the batch program's calc dict and a second dict of values converted to the project's units in
 * C++. Result.__init__ reads that second dict under "stresses", "suggested" and "model", with
 * "loads", "total_stresses", "amz_capacity" and "tributary_load" optional, and takes everything
 * else from the batch dict.
 */
#include "python/python_results.h"

#include <pybind11/eval.h>

#include "base/text_format.h"
#include "interaction/result_units.h"
#include "project/units.h"

namespace py = pybind11;

namespace vesk::python {
namespace {

// The typed results, written in Python: a Result of one calculation, the
// cells of a design map (Cell, Map) and an uncertainty study (RiskResult,
// its samples as Sample cells). Each keeps the batch program's dict for
// to_dict() and reads its named values from it (the lengths and stresses
// from its "InProjectUnits"), or from the values the module adds in the
// project's units.
constexpr const char* kResultClasses = R"py(
import enum as _enum
import typing as _typing


class Verdict(_enum.Enum):
    """The predicted condition of a stage, as page 1 of the report words it (.name: "GREEN", ...)."""

    GREEN = "GREEN"
    YELLOW = "YELLOW"
    RED = "RED"


_LONGWALL_CASES = ("development", "headgate", "bleeder", "tailgate", "isolated")
_WORDS = ("GREEN", "YELLOW", "RED")


class Proportion(_typing.NamedTuple):
    """A share of the samples (0 to 1) with its 95% interval."""

    p: float
    low: float
    high: float


class Spread(_typing.NamedTuple):
    """A summary of sampled values: how many samples have one, mean, standard deviation and the 5th,
    50th and 95th percentiles (None where no sample has a value)."""

    samples: int
    mean: float | None
    sd: float | None
    p5: float | None
    p50: float | None
    p95: float | None


class TornadoBar(_typing.NamedTuple):
    """One uncertain input: its values at its 10th and 90th percentiles (project units), each stage's
    multiple-seam stability factor there (stage -> (at p10, at p90)), and the message of a run at
    either end that did not complete (keys "p10", "p90")."""

    p10: float
    p90: float
    stability_factor: dict
    failed: dict


def _input_name(name):
    return name.replace("-", "_")


def _proportion(raw):
    return Proportion(raw["p"], raw["low"], raw["high"])


def _spread(raw):
    return Spread(raw["count"], raw["mean"], raw["sd"], raw["p5"], raw["p50"], raw["p95"])


class _Raw:
    """A result kept as the batch program's dict (_raw), with the project's unit system (units)."""

    @property
    def length_unit(self):
        """The unit of the lengths: "ft" or "m"."""
        return "m" if self.units == "metric" else "ft"

    @property
    def stress_unit(self):
        """The unit of the stresses: "psi" or "MPa"."""
        return "MPa" if self.units == "metric" else "psi"

    def to_dict(self):
        """The batch program's keys and values (see the class's description)."""
        import copy
        return copy.deepcopy(self._raw)


class _Outcome(_Raw):
    """The values a calculation, a map cell and a study sample share, in the project's units:
    verdict, critical_interburden, allowable_stress, the multiple-seam stability factors and
    suggested_sf, keyed by stage ("development", "tailgate" or "retreat")."""

    def _take(self, raw, units, method, second):
        self._raw = raw
        self.units = units
        self.method = method
        self.verdict = {k.lower(): Verdict(v) for k, v in raw.get("Verdict", {}).items() if v}
        converted = raw.get("InProjectUnits", {})
        stages = {"development": "Dev", second: "Ret"} if second else {"development": "Dev"}
        self.critical_interburden = {s: tuple(converted[f"CriticalInterburden{k}"]) for s, k in stages.items()
                                     if converted}
        self.allowable_stress = {s: tuple(converted[f"AllowableStress{k}"]) for s, k in stages.items()
                                 if converted}
        self.stability_factors = {}
        self.suggested_sf = {}
        if "KavoSFMS" in raw:
            self.stability_factors["multiple_seam"] = dict(zip(_LONGWALL_CASES, raw["KavoSFMS"]))
        elif "OndarSFMS" in raw:
            self.stability_factors["multiple_seam"] = dict(zip(stages, raw["OndarSFMS"]))
        # A calculation's own keys have no suggested factors; a Result adds them.
        if "SuggestedSFTailgate" in raw:
            self.suggested_sf["tailgate"] = raw["SuggestedSFTailgate"]
        elif "SuggestedSFRet" in raw:
            self.suggested_sf = {s: raw["SuggestedSFRet"] for s in stages}

    def _outcome_rows(self):
        rows = [(f"verdict.{k}", v.name) for k, v in self.verdict.items()]
        for group, factors in self.stability_factors.items():
            rows += [(f"sf.{group}.{k}", v) for k, v in factors.items()]
        rows += [(f"suggested_sf.{k}", v) for k, v in self.suggested_sf.items()]
        for name, table, unit in (("critical_interburden", self.critical_interburden, self.length_unit),
                                  ("allowable_stress", self.allowable_stress, self.stress_unit)):
            for k, (without, with_support) in table.items():
                rows += [(f"{name}.{k} ({unit})", without), (f"{name}.{k}.supported ({unit})", with_support)]
        return rows

    def _verdict_text(self):
        return ", ".join(f"{k}={v.name}" for k, v in self.verdict.items())


class Result(_Outcome):
    """The results of one calculation, in the project's units.

    units: "english" or "metric", the project's at the time of the run;
    length_unit ("ft", "m"), stress_unit ("psi", "MPa") and load_unit name
    the units of the values below. The values are converted as the report
    pages convert them, so they round to the pages' printed digits.

    verdict: stage -> Verdict ("development", and "tailgate" for a longwall
    or "retreat" for a room-and-pillar run with a retreat section).
    critical_interburden, allowable_stress: stage -> (without, with a
    pattern of supplemental roof support).
    stability_factors: "single_seam" and "multiple_seam" -> case -> factor
    (longwall cases: development, headgate, bleeder, tailgate, isolated,
    also "single_seam_r" and "multiple_seam_r", the report's Kavo (R)
    factors; room and pillar: its stages, and "barrier" -> stage -> (side
    1, side 2)). min_multiple_seam_sf: the smaller multiple-seam factor of
    the room-and-pillar stages (None for a longwall).
    suggested_sf: stage -> the factor the multiple-seam factor is compared
    with. stresses: name -> stress, as page 1 prints them; total_stresses:
    longwall case -> single- plus multiple-seam pillar stress.
    loads: longwall case -> load on the pillar system per length of gate
    entry (load_unit "lbs/ft" or "kN/m", page 4). amz_capacity,
    tributary_load: the load-bearing capacity of the pillars within the
    active mining zone and the tributary area load on it (load_unit "lbs" or
    "kN"; pages 3 and 4), extraction_ratio (a fraction) and arch_factor
    (the pressure arch factor of the run): room and pillar only, None for a
    longwall. An English project's loads are in lbs whatever the report's
    load option.
    model: the stress model's element_width (length_unit), element_count,
    critical_element, critical_seam, stress_adjust_divisor and its average
    single_seam_stress (stress_unit).

    pages, page(n): the report pages as text. to_dict(): the batch
    program's `calc --json` keys and values: lengths and stresses in the
    model's units (ft, psi) whatever the project's, the longwall loads in
    lb/ft, the room-and-pillar loads as the report keeps them (its "Units"
    names the units).
    """

    def __init__(self, raw, units, method, second, values):
        self._take(raw, units, method, second)
        stages = list(self.critical_interburden)
        self.stresses = values["stresses"]
        self.loads = values.get("loads", {})
        self.total_stresses = values.get("total_stresses", {})
        self.amz_capacity = values.get("amz_capacity")
        self.tributary_load = values.get("tributary_load")
        self.model = values["model"]
        self.extraction_ratio = raw.get("ExtractionRatio")
        self.arch_factor = raw.get("WorkingArchFactor")
        self.min_multiple_seam_sf = raw["MinOndarSFMS"] if method == "room-and-pillar" else None
        if method == "longwall":
            self.stability_factors = {
                "single_seam": dict(zip(_LONGWALL_CASES, raw["KavoSF"])),
                "multiple_seam": dict(zip(_LONGWALL_CASES, raw["KavoSFMS"])),
                "single_seam_r": dict(zip(_LONGWALL_CASES, raw["KavoSFR"])),
                "multiple_seam_r": dict(zip(_LONGWALL_CASES, raw["KavoSFRMS"])),
            }
        else:
            self.stability_factors = {
                "single_seam": dict(zip(stages, raw["OndarSF"])),
                "multiple_seam": dict(zip(stages, raw["OndarSFMS"])),
                "barrier": {s: tuple(raw["BarrierSF"][i]) for i, s in enumerate(stages)},
            }
        self.suggested_sf = values["suggested"]

    @property
    def load_unit(self):
        """The unit of the loads: "lbs/ft" or "kN/m" (longwall, per length of gate entry), "lbs" or "kN"."""
        metric = self.units == "metric"
        if self.method == "longwall":
            return "kN/m" if metric else "lbs/ft"
        return "kN" if metric else "lbs"

    @property
    def pages(self):
        """The report pages (0 the input echo, 1 the interaction statistics, ...), lines ending in CR LF."""
        return list(self._raw["Pages"])

    def page(self, n):
        """Report page n as text."""
        return self._raw["Pages"][n]

    def _rows(self):
        rows = [("units", self.units)] + self._outcome_rows()
        if self.min_multiple_seam_sf is not None:
            rows.append(("min_multiple_seam_sf", self.min_multiple_seam_sf))
        rows += [(f"stress.{k} ({self.stress_unit})", v) for k, v in self.stresses.items()]
        rows += [(f"total_stress.{k} ({self.stress_unit})", v) for k, v in self.total_stresses.items()]
        rows += [(f"load.{k} ({self.load_unit})", v) for k, v in self.loads.items()]
        for name in ("amz_capacity", "tributary_load"):
            if getattr(self, name) is not None:
                rows.append((f"{name} ({self.load_unit})", getattr(self, name)))
        for name in ("extraction_ratio", "arch_factor"):
            if getattr(self, name) is not None:
                rows.append((name, getattr(self, name)))
        return rows

    def to_series(self):
        """The named values as a pandas Series (needs pandas)."""
        import pandas
        return pandas.Series(dict(self._rows()), dtype=object)

    def __eq__(self, other):
        if not isinstance(other, Result):
            return NotImplemented
        return self._raw == other._raw and self.units == other.units

    __hash__ = None

    def __repr__(self):
        return f"<vesk.Result {self.method} {self.units}: {self._verdict_text()}>"

    def _repr_html_(self):
        import html
        cells = "".join(f"<tr><td>{html.escape(str(k))}</td><td>{html.escape(str(v))}</td></tr>"
                        for k, v in self._rows())
        return f"<table><caption>vesk.Result ({self.method}, {self.units})</caption>{cells}</table>"


class Cell(_Outcome):
    """One cell of a design map: the project calculated with the cell's two input values.

    inputs: input name -> value in the project's units (the names as
    attributes too: c.depth, c.interburden, c.entry_centers, ...). status:
    "ok", "refused" (the input checks refuse the values), "failed" (the run
    did not complete) or "not calculated" (the map was stopped first);
    message: the checks' or the run's message, None for an "ok" cell.
    verdict, critical_interburden, allowable_stress, stability_factors
    ("multiple_seam" -> case or stage -> factor) and suggested_sf as a
    Result has them, in the project's units (length_unit, stress_unit);
    empty for a cell that is not "ok". to_dict(), and c[key]: the batch
    program's dict of the cell (`map --json`; "status" holds the message
    there, lengths and stresses in ft and psi, the project's units under
    "InProjectUnits").
    """

    def __init__(self, raw, inputs, status, message, units, method):
        second = "tailgate" if method == "longwall" else ("retreat" if "Retreat" in raw.get("Verdict", {}) else None)
        self._take(raw, units, method, second)
        self.inputs = dict(inputs)
        for name, value in self.inputs.items():
            setattr(self, name, value)
        self.status = status
        self.message = message

    @property
    def ok(self):
        """True when the cell has results."""
        return self.status == "ok"

    def __getitem__(self, key):
        return self._raw[key]

    # c[key] reads the batch program's keys; a cell is no sequence to iterate.
    __iter__ = None

    def __eq__(self, other):
        if not isinstance(other, Cell):
            return NotImplemented
        return self._raw == other._raw and self.status == other.status and self.inputs == other.inputs

    __hash__ = None

    def _rows(self):
        return list(self.inputs.items()) + [("status", self.status), ("message", self.message)] + \
            self._outcome_rows()

    def __repr__(self):
        where = ", ".join(f"{k}={v!r}" for k, v in self.inputs.items())
        return f"<vesk.{type(self).__name__} {where}: {self.status}" + \
            (f" {self._verdict_text()}>" if self.ok else ">")


class Sample(Cell):
    """One sample of an uncertainty study: a Cell whose inputs are the sampled values; index: its
    number in the study (from 0)."""

    def __init__(self, raw, inputs, units, method):
        super().__init__(raw, inputs, raw["status"], raw.get("message"), units, method)
        self.index = raw["index"]

    def _rows(self):
        return [("index", self.index)] + super()._rows()


def _frame(rows):
    import pandas
    return pandas.DataFrame.from_records([dict(r) for r in rows])


class Map(_Raw):
    """A design map: the axes and its cells, row by row.

    x, y: {"name": ..., "values": [...]} (project units). cells (also by
    iterating, len(m)): Cell objects, x varying fastest; cell(i, j): the cell
    at x value i and y value j. grid(key) gives one value of the batch
    program's cells over the grid (ny x nx; a numpy array when numpy is
    installed, NaN where a cell has no result). to_frame(): a pandas
    DataFrame with a row a cell and a column a named value (project units,
    the unit in the column's name). to_dict(): the batch program's dict.
    """

    def __init__(self, raw, statuses, method):
        self._raw = raw
        self.x = raw["x"]
        self.y = raw["y"]
        self.units = raw["Units"]["System"]
        self.method = method
        names = (_input_name(self.x["name"]), _input_name(self.y["name"]))
        self.cells = [
            Cell(c, {names[0]: c["x"], names[1]: c["y"]}, s, None if s in ("ok", "not calculated") else c["status"],
                 self.units, method)
            for c, s in zip(raw["cells"], statuses)]

    def __iter__(self):
        return iter(self.cells)

    def __len__(self):
        return len(self.cells)

    def cell(self, i, j):
        """The cell at the i-th x value and the j-th y value (from 0)."""
        return self.cells[j * len(self.x["values"]) + i]

    def grid(self, key, index=0, project_units=False):
        """Result `key` ("KavoSFMS", "CriticalInterburdenDev", ...) of every cell, ny rows of nx;
        entry `index` of a list; with project_units the value under "InProjectUnits"."""
        nx = len(self.x["values"])
        rows = []
        for j in range(len(self.y["values"])):
            row = []
            for cell in self._raw["cells"][j * nx:(j + 1) * nx]:
                value = (cell.get("InProjectUnits", {}) if project_units else cell).get(key)
                if isinstance(value, list):
                    value = value[index] if index < len(value) else None
                row.append(float("nan") if value is None else value)
            rows.append(row)
        try:
            import numpy
        except ImportError:
            return rows
        return numpy.array(rows, dtype=float)

    def to_frame(self):
        """The cells as a pandas DataFrame (needs pandas): a row a cell, a column a named value."""
        return _frame(c._rows() for c in self.cells)

    def _finished(self):
        return [c for c in self.cells if c.status != "not calculated"]

    def __repr__(self):
        return (f"<vesk.Map {self.x['name']} x {self.y['name']}: {len(self.x['values'])} x "
                f"{len(self.y['values'])} cells>")


class RiskResult(_Raw):
    """An uncertainty study: how likely each predicted condition is when inputs are known only as
    distributions. Stages are named as in a Result ("development", "tailgate", "retreat"), inputs
    as in evaluate() ("depth", "entry_centers", ...); values in the project's units (units,
    length_unit).

    probabilities: stage -> "GREEN"/"YELLOW"/"RED" -> Proportion (p, low,
    high: the share of the samples and its 95% interval); stage_samples:
    stage -> the samples those shares are of. stability_factor: stage ->
    Spread of the multiple-seam factor; below_suggested: stage ->
    Proportion of samples below the suggested factor, with suggested_sf:
    stage -> (lowest, highest) suggested factor of the samples (stages that
    have one). critical_interburden: stage -> (Spread without, Spread with
    supplemental support). sensitivity: input -> stage -> Spearman's rank
    correlation of the input with the factor. tornado: input -> TornadoBar.
    convergence: stage -> [(samples, Proportion of RED), ...] as the study
    went on. inputs: the distributions as the study took them (dicts);
    counts: "ok", "refused", "failed", "not_calculated"; messages: the first
    "refused" and "failed" message. samples: Sample cells, in order.
    to_frame(): a pandas DataFrame with one row per sample (its inputs,
    status, message and results, as Map.to_frame()). to_dict(): the batch
    program's `risk --json` dict.
    """

    def __init__(self, raw, method):
        self._raw = raw
        self.units = raw["Units"]["System"]
        self.method = method
        self.samples_requested = raw["samples_requested"]
        self.seed = raw["seed"]
        self.sampling = raw["sampling"]
        self.inputs = [dict(i) for i in raw["inputs"]]
        self.counts = dict(raw["counts"])
        self.messages = dict(raw["messages"])
        self.probabilities = {s.lower(): {w: _proportion(c[w]) for w in _WORDS}
                              for s, c in raw["probabilities"].items()}
        self.stage_samples = {s.lower(): c["samples"] for s, c in raw["probabilities"].items()}
        factors = raw["stability_factor"]
        self.stability_factor = {s.lower(): _spread(v) for s, v in factors.items()}
        self.below_suggested = {s.lower(): _proportion(v["below_suggested"]) for s, v in factors.items()
                                if "below_suggested" in v}
        self.suggested_sf = {s.lower(): (v["suggested_low"], v["suggested_high"]) for s, v in factors.items()
                             if "suggested_low" in v}
        self.critical_interburden = {s.lower(): (_spread(v["without_support"]), _spread(v["with_support"]))
                                     for s, v in raw["critical_interburden"].items()}
        self.sensitivity = {_input_name(n): {s.lower(): rho for s, rho in v.items()}
                            for n, v in raw["sensitivity"].items()}
        self.tornado = {}
        for name, bar in raw["tornado"].items():
            at = {s.lower(): (v["at_p10"], v["at_p90"]) for s, v in bar.items() if isinstance(v, dict)}
            failed = {k[len("status_"):]: v for k, v in bar.items() if k.startswith("status_")}
            self.tornado[_input_name(name)] = TornadoBar(bar["p10"], bar["p90"], at, failed)
        self.convergence = {s.lower(): [(t["samples"], _proportion(t["RED"])) for t in trace]
                            for s, trace in raw["convergence"].items()}
        names = [i["name"] for i in raw["inputs"]]
        self.samples = [Sample(s, {_input_name(n): s[n] for n in names}, self.units, method)
                        for s in raw["samples"]]

    def to_frame(self):
        """The samples as a pandas DataFrame (needs pandas): one row per sample, a column a named value."""
        return _frame(s._rows() for s in self.samples)

    def __eq__(self, other):
        if not isinstance(other, RiskResult):
            return NotImplemented
        return self._raw == other._raw

    __hash__ = None

    def __repr__(self):
        red = ", ".join(f"{s} RED {c['RED'].p:.1%}" for s, c in self.probabilities.items())
        return (f"<vesk.RiskResult {self.method} {self.units}: {self.counts['ok']} of "
                f"{len(self.samples)} samples ok; {red}>")
)py";

// Converts a stress in psi to the project's unit system and hands it to Python as a float.
py::object StressIn(float psi, int16_t units) {
    return py::float_(StressInProjectUnits(psi, units));
}

}  // namespace

// Only mode 1 is room and pillar; any other value counts as longwall. The two strings are the ones
// Result and Cell compare `method` with.
const char* MethodName(int16_t activeMiningMode) {
    return activeMiningMode == 1 ? "room-and-pillar" : "longwall";
}

// Runs the class source with the module's __dict__ as its globals, so the classes become
// attributes of the module and their helper functions resolve there. MakeResult looks up
// m.attr("Result"), so this must have run on that module first. pandas and numpy are imported only
// inside the methods that use them, so the module loads without them.
void AddResultClasses(py::module_& m) {
    py::exec(kResultClasses, m.attr("__dict__"));
}

// `raw` goes to Result untouched and keeps the units of the batch program's dict for to_dict();
// each value placed in `values` is converted here to the project's units, run.Units, from the
// run's own numbers (stresses in psi).
py::object MakeResult(const py::handle& m, const py::object& raw, const RunInUnits& run) {
    const int16_t units = run.Units;
    const InteractionResults& r = run.Interaction;
    // Must agree with MethodName: mode 1 is room and pillar, anything else longwall.
    const bool longwall = run.Mode != 1;
    // Only -1 counts as having a second stage; any other value leaves that stage out of the
    // stresses, the suggested factors and Result's stage dicts.
    const bool second = r.HasRetreatChart == -1;
    // The same name is passed to Result, whose _take files the raw "...Ret" values under it, e.g.
    // CriticalInterburdenRet as critical_interburden["tailgate"] for a longwall.
    const std::string secondName = longwall ? "tailgate" : "retreat";
    // values goes to Result and carries the other three under "stresses", "suggested" and "model".
    py::dict values, stresses, suggested, model;
    const StressSummary& s = run.Stress;
    // The single-seam development stress and the multiple-seam stress are set for both methods.
    stresses["single_seam_development"] = StressIn(s.DevStress, units);
    stresses["multiple_seam"] = StressIn(run.MultiSeamStress, units);
    // Only room and pillar gets the development abutment stress; Result.stresses holds exactly the
    // keys set here.
    if (!longwall) stresses["development_abutment"] = StressIn(s.DevAbutmentStress, units);
    stresses["development_total"] = StressIn(s.DevTotalStress, units);
    // Without the second stage, its two stress keys are left out rather than set to 0.
    if (second) {
        // The keys are built from the stage name, e.g. "retreat_abutment" and "retreat_total" for
        // room and pillar; the abutment value is the retreat stress increase.
        stresses[(secondName + "_abutment").c_str()] = StressIn(s.RetreatStressIncrease, units);
        stresses[(secondName + "_total").c_str()] = StressIn(s.RetreatTotalStress, units);
    }
    // Result.__init__ reads this key without a default, as it does "suggested" and "model", so all
    // three are set on every run.
    values["stresses"] = stresses;
    if (longwall) {
        // The longwall has one suggested factor, the tailgate's; it replaces whatever _take
        // derived from raw, since Result.__init__ assigns values["suggested"] to suggested_sf
        // last.
        suggested["tailgate"] = ShortestDecimal(r.SuggestedSFTailgate);
        // Same order as _LONGWALL_CASES in the class source, which zips the raw factor lists in
        // this order.
        static constexpr const char* kCases[] = {"development", "headgate", "bleeder", "tailgate",
                                                 "isolated"};
        py::dict loads, totals;
        // The run's arrays are read at 1 to 5, with index 0 not read here: c = 4 reads
        // KavoLoads[4] and KavoTotalStress[4] under "tailgate".
        for (size_t c = 1; c <= 5; ++c) {
            // Loads per length of gate entry, which Result.load_unit names "lbs/ft" or "kN/m".
            loads[kCases[c - 1]] = LoadPerLengthInProjectUnits(run.KavoLoads[c], units);
            // Each case's total stress, converted like the other stresses.
            totals[kCases[c - 1]] = StressIn(run.KavoTotalStress[c], units);
        }
        // Room and pillar sets neither key; Result falls back to empty dicts through values.get.
        values["loads"] = loads;
        values["total_stresses"] = totals;
    } else {
        // Room and pillar takes SuggestedSFRet as it is, without ShortestDecimal, and uses the
        // same value for the retreat stage when there is one.
        suggested["development"] = r.SuggestedSFRet;
        if (second) suggested["retreat"] = r.SuggestedSFRet;
        // Both loads go through the same conversion with run.LoadsInTons; a longwall leaves these
        // keys out, and Result gets None for them.
        values["amz_capacity"] = RetreatLoadInProjectUnits(run.AMZCapacity, units, run.LoadsInTons);
        values["tributary_load"] = RetreatLoadInProjectUnits(run.TributaryLoad, units, run.LoadsInTons);
    }
    values["suggested"] = suggested;
    // The element width is converted as an interburden length; the count and the two critical
    // indices below go to Python unconverted.
    model["element_width"] = InterburdenInProjectUnits(run.ElementWidth, units);
    model["element_count"] = run.ElementCount;
    model["critical_element"] = run.CriticalElement;
    model["critical_seam"] = run.CriticalSeam;
    // Passed through ShortestDecimal, like the longwall's suggested factor.
    model["stress_adjust_divisor"] = ShortestDecimal(run.StressAdjustDivisor);
    // The model's average single-seam stress, in the project's stress unit.
    model["single_seam_stress"] = StressIn(run.SingleSeamStress, units);
    values["model"] = model;
    // units is "metric" only for the Metric system, matching the test in _Raw.length_unit. The
    // second stage goes as a str or None. With None, _take and Result keep only "development" in
    // the stage dicts, so a room-and-pillar run takes just the first entry of OndarSF and
    // OndarSFMS.
    return m.attr("Result")(raw, units == Metric ? "metric" : "english", MethodName(run.Mode),
                            second ? py::object(py::str(secondName)) : py::object(py::none()), values);
}

}  // namespace vesk::python
