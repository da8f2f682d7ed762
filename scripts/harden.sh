#!/bin/bash
# The hardening steps of CI, after the plain suite: the whole test suite built with
# AddressSanitizer + UndefinedBehaviorSanitizer, then every libFuzzer target for a bounded time.
# Any sanitizer report, failed test or fuzzer finding fails the run.
# FUZZ_SECONDS (default 300) bounds each fuzz target; the targets run side by side.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fuzz_seconds=${FUZZ_SECONDS:-300}
jobs=$(nproc)

# Sanitizer build of the suite (setup.sh also installs whatever packages are missing).
BUILD_DIR=$root/build-asan BUILD_TYPE=Debug CMAKE_EXTRA_ARGS="-DZUGPOST_SANITIZE=ON" \
    bash "$root/scripts/setup.sh"
source "$root/tests/sanitizers/options.sh"
echo "== sanitizer suite"
ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$jobs" --timeout 300

# Fuzz targets: a clang build of their own.
echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUGPOST_FUZZ=ON -DZUGPOST_WITH_TESTS=OFF
cmake --build "$root/build-fuzz" --target zugpost_fuzzers --parallel "$jobs"

work=$root/build-fuzz/runs
rm -rf "$work"
mkdir -p "$work"
pids=()
names=()
for seeds in "$root"/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    fuzzer=$root/build-fuzz/fuzz/${name}_fuzzer
    [ -x "$fuzzer" ] || { echo "no fuzz target for corpus $name" >&2; exit 1; }
    mkdir -p "$work/$name/corpus"
    # The first directory collects new inputs, the committed seeds stay untouched. Paths are
    # absolute: the targets change into a scratch directory of their own.
    "$fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/$name/" \
        "$work/$name/corpus" "$seeds" >"$work/$name/log" 2>&1 &
    pids+=($!)
    names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name/log" | grep -o '[0-9]*$')
        echo "fuzz $name: clean, ${runs:-?} inputs in ${fuzz_seconds}s"
    else
        failed=1
        echo "fuzz $name: FINDING (log and input in $work/$name)" >&2
        tail -60 "$work/$name/log" >&2
    fi
done
exit $failed
