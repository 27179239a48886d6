"""What the Python tests share: the projects and the batch program."""
import json
import os
import subprocess
from pathlib import Path

SOURCE = Path(os.environ["VESK_SOURCE_DIR"])
CLI = os.environ["VESK_CLI"]
EXAMPLES = SOURCE / "examples"
DATA = SOURCE / "tests" / "data"


def project(name):
    folder = DATA if (DATA / name).exists() else EXAMPLES
    return str((folder / name).resolve())


def cli(*args):
    run = subprocess.run([CLI, *args], capture_output=True, check=False)
    return run.returncode, run.stdout.decode(errors="replace"), run.stderr.decode(errors="replace")


def cli_json(*args):
    code, out, err = cli(*args)
    assert code == 0, err
    return json.loads(out)


def one_line(message):
    """A batch program message as the module raises it: one line, parts joined by "; "."""
    return "; ".join(message.rstrip("\r\n").replace("\r\n", "\n").split("\n"))
