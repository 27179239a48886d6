"""Project.risk against `vesk-cli risk` on the same files."""
import json
import os
import subprocess
import sys
from pathlib import Path

import pytest

import vesk

SOURCE = Path(os.environ["VESK_SOURCE_DIR"])
CLI = os.environ["VESK_CLI"]
EXAMPLES = SOURCE / "examples"


def batch(*args):
    run = subprocess.run([CLI, "risk", *args], capture_output=True, check=False)
    return run.returncode, run.stdout.decode(errors="replace"), run.stderr.decode(errors="replace")


@pytest.mark.parametrize("name,vary,lhs", [
    ("Longwall_Gob_Over.VSK", {"depth": ("normal", 750, 80), "interburden": ("lognormal", 60, 10)}, True),
    ("RoomPillar_Retreat1_Gob_Over.VSK", {"cmrr": ("triangular", 40, 50, 65)}, False),
])
def test_study_equals_the_batch_program(name, vary, lhs):
    path = str(EXAMPLES / name)
    args = [path, "--samples", "4", "--seed", "5", "--json"] + (["--lhs"] if lhs else [])
    for input_name, (kind, *numbers) in vary.items():
        args += ["--vary", input_name + "=" + ":".join([kind] + [str(n) for n in numbers])]
    code, out, err = batch(*args)
    assert code == 0, err
    seen = []
    result = vesk.open(path).risk(vary, samples=4, seed=5, lhs=lhs, jobs=2,
                                  progress=lambda done, total: seen.append((done, total)))
    raw = json.loads(out)
    assert result.to_dict() == raw
    # The typed values name stages as a Result does and inputs as evaluate() does.
    for stage, conditions in raw["probabilities"].items():
        assert result.probabilities[stage.lower()]["RED"] == tuple(conditions["RED"][k] for k in ("p", "low", "high"))
        assert result.stability_factor[stage.lower()].mean == raw["stability_factor"][stage]["mean"]
    assert [(s.index, s.status, s.inputs) for s in result.samples] == \
        [(s["index"], s["status"], {n.replace("-", "_"): s[n] for n in vary}) for s in raw["samples"]]
    assert set(result.sensitivity) == set(result.tornado) == {n.replace("-", "_") for n in vary}
    frame = result.to_frame()
    assert list(frame["index"]) == [0, 1, 2, 3] and list(frame.columns[1:1 + len(vary)]) == list(result.sensitivity)
    assert all(total == 4 + 2 * len(vary) for _, total in seen)


def test_bad_distributions_raise_the_batch_programs_reason():
    p = vesk.open(str(EXAMPLES / "Longwall_Gob_Over.VSK"))
    for vary, message in [({"width": ("normal", 1, 1)}, "unknown input 'width'"),
                          ({"depth": ("normal", 700, 0)}, "standard deviation must be more than 0"),
                          ({"depth": ("uniform", 6000, 7000)}, "the model refuses every value")]:
        with pytest.raises(ValueError, match=message):
            p.risk(vary, samples=10)


def test_risk_example_prints_the_chance_of_red(tmp_path):
    run = subprocess.run([sys.executable, str(EXAMPLES / "python" / "risk_study.py"),
                          str(EXAMPLES / "Longwall_Gob_Over.VSK"), "20"],
                         capture_output=True, check=True, text=True)
    assert "tailgate" in run.stdout and "RED" in run.stdout
