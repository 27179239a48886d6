"""Studies from Python: copies, evaluate, maps (interrupted and bounded), errors and conventions."""
import copy
import json
import os
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

import pytest

import vesk
from support import EXAMPLES, SOURCE, cli_json, project

SEVEN = sorted(p.name for p in EXAMPLES.glob("*.VSK"))
INPUTS = ["interburden", "depth", "crosscut", "entry_centers", "height", "cmrr"]
# The record field each map input sets, on a longwall and a room-and-pillar project.
FIELDS = {"interburden": ("vesk", "InterburdenThickness"), "depth": (None, "DepthOfCover"),
          "crosscut": (None, "CrosscutSpacing"), "entry_centers": (None, "EntryCenters"),
          "height": (None, "EntryHeight"), "cmrr": ("vesk", "ActiveSeamCMRR")}


def the_project_value(p, name):
    record, field = FIELDS[name]
    value = getattr(getattr(p, record or ("ondar" if p.method == "room-and-pillar" else "kavo")), field)
    return value[0] if isinstance(value, tuple) else value


@pytest.mark.parametrize("name", SEVEN)
@pytest.mark.parametrize("x", INPUTS)
def test_map_cell_equals_evaluate_equals_set_and_calc_equals_the_saved_file(tmp_path, name, x):
    p = vesk.open(project(name))
    y = "cmrr" if x != "cmrr" else "interburden"
    xv, yv = the_project_value(p, x), the_project_value(p, y)
    m = p.map(x=(x, xv, xv * (0.95 if x == "cmrr" else 1.05), 2), y=(y, yv, yv, 2), jobs=1)
    typed = m.cell(1, 0)
    cell = typed.to_dict()
    inputs = {x: cell["x"], y: cell["y"]}
    assert typed.inputs == inputs and getattr(typed, x) == cell["x"]
    if cell["status"] != "ok":
        assert typed.status in ("refused", "failed") and typed.message == cell["status"]
        with pytest.raises(vesk.Error):
            p.evaluate(**inputs)
        return
    before = p.calc()
    evaluated = p.evaluate(**inputs)
    assert p.calc() == before, "evaluate() changed the project"
    changed = p.copy()
    record, field = FIELDS[x]
    params = getattr(changed, record or ("ondar" if p.method == "room-and-pillar" else "kavo"))
    old = getattr(params, field)
    setattr(params, field, [cell["x"]] * len(old) if isinstance(old, tuple) else cell["x"])
    setattr(changed.vesk, FIELDS[y][1], cell["y"])
    saved = tmp_path / name
    changed.save(saved)
    # The typed cell names the same values as the Result, in the same units.
    assert (typed.status, typed.message, typed.units) == ("ok", None, evaluated.units)
    for name in ("verdict", "critical_interburden", "allowable_stress", "suggested_sf"):
        assert getattr(typed, name) == getattr(evaluated, name), name
    assert typed.stability_factors["multiple_seam"] == evaluated.stability_factors["multiple_seam"]
    converted = cell["InProjectUnits"]
    assert typed.critical_interburden["development"] == tuple(converted["CriticalInterburdenDev"])
    results, evaluated = changed.calc().to_dict(), evaluated.to_dict()
    assert results == cli_json("calc", str(saved), "--json")
    # Page 0 names the project's file, which only the saved copy changed.
    assert results | {"Pages": results["Pages"][1:]} == evaluated | {"Pages": evaluated["Pages"][1:]}
    shared = {k: results[k] for k in cell if k in results}
    shared["InProjectUnits"] = {k: results["InProjectUnits"][k] for k in converted}
    assert shared == {k: v for k, v in cell.items() if k in results}


def test_copies_are_independent():
    p = vesk.open(project("Longwall_Gob_Over.VSK"))
    for c in (p.copy(), copy.copy(p), copy.deepcopy(p)):
        c.kavo.DepthOfCover = 1000
        assert p.kavo.DepthOfCover == 750
        assert c.evaluate(DepthOfCover=750) == p.calc()


def test_misspelt_names_raise_with_the_closest_ones():
    p = vesk.open(project("Longwall_Gob_Over.VSK"))
    kept = p.kavo.to_dict()
    with pytest.raises(AttributeError, match=r"'KavoParams' object has no attribute 'DeptOfCover'; "
                                             r"did you mean 'DepthOfCover'\?"):
        p.kavo.DeptOfCover = 5
    with pytest.raises(AttributeError, match="did you mean 'EntryHeight'"):
        p.kavo.EntryHieght
    assert p.kavo.to_dict() == kept
    with pytest.raises(vesk.InputError, match=r"unknown input 'interburdn'; did you mean 'interburden'\?") as unknown:
        p.risk({"interburdn": ("normal", 60, 5)}, samples=2)
    assert unknown.value.field == "interburdn"


def test_evaluate_refuses_unknown_names_and_inactive_fields():
    p = vesk.open(project("Longwall_Gob_Over.VSK"))
    with pytest.raises(vesk.InputError, match=r"unknown input 'dept'; did you mean 'depth'\?") as unknown:
        p.evaluate(dept=900)
    assert unknown.value.field == "dept"
    with pytest.raises(vesk.InputError, match="room-and-pillar method") as inactive:
        p.evaluate(LoadingCondition=1)
    assert inactive.value.field == "LoadingCondition"
    with pytest.raises(vesk.InputError) as refused:
        p.evaluate(depth=6000)
    assert refused.value.field == "DepthOfCover" and refused.value.value == 6000


@pytest.mark.parametrize("name,record,field,value", [
    ("Longwall_Gob_Over.VSK", "ondar", "DepthOfCover", 900),
    ("RoomPillar_Retreat1_Gob_Over.VSK", "kavo", "EntryHeight", 8),
])
def test_setting_a_field_of_the_inactive_method_raises(name, record, field, value):
    p = vesk.open(project(name))
    with pytest.raises(vesk.InputError, match="set ActiveMiningMode first"):
        setattr(getattr(p, record), field, value)


# (what is called, the error type, the message)
WRONG_TYPES = [
    (lambda p: p.save(5), TypeError, "path takes a str or os.PathLike, not int"),
    (lambda p: p.graph("2"), TypeError, "kind takes an int, not str"),
    (lambda p: p.convert(None), TypeError, "to takes a str, not NoneType"),
    (lambda p: setattr(p.kavo, "DepthOfCover", "900"), TypeError, "DepthOfCover takes a number, not str"),
    (lambda p: setattr(p.kavo, "EntryCenters", 5), TypeError, "EntryCenters takes a sequence of numbers, not int"),
    (lambda p: p.map(x=5, y=("depth", 1, 2, 2)), TypeError, r"x takes a tuple \(name, from, to, count\), not int"),
    (lambda p: p.map(x=("depth", 1, 2, 2.5), y=("cmrr", 1, 2, 2)), TypeError, r"x\[3\] takes an int, not float"),
    (lambda p: p.map(x=("depht", 1, 2, 2), y=("cmrr", 1, 2, 2)), vesk.InputError, "did you mean 'depth'"),
    (lambda p: setattr(p, "title", 3), TypeError, "title takes a str, not int"),
    (lambda p: vesk.units("1", "ft", "m"), TypeError, "value takes a number, not str"),
]


@pytest.mark.parametrize("call,error,message", WRONG_TYPES)
def test_wrong_arguments_name_the_argument_and_the_type_wanted(call, error, message):
    with pytest.raises(error, match=message) as raised:
        call(vesk.open(project("Longwall_Gob_Over.VSK")))
    assert "\n" not in str(raised.value) and "cast" not in str(raised.value)


def test_errors_derive_from_one_base():
    assert issubclass(vesk.InputError, ValueError)
    for error in (vesk.ProjectError, vesk.CalculationError, vesk.InputError):
        assert issubclass(error, vesk.Error)


def test_a_map_over_the_cell_limit_is_refused_at_once():
    p = vesk.open(project("Longwall_Gob_Over.VSK"))
    start = time.monotonic()
    with pytest.raises(vesk.InputError, match="1000000 cells, more than the limit of 100000.*max_cells"):
        p.map(x=("depth", 500, 900, 1000), y=("interburden", 40, 120, 1000))
    assert time.monotonic() - start < 1
    with pytest.raises(vesk.InputError, match="limit of 3"):
        p.map(x=("depth", 500, 900, 2), y=("interburden", 40, 120, 2), max_cells=3)


def test_progress_is_reported_and_its_error_stops_the_map():
    p = vesk.open(project("Longwall_Gob_Over.VSK"))
    seen = []
    m = p.map(x=("depth", 500, 900, 3), y=("interburden", 40, 120, 2), progress=lambda d, t: seen.append((d, t)))
    assert seen[-1] == (6, 6) and len(m) == 6

    def stop(done, total):
        raise RuntimeError("enough")

    with pytest.raises(RuntimeError, match="enough") as stopped:
        p.map(x=("depth", 500, 900, 20), y=("interburden", 40, 120, 20), progress=stop)
    assert len(stopped.value.cells) < 400


CHILD = """
import json, sys, time, vesk
p = vesk.open(sys.argv[1])
print("ready", flush=True)
try:
    p.map(x=("depth", 300, 1500, 40), y=("interburden", 20, 200, 40))
except KeyboardInterrupt as stopped:
    print(json.dumps({"at": time.time(), "cells": [c.to_dict() for c in stopped.cells],
                      "statuses": [c.status for c in stopped.cells]}))
"""


def test_ctrl_c_stops_a_map_within_a_second_and_keeps_the_finished_cells():
    child = subprocess.Popen([sys.executable, "-c", CHILD, project("Longwall_Gob_Over.VSK")],
                             stdout=subprocess.PIPE, text=True, env=os.environ)
    assert child.stdout.readline() == "ready\n"
    time.sleep(2)
    sent = time.time()
    child.send_signal(signal.SIGINT)
    out, _ = child.communicate(timeout=60)
    stopped = json.loads(out)
    assert stopped["at"] - sent < 1
    assert 0 < len(stopped["cells"]) < 1600
    assert all(cell["status"] != "not calculated" for cell in stopped["cells"])
    assert set(stopped["statuses"]) == {"ok"}


def test_conventions(tmp_path):
    version = re.search(r"project\(Vesk VERSION (\S+)", (SOURCE / "CMakeLists.txt").read_text()).group(1)
    assert vesk.__version__ == version
    with vesk.open(Path(project("Longwall_Gob_Over_Metric.VSK"))) as p:
        assert repr(p).startswith(f"<vesk.Project '{p.title}' longwall metric ")
        assert "<td>metric</td>" in p._repr_html_()
        p.save(tmp_path / "saved.VSK")
        assert p.file == str(tmp_path / "saved.VSK")
    assert p.closed
    with pytest.raises(vesk.ProjectError, match="the project is closed"):
        p.calc()


def test_close_removes_the_scratch_folder(tmp_path):
    script = "import os, sys, vesk; p = vesk.open(sys.argv[1]); p.calc(); print(len(os.listdir(sys.argv[2]))); " \
             "p.close(); print(len(os.listdir(sys.argv[2])))"
    env = {k: v for k, v in os.environ.items() if k != "XDG_RUNTIME_DIR"}
    env["TMPDIR"] = str(tmp_path)
    run = subprocess.run([sys.executable, "-c", script, project("Longwall_Gob_Over.VSK"), str(tmp_path)],
                         env=env, capture_output=True, text=True, check=True)
    assert run.stdout.split() == ["1", "0"]


def section(page, heading):
    """The text of a page's [HEADING] section, up to the next heading."""
    return page.split(f"[{heading}]")[1].split("\r\n[")[0]


def printed_numbers(page, heading):
    """The numbers a page prints with a unit in a [HEADING] section, in order."""
    return re.findall(r"\.{2,}(-?[\d.]+) \(", section(page, heading))


def dotted_rows(text):
    """label -> what follows its dots, for every dotted line of a text."""
    return dict(re.findall(r"^(.*?)\.{2,}(.+?)\r?$", text, re.M))


@pytest.mark.parametrize("name", ["Longwall_Gob_Over_Metric.VSK", "vesk_100_metric.VSK"])
def test_metric_result_equals_the_report_pages_printed_numbers(name):
    r = vesk.open(project(name)).calc()
    assert (r.units, r.length_unit, r.stress_unit) == ("metric", "m", "MPa")
    interaction = []
    for stage, (without, supported) in r.critical_interburden.items():
        allowed, allowed_supported = r.allowable_stress[stage]
        interaction += [f"{without:.1f}", f"{allowed:.2f}", f"{supported:.1f}", f"{allowed_supported:.2f}"]
    assert printed_numbers(r.page(1), "SUGGESTED CRITICAL INTERBURDEN AND STRESS") == interaction
    assert printed_numbers(r.page(1), "CALCULATED STRESSES") == [f"{s:.2f}" for s in r.stresses.values()]
    assert {k: v.name for k, v in r.verdict.items()} == {k.lower(): v for k, v in r.to_dict()["Verdict"].items()}
    sf = r.stability_factors
    if r.method == "longwall":
        # Page 2: the classic and (R) factors side by side; page 4: the loads per metre of gate entry.
        for heading, classic, rated in (("Kavo STABILITY FACTORS - STANDARD GEOMETRY", "single_seam", "single_seam_r"),
                                        ("Kavo STABILITY FACTORS - STANDARD GEOMETRY - MULTI SEAM CONDITIONS",
                                         "multiple_seam", "multiple_seam_r")):
            printed = re.findall(r"\.{2,}(\S+) +(\S+)", section(r.page(2), heading))
            assert printed == [(f"{a:.2f}", f"{b:.2f}") for a, b in zip(sf[classic].values(), sf[rated].values())]
        assert r.load_unit == "kN/m"
        single_seam_loads = r.page(4).split("[Kavo MULTIPLE")[0]
        assert re.findall(r"\.{2,}(\S+)", single_seam_loads) == [f"{v:,.0f}" for v in r.loads.values()]
        assert r.amz_capacity is r.tributary_load is r.extraction_ratio is r.min_multiple_seam_sf is None
    else:
        assert r.load_unit == "kN"
        amz = dotted_rows(section(r.page(3), "DATA ABOUT THE ACTIVE MINING ZONE (AMZ)"))
        assert amz["Tributary Area Load on AMZ"] == f"{r.tributary_load:.2E} (kN)"
        assert amz["Extraction Ratio within AMZ"] == f"{r.extraction_ratio:.2f}"
        assert f"WITHIN AMZ: {r.amz_capacity:.2E} (kN)" in r.page(4)
        for heading, group in (("Ondar STABILITY FACTORS - SINGLE SEAM CONDITIONS", "single_seam"),
                               ("Ondar STABILITY FACTORS - MULTI SEAM CONDITIONS", "multiple_seam")):
            printed = dotted_rows(section(r.page(2), heading))
            assert {k.lower(): v for k, v in printed.items()} == {k: f"{v:.2f}" for k, v in sf[group].items()}
        assert r.min_multiple_seam_sf == min(sf["multiple_seam"].values())
        assert r.loads == r.total_stresses == {}


@pytest.mark.parametrize("name,stages,factors", [
    ("Longwall_Gob_Over.VSK", {"development", "tailgate"},
     {"single_seam", "multiple_seam", "single_seam_r", "multiple_seam_r"}),
    ("RoomPillar_Retreat1_Gob_Over.VSK", {"development", "retreat"}, {"single_seam", "multiple_seam", "barrier"}),
    ("RoomPillar_Development_Remnant_Over.VSK", {"development"}, {"single_seam", "multiple_seam", "barrier"}),
])
def test_result_names_the_stages_of_its_method_only(name, stages, factors):
    r = vesk.open(project(name)).calc()
    raw = r.to_dict()
    assert set(r.critical_interburden) == set(r.allowable_stress) == stages
    assert set(r.stability_factors) == factors
    # An English project's values are the model's own: ft, psi, lbs.
    assert r.critical_interburden["development"][0] == pytest.approx(raw["CriticalInterburdenDev"][0], rel=1e-6)
    if r.method == "longwall":
        assert (r.load_unit, list(r.loads.values())) == ("lbs/ft", raw["KavoLoads"])
        assert list(r.total_stresses.values()) == raw["KavoTotalStress"]
    else:
        assert (r.load_unit, r.amz_capacity, r.tributary_load) == ("lbs", raw["AMZCapacity"], raw["TributaryLoad"])
        assert (r.extraction_ratio, r.arch_factor) == (raw["ExtractionRatio"], raw["WorkingArchFactor"])
    assert r.model["element_count"] == raw["ElementCount"] and r.model["element_width"] == raw["ElementWidth"]
    assert repr(r).startswith(f"<vesk.Result {r.method} english: development=")
    assert "<table>" in r._repr_html_()


def test_signatures_help_and_units():
    import inspect
    assert str(inspect.signature(vesk.Project.map)) == \
        "(self, x, y, jobs=None, *, progress=None, max_cells=100000) -> 'Map'"
    assert list(inspect.signature(vesk.open).parameters) == ["path"]
    assert "Result" in vesk.Project.calc.__doc__
    with pytest.raises(TypeError, match="missing a required argument: 'kind'"):
        vesk.open(project("Longwall_Gob_Over.VSK")).graph()
    assert vesk.units(1, "M", "FT") == vesk.units(1, "m", "ft") == pytest.approx(3.28084, rel=1e-6)
    assert vesk.units(10, "kn/m3", "pcf") == pytest.approx(63.663, rel=1e-5)
    assert list(vesk.units([1, 2], "m", "ft")) == [vesk.units(1, "m", "ft"), vesk.units(2, "m", "ft")]
    with pytest.raises(vesk.InputError, match="unknown unit 'mpa2'; did you mean 'MPa'"):
        vesk.units(1, "mpa2", "psi")


def test_stubs_name_every_record_field():
    stubs = (SOURCE / "src" / "python" / "vesk.pyi").read_text()
    declared = set(re.findall(r"^    (?:def )?(\w+)[(:]", stubs, re.M))
    for record in (vesk.VeskParams, vesk.KavoParams, vesk.OndarParams):
        assert {n for n in dir(record) if isinstance(getattr(record, n), property)} <= declared
    # Every public name of the typed results too.
    p = vesk.open(project("RoomPillar_Retreat1_Gob_Over.VSK"))
    study = p.risk({"depth": ("normal", 750, 50)}, samples=2)
    for typed in (p.calc(), p.map(x=("depth", 700, 800, 2), y=("cmrr", 40, 50, 2)), study, study.samples[0],
                  study.tornado["depth"], study.stability_factor["development"]):
        assert {n for n in dir(typed) if not n.startswith("_")} <= declared | set(dir(tuple)), type(typed).__name__
