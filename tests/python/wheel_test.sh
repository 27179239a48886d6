#!/usr/bin/env bash
# The wheel of the Python module as a user gets it: built with the standard
# front end, installed into a fresh virtual environment without any package
# index, then the example runs with it; mypy --strict (when installed) checks
# the examples against the wheel's stubs.
#   wheel_test.sh PYTHON WHEEL_SOURCES SOURCE_DIR WORK_DIR
set -euo pipefail
python=$1 wheel_src=$2 source=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
if ! "$python" -m build --wheel --no-isolation --outdir "$work/dist" "$wheel_src" >"$work/build.log" 2>&1; then
  cat "$work/build.log"
  exit 1
fi
"$python" -m venv "$work/venv"
unset PYTHONPATH
"$work/venv/bin/pip" install --no-index --quiet "$work"/dist/vesk-*.whl
cd "$work"
"$work/venv/bin/python" -c "import sys, vesk; assert vesk.__file__.startswith(sys.prefix), vesk.__file__"
"$work/venv/bin/python" "$source/examples/python/depth_study.py" "$source/examples/Longwall_Gob_Over.VSK" \
  "$source/examples/python/depths.csv" results.csv
grep -q '^750.0,YELLOW,RED,' results.csv || { cat results.csv; exit 1; }
if command -v mypy >/dev/null; then
  mypy --strict --no-incremental --python-executable "$work/venv/bin/python" "$source/examples/python/depth_study.py" \
    "$source/examples/python/risk_study.py"
else
  echo "mypy not installed: the stubs are not checked"
fi
