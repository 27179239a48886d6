#!/usr/bin/env bash
# Builds and runs one libFuzzer target of Vesk.
#
#   fuzz/run.sh --list             names of the targets
#   fuzz/run.sh TARGET SECONDS     fuzz TARGET for SECONDS (one process)
#
# The targets are built with clang (installed when missing), AddressSanitizer
# and UndefinedBehaviorSanitizer into fuzz/build. The growing corpus lives in
# fuzz/work/TARGET/corpus, seeded from fuzz/corpus/TARGET (and, for the
# project file, the example projects); findings (crash-*, leak-*, timeout-*,
# oom-*) go to fuzz/work/TARGET/findings. A finding makes the script exit
# non-zero.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
targets=(project_file settings_file solver_input)

usage() {
  echo "usage: fuzz/run.sh --list | TARGET SECONDS" >&2
  exit 2
}

if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${targets[@]}"
  exit 0
fi
[ $# -eq 2 ] || usage
target="$1"
seconds="$2"
[[ " ${targets[*]} " == *" $target "* ]] || { echo "unknown target: $target" >&2; usage; }
[[ "$seconds" =~ ^[0-9]+$ ]] || usage

# clang with libFuzzer and the sanitizer runtimes.
fuzzer_runtime_present() {
  command -v clang++ >/dev/null &&
    [ -n "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null | grep /)" ] &&
    [ -f "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)" ]
}
if ! fuzzer_runtime_present; then
  bash "$root/tools/install-deps.sh"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang libclang-rt-dev 2>/dev/null ||
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang "libclang-rt-$(clang --version |
      sed -n 's/.*clang version \([0-9]*\).*/\1/p')-dev"
fi

build="$here/build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    -DVESK_FUZZ=ON -DVESK_BUILD_GUI=OFF -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build" --target "fuzz_$target" -j"${VESK_FUZZ_JOBS:-2}"

work="$here/work/$target"
mkdir -p "$work/corpus" "$work/findings" "$work/scratch"
cp -n "$here/corpus/$target"/* "$work/corpus/" 2>/dev/null || true
if [ "$target" = project_file ]; then
  cp -n "$root"/examples/*.VSK "$work/corpus/" 2>/dev/null || true
fi

# The solver target writes its model files under the scratch folder; its
# temporary folders go to a folder of this run, removed however the run ends
# (a finding aborts the fuzzer before its own cleanup).
cd "$work/scratch"
TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/vesk-fuzz-run-XXXXXX")"
export TMPDIR
trap 'rm -rf -- "$TMPDIR"' EXIT
started="$work/scratch/.started"
touch "$started"
set +e
ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}" UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}" \
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
  -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus"
status=$?
set -e
if [ $status -ne 0 ] || [ -n "$(find "$work/findings" -type f -newer "$started")" ]; then
  echo "fuzz/run.sh: $target found a problem; see $work/findings" >&2
  exit 1
fi
echo "fuzz/run.sh: $target ran ${seconds}s without a finding"
