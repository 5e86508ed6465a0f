#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: a plain build, the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, the threaded tests
# under ThreadSanitizer, a bounded run of each fuzz target and a short run of each
# benchmark (to show they work, not to measure).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

source tools/deps.sh
install_missing_packages

configure() { # folder, extra cmake arguments...
  local dir=$1; shift
  mkdir -p "$dir"
  # The log stays inside the build folder, out of the source tree.
  cmake -S "$root" -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1 ||
    { cat "$dir/configure.log"; return 1; }
}

step() { printf '\n== %s\n' "$*"; }

step "plain build"
configure build
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

step "benchmarks (smoke run)"
if [ -s build/benchmarks.txt ]; then
  while read -r bench; do
    [ -n "$bench" ] || continue
    # A benchmark that hangs or reports an error fails the run.
    out=$(timeout 600 "$bench" --benchmark_min_time=0.01 2>&1) &&
      ! grep -q "ERROR OCCURRED" <<<"$out" ||
      { tail -n 20 <<<"$out"; echo "benchmark failed: $bench"; exit 1; }
    echo "ran $(basename "$bench")"
  done <build/benchmarks.txt
fi

step "AddressSanitizer and UndefinedBehaviorSanitizer"
configure build-asan -DJUNQI_SANITIZE=address,undefined -DJUNQI_BENCH=OFF
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")

step "ThreadSanitizer (threaded tests)"
configure build-tsan -DJUNQI_SANITIZE=thread -DJUNQI_BENCH=OFF
cmake --build build-tsan -j "$jobs"
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --output-on-failure -j "$jobs" -L threaded --no-tests=ignore)

if [ -d tests/fuzz ]; then
  step "fuzz targets (bounded)"
  configure build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DJUNQI_FUZZ=ON -DJUNQI_BENCH=OFF -DJUNQI_SANITIZE=address,undefined
  cmake --build build-fuzz -j "$jobs"
  # Several targets at once, each for a bounded time from its seeds and what
  # earlier runs found; a single input that runs past the time-out is a
  # finding too.
  fuzz_seconds=90
  fuzz_parallel=4
  fuzz_one() { # target; writes its log, answers its status
    local name corpus
    name=$(basename "$1")
    corpus="tests/fuzz/corpus/$name"
    mkdir -p "build-fuzz/corpus/$name"
    "$1" -max_total_time="$fuzz_seconds" -timeout=60 -print_final_stats=0 \
      -artifact_prefix="build-fuzz/$name-" \
      "build-fuzz/corpus/$name" $( [ -d "$corpus" ] && echo "$corpus" ) \
      >"build-fuzz/$name.log" 2>&1
  }
  fuzz_report() { # target, status
    local name log
    name=$(basename "$1")
    log="build-fuzz/$name.log"
    if [ "$2" -ne 0 ]; then
      tail -n 40 "$log"
      echo "finding in $name: full output in $log"
      return 1
    fi
    echo "fuzzed $name for $fuzz_seconds s without a finding" \
      "($(grep -o 'cov: [0-9]*' "$log" | tail -n 1 || true) edges; output in $log)"
  }
  declare -A fuzz_pids=()
  fuzz_failed=0
  fuzz_reap() { # waits for one target to end and reports it
    local pid status=0 target
    wait -n -p pid "${!fuzz_pids[@]}" || status=$?
    target=${fuzz_pids[$pid]}
    unset "fuzz_pids[$pid]"
    fuzz_report "$target" "$status" || fuzz_failed=1
  }
  for target in build-fuzz/tests/fuzz/fuzz_*; do
    [ -x "$target" ] && [ "$(basename "$target")" != fuzz_seed_writer ] || continue
    while [ "${#fuzz_pids[@]}" -ge "$fuzz_parallel" ]; do fuzz_reap; done
    fuzz_one "$target" &
    fuzz_pids[$!]=$target
  done
  while [ "${#fuzz_pids[@]}" -gt 0 ]; do fuzz_reap; done
  [ "$fuzz_failed" -eq 0 ] || exit 1
fi

step "all tests passed"
