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
  for target in build-fuzz/tests/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    corpus="tests/fuzz/corpus/$(basename "$target")"
    mkdir -p "build-fuzz/corpus/$(basename "$target")"
    log="build-fuzz/$(basename "$target").log"
    if ! "$target" -max_total_time=60 -print_final_stats=0 \
      "build-fuzz/corpus/$(basename "$target")" $( [ -d "$corpus" ] && echo "$corpus" ) \
      >"$log" 2>&1; then
      tail -n 40 "$log"
      echo "finding in $(basename "$target"): full output in $log"
      exit 1
    fi
    echo "fuzzed $(basename "$target") for 60 s without a finding" \
      "($(grep -o 'cov: [0-9]*' "$log" | tail -n 1 || true) edges; output in $log)"
  done
fi

step "all tests passed"
