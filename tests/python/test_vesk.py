"""The Python module against the batch program on the same files."""
import csv
import json
import os
import subprocess
import sys
import threading
from pathlib import Path

import pytest

import vesk
from support import CLI, EXAMPLES, SOURCE, cli, cli_json, one_line, project


def calc_as_batch_program(p):
    """calc() as `calc --json` prints it: the results, or the error's message."""
    try:
        return p.calc().to_dict()
    except vesk.CalculationError as error:
        return {"Error": str(error)}


# Every bundled example and test project, each with one or two design graph
# kinds so that every kind runs for both methods.
CASES = [
    ("Longwall_Gob_Over.VSK", [0, 4]),
    ("Longwall_Gob_Over_Metric.VSK", [2]),
    ("Longwall_Remnant_Under.VSK", [6, 3]),
    ("RoomPillar_Development_Remnant_Over.VSK", [1]),
    ("RoomPillar_Retreat1_Gob_Over.VSK", [2, 5]),
    ("RoomPillar_Retreat2_Remnant_Under.VSK", [7]),
    ("RoomPillar_Retreat3_Gob_Under.VSK", [0]),
    ("metric_both_methods.VSK", [3]),
    ("retreat_metric_mains.VSK", [4]),
    ("vesk_100_metric.VSK", [6]),
]


@pytest.mark.parametrize("name,kinds", CASES)
def test_results_equal_the_batch_program(name, kinds):
    path = project(name)
    p = vesk.open(path)
    batch = json.loads(cli("calc", path, "--json")[1])
    assert calc_as_batch_program(p) == batch
    assert p.echo() == cli("echo", path)[1]
    for kind in kinds:
        code, out, err = cli("graph", path, "--kind", str(kind), "--json")
        if code == 0:
            assert p.graph(kind) == json.loads(out)
        else:
            with pytest.raises(vesk.CalculationError) as failed:
                p.graph(kind)
            assert str(failed.value) == one_line(err.removeprefix("vesk-cli graph: "))
    # A second run of the same project gives the same results.
    assert calc_as_batch_program(p) == batch


# (file, x axis, y axis, workers)
MAPS = [
    ("Longwall_Gob_Over.VSK", ("interburden", 40, 120, 3), ("depth", 500, 900, 3), 2),
    ("RoomPillar_Retreat1_Gob_Over.VSK", ("entry-centers", 60, 80, 2), ("cmrr", 40, 70, 2), None),
]


@pytest.mark.parametrize("name,x,y,jobs", MAPS)
def test_design_map_equals_the_batch_program(name, x, y, jobs):
    path = project(name)
    axis = lambda a: "{}={}:{}:{}".format(*a)
    m = vesk.open(path).map(x=x, y=y, jobs=jobs)
    batch = cli_json("map", path, "--x", axis(x), "--y", axis(y), "--json")
    assert m.to_dict() == batch
    assert [c.to_dict() for c in m] == batch["cells"]
    assert [(c.status, c.inputs) for c in m] == \
        [("ok", {x[0].replace("-", "_"): c["x"], y[0]: c["y"]}) for c in batch["cells"]]
    # The grid holds the cells' values row by row: ny rows of nx.
    key = "KavoSFMS" if "KavoSFMS" in batch["cells"][0] else "OndarSFMS"
    grid = [list(row) for row in m.grid(key)]
    assert grid == [[c[key][0] for c in batch["cells"][j * x[3]:(j + 1) * x[3]]] for j in range(y[3])]
    # Axes the map cannot take raise the batch program's message.
    bad = (x[0], x[1], x[2], 0)
    code, _, err = cli("map", path, "--x", axis(bad), "--y", axis(y), "--json")
    assert code == 2
    with pytest.raises(vesk.InputError) as refused:
        vesk.open(path).map(x=bad, y=y)
    assert "vesk-cli map: " + str(refused.value) == err.splitlines()[0]


# (file, record, field, value, how the field reads back)
CHANGES = [
    ("Longwall_Gob_Over.VSK", "kavo", "DepthOfCover", 905.3, 905.3),
    ("Longwall_Gob_Over_Metric.VSK", "kavo", "EntryCenters", [24.3, 30.1], (24.3, 30.1)),
    ("Longwall_Remnant_Under.VSK", "vesk", "InterburdenThickness", 45, 45.0),
    ("RoomPillar_Retreat1_Gob_Over.VSK", "ondar", "DepthOfCover", 812.123456789, 812.123456789),
    ("RoomPillar_Retreat2_Remnant_Under.VSK", "ondar", "LoadingCondition", 1, 1),
]


@pytest.mark.parametrize("name,record,field,value,reads", CHANGES)
def test_changed_input_equals_the_batch_program_on_the_saved_file(tmp_path, name, record, field, value, reads):
    p = vesk.open(project(name))
    before = p.calc().to_dict()
    setattr(getattr(p, record), field, value)
    assert getattr(getattr(p, record), field) == reads
    saved = str(tmp_path / name)
    p.save(saved)
    after = p.calc().to_dict()
    assert after == cli_json("calc", saved, "--json")
    assert after["Pages"][1:] != before["Pages"][1:]
    assert vesk.open(saved).echo() == p.echo()


# (file, record, field, value, the dialog's message in one line, the range it names)
REFUSALS = [
    ("Longwall_Gob_Over.VSK", "kavo", "EntryHeight", 0, "Invalid entry height", None),
    ("Longwall_Gob_Over.VSK", "kavo", "AbutmentAngle", 95,
     "Abutment Angle (deg): Value '95' is outside input range; Valid range is: 0-90", "0-90"),
    # The fault lies in another box: half the panel is no longer wider than an entry.
    ("Longwall_Gob_Over.VSK", "kavo", "PanelWidth", 30,
     "Invalid entry width. Should be less that 1/2 of panel width", None),
    ("Longwall_Gob_Over.VSK", "kavo", "EntryCenters", [100, 10], "Entry spacing should be more than Entry Width",
     None),
    ("Longwall_Gob_Over.VSK", "vesk", "ActiveSeamCMRR", 20, "Invalid CMRR. CMRR should be between 20 and 100", None),
    ("Longwall_Gob_Over.VSK", "vesk", "ActiveMiningMode", 2, "ActiveMiningMode must be a whole number from 0 to 1",
     None),
    ("RoomPillar_Retreat1_Gob_Over.VSK", "ondar", "CrosscutAngle", 20,
     "Value '20' is outside input range; Valid range is: 30-90", "30-90"),
    ("RoomPillar_Retreat1_Gob_Over.VSK", "ondar", "EntryWidth", float("nan"), "EntryWidth takes a finite number",
     None),
    ("Longwall_Gob_Over.VSK", "vesk", "InterburdenThickness", float("inf"),
     "InterburdenThickness takes a finite number", None),
    # The stress model's own ranges, as the geometry and room-and-pillar dialogs check them.
    ("Longwall_Gob_Over.VSK", "vesk", "InterburdenThickness", 20000,
     "Interburden Thickness: Value '20000' is outside the range the stress model can compute with; "
     "Valid range is: more than 0 to 5000 ft", "more than 0 to 5000 ft"),
    ("Longwall_Gob_Over.VSK", "vesk", "SeamThickness", 0.1,
     "Seam Thickness: Value '0.1' is outside the range the stress model can compute with; "
     "Valid range is: 0.3 to 30 ft", "0.3 to 30 ft"),
    ("RoomPillar_Retreat1_Gob_Over.VSK", "ondar", "DepthOfCover", 6000,
     "Depth of Cover: Value '6000' is outside the range the stress model can compute with; "
     "Valid range is: more than 0 to 5000 ft", "more than 0 to 5000 ft"),
]


@pytest.mark.parametrize("name,record,field,value,message,valid_range", REFUSALS)
def test_refused_value_raises_the_dialog_message_and_is_not_stored(name, record, field, value, message,
                                                                    valid_range):
    p = vesk.open(project(name))
    params = getattr(p, record)
    kept = params.to_dict()
    with pytest.raises(vesk.InputError) as refused:
        setattr(params, field, value)
    assert str(refused.value) == message
    # The panel width is checked against the entry width, whose box the dialog names.
    assert refused.value.field == {"PanelWidth": "EntryWidth"}.get(field, field)
    assert refused.value.valid_range == valid_range
    if not isinstance(value, list) and value == value:
        assert refused.value.value == value
    assert params.to_dict() == kept


def test_bad_file_raises_the_batch_program_message(tmp_path):
    wrong_tag = tmp_path / "wrong_tag.VSK"
    wrong_tag.write_bytes(Path(project("Longwall_Gob_Over.VSK")).read_bytes().replace(b"Vesk_103", b"VESK_103", 1))
    short = tmp_path / "short.VSK"
    short.write_bytes(b"\r\n".join(Path(project("Longwall_Gob_Over.VSK")).read_bytes().split(b"\r\n")[:12]))
    for bad in (wrong_tag, short, tmp_path / "missing.VSK"):
        code, _, err = cli("calc", str(bad))
        assert code == 1
        with pytest.raises(vesk.ProjectError) as failed:
            vesk.open(bad)
        assert str(failed.value) == one_line(err.removeprefix("vesk-cli calc: "))


@pytest.mark.parametrize("name", ["Longwall_Gob_Over.VSK", "metric_both_methods.VSK"])
def test_converted_and_saved_file_equals_the_batch_conversion(tmp_path, name):
    p = vesk.open(project(name))
    to = "english" if p.units == "metric" else "metric"
    p.convert(to)
    assert p.units == to
    p.save(str(tmp_path / "module.VSK"))
    cli("convert", project(name), "--to", to, "-o", str(tmp_path / "batch.VSK"))
    assert (tmp_path / "module.VSK").read_bytes() == (tmp_path / "batch.VSK").read_bytes()


def test_four_threads_calculate_four_projects_as_one_after_another():
    names = ["Longwall_Gob_Over.VSK", "RoomPillar_Retreat1_Gob_Over.VSK",
             "Longwall_Gob_Over_Metric.VSK", "RoomPillar_Retreat2_Remnant_Under.VSK"]
    projects = [vesk.open(project(n)) for n in names]
    one_after_another = [p.calc() for p in projects]
    at_once = [None] * len(projects)
    start = threading.Barrier(len(projects))

    def run(i):
        start.wait()
        at_once[i] = projects[i].calc()

    threads = [threading.Thread(target=run, args=(i,)) for i in range(len(projects))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert at_once == one_after_another


_FORKED = {}


def _calc_at_depth(depth):
    p = _FORKED["project"]
    p.kavo.DepthOfCover = depth
    r = p.calc().to_dict()
    return r["Verdict"], r["KavoSFMS"]


def test_forked_workers_calculate_as_the_parent_and_leave_it_working():
    """Workers forked from a process with an open project (multiprocessing's
    fork start method) calculate in scratch folders of their own: the results
    equal the sequential ones, and the workers' exits leave the parent's
    folder alone."""
    import multiprocessing

    p = vesk.open(project("Longwall_Gob_Over.VSK"))
    depths = [500, 600, 700, 800, 900, 1000, 1100, 1200]
    sequential = []
    for depth in depths:
        p.kavo.DepthOfCover = depth
        r = p.calc().to_dict()
        sequential.append((r["Verdict"], r["KavoSFMS"]))
    _FORKED["project"] = p
    try:
        with multiprocessing.get_context("fork").Pool(4, maxtasksperchild=1) as pool:
            forked = pool.map(_calc_at_depth, depths * 2, chunksize=1)
    finally:
        _FORKED.clear()
    assert forked == sequential * 2
    p.kavo.DepthOfCover = depths[-1]
    assert p.calc().to_dict()["KavoSFMS"] == sequential[-1][1]
    assert p.map(x=("depth", 600, 700, 2), y=("interburden", 40, 60, 2), jobs=2).cell(0, 0).status == "ok"


def test_depth_study_example_reports_each_depth(tmp_path):
    results = tmp_path / "results.csv"
    path = project("Longwall_Gob_Over.VSK")
    subprocess.run([sys.executable, str(EXAMPLES / "python" / "depth_study.py"), path,
                    str(EXAMPLES / "python" / "depths.csv"), str(results)], check=True)
    with open(results, newline="") as f:
        rows = {float(row["DepthOfCover"]): row for row in csv.DictReader(f)}
    # The file's own depth gives the file's own results; a depth of 0 the dialog's refusal.
    batch = cli_json("calc", path, "--json")
    cases = ["development", "headgate", "bleeder", "tailgate", "isolated"]
    assert [float(rows[750][f"SF {case}"]) for case in cases] == batch["KavoSFMS"]
    assert rows[750]["Tailgate"] == batch["Verdict"]["Tailgate"]
    assert rows[0]["Note"] == "Invalid depth of cover"
    assert len(rows) == 7


def test_installed_module_finds_its_solver_library_from_a_moved_prefix(tmp_path):
    prefix = tmp_path / "prefix"
    subprocess.run([os.environ["VESK_CMAKE"], "--install", os.environ["VESK_BINARY_DIR"], "--prefix", str(prefix)],
                   check=True, capture_output=True)
    moved = tmp_path / "moved"
    prefix.rename(moved)
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "LD_LIBRARY_PATH")}
    env["PYTHONPATH"] = str(moved / os.environ["VESK_PYTHON_INSTALL_DIR"])
    path = str(moved / "share/vesk/examples/Longwall_Gob_Over.VSK")
    script = "import json, sys, vesk; print(vesk.__file__); print(json.dumps(vesk.open(sys.argv[1]).calc().to_dict()))"
    run = subprocess.run([sys.executable, "-c", script, path], env=env, capture_output=True, text=True, check=True)
    module, results = run.stdout.splitlines()
    assert module.startswith(str(moved))
    assert json.loads(results) == cli_json("calc", path, "--json")
