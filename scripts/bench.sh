#!/bin/bash
# Builds Zugpost in Release with the benchmarks (installing what is missing) and prints one
# table: every goal with the median of its runs, the 95 % interval of that median and met or
# MISSED, then what is measured without a goal and the logic and chess timings. Not part of
# the tests. Runs are taken in batches until each goal is decided (see bench/goals.py).
# Usage: scripts/bench.sh [SERIES...]   (all when none is named; see bench/goals.py, and
#        "logic" for the logic and chess timings)
# The exit status is 1 when a goal is missed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
started=$SECONDS
BUILD_DIR=$root/build-bench BUILD_TYPE=Release \
    CMAKE_EXTRA_ARGS="-DZUGPOST_BENCH=ON -DZUGPOST_WITH_TESTS=OFF" \
    bash "$root/scripts/setup.sh" >/dev/null
bin=$root/build-bench

# The scratch folder: settings, the games, mail and PGN files the runs open.
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
# Other work on the machine moves the timings from one run of this script to the next by more
# than their intervals, which only cover the noise within a run.
load() { cut -d' ' -f1 /proc/loadavg; }

logic=yes
if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx logic; then
    logic=
fi
if [ -n "$logic" ]; then
    if ! "$bin/bench/zugpost_bench" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_out="$work/logic.json" \
        --benchmark_out_format=json >"$work/logic.log" 2>&1; then
        cat "$work/logic.log" >&2
        exit 2
    fi
fi

# A private X server, and a scratch home so that no user settings are read.
mkdir -p "$work/home/.config" "$work/run" "$work/xdg"
chmod 700 "$work/xdg"
mkfifo "$work/display"
# Large enough for the window of 1600 x 1200 the board series makes.
Xvfb -displayfd 3 -screen 0 1920x1440x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
# Xvfb writes its display number once it accepts connections.
read -r -t 20 display <"$work/display" || {
    echo "Xvfb did not start" >&2
    exit 2
}
"$bin/bench/window_bench" --write-game "$work/run/long.zgp" 300 >/dev/null 2>&1
cpu=$(python3 -c 'import os; print(min(os.sched_getaffinity(0)))')

load_at_start=$(load)
echo "Release build; start-up under Xvfb, launches taken in turn; the window runs held on CPU $cpu"
status=0
python3 "$root/bench/goals.py" --bin "$bin" --display "$display" --cpu "$cpu" --work "$work" \
    ${logic:+--logic "$work/logic.json"} "$@" || status=$?
echo "Run time: $((SECONDS - started)) s; load average (1 min) at the start $load_at_start, at the end $(load)"
exit "$status"
