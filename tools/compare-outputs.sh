#!/bin/bash
# Writes every batch output of the bundled examples and test projects, and the
# solver files of every solver run behind them, into a folder; two such folders
# (of two builds) must be identical:
#
#   tools/compare-outputs.sh BIN_DIR OUT_DIR      e.g. build/bin /tmp/after
#   diff -r /tmp/before /tmp/after
#
# BIN_DIR holds vesk-cli and libVeskJirn_v9.so. The solver files are caught by
# a stand-in library (tools/solver_capture.c) placed beside a copy of vesk-cli;
# the .in2/.out/.err/.dat/.vk1/.vk2 files of every run are kept as checksums,
# those of the plain calculations also as files.
set -euo pipefail
bin=$(cd "$1" && pwd)
out=$2
root=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$bin/vesk-cli" "$work/vesk-cli"
cp "$bin/libVeskJirn_v9.so" "$work/libVeskJirn_real.so"
cc -O1 -shared -fPIC -o "$work/libVeskJirn_v9.so" "$root/tools/solver_capture.c" -ldl
export VESK_CAPTURE_REAL="$work/libVeskJirn_real.so"
export LC_ALL=C

# run NAME ARGS...: stdout, stderr and exit code of one command into NAME.*,
# and the checksums of its solver runs into NAME.solver.
run() {
    local name=$1
    shift
    export VESK_CAPTURE_DIR="$work/capture"
    rm -rf "$VESK_CAPTURE_DIR"
    mkdir -p "$VESK_CAPTURE_DIR"
    local rc=0
    "$work/vesk-cli" "$@" >"$out/$name.stdout" 2>"$out/$name.stderr" || rc=$?
    echo "$rc" >"$out/$name.rc"
    (cd "$VESK_CAPTURE_DIR" && find . -type f | sort | xargs -r md5sum) >"$out/$name.solver"
}

projects=("$root"/examples/*.VSK "$root"/tests/data/*.VSK)
for project in "${projects[@]}"; do
    p=$(basename "$project" .VSK)
    run "$p.echo" echo "$project"
    run "$p.calc-json" calc "$project" --json
    mkdir -p "$out/$p.solver-files"
    cp "$work/capture"/* "$out/$p.solver-files/" 2>/dev/null || true
    run "$p.calc-report" calc "$project" --report
    for kind in 0 1 2 3 4 5 6 7; do
        run "$p.graph$kind" graph "$project" --kind "$kind" --json
    done
    run "$p.map-depth-interburden" map "$project" --x depth=300:1200:3 --y interburden=15:120:3 --jobs 1 --json
    run "$p.map-crosscut-height" map "$project" --x crosscut=60:140:2 --y height=5:9:2 --jobs 1 --json
    echo "$p done" >&2
done
