#!/bin/bash
# Builds Zugpost in Release with the benchmarks (installing what is missing) and prints one
# table: the start-up and window goals with their quartiles, then the logic and chess timings.
# Not part of the tests. STARTUP_RUNS (default 41) sets the launches of each program; the
# exit status is 1 when a goal is missed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${STARTUP_RUNS:-41}
BUILD_DIR=$root/build-bench BUILD_TYPE=Release \
    CMAKE_EXTRA_ARGS="-DZUGPOST_BENCH=ON -DZUGPOST_WITH_TESTS=OFF" \
    bash "$root/scripts/setup.sh" >/dev/null
bin=$root/build-bench

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"

run_logged() { # log file, command...
    local log=$1
    shift
    if ! "$@" >"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
}

run_logged "$work/logic.log" "$bin/bench/zugpost_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/logic.json" --benchmark_out_format=json
# Open and Take back through the real window on the offscreen platform, held on one CPU: moved
# between CPUs by the scheduler, a run here took 5.5 ms instead of 3.3.
cpu=$(python3 -c 'import os; print(min(os.sched_getaffinity(0)))')
run_logged "$work/window.log" env -u DISPLAY QT_QPA_PLATFORMTHEME= \
    taskset -c "$cpu" "$bin/bench/window_bench" 31 300
grep -E '^(open|takeback)' "$work/window.log" >"$work/window.tsv"

# Start-up under a private X server, with a scratch home so no user settings are read.
mkdir -p "$work/home" "$work/run" "$work/xdg"
chmod 700 "$work/xdg"
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
# Xvfb writes its display number once it accepts connections.
read -r -t 20 display <"$work/display" || {
    echo "Xvfb did not start" >&2
    exit 1
}
cd "$work/run"
"$bin/bench/window_bench" --write-game "$work/run/long.zgp" 300 >/dev/null 2>&1
probe() { # samples file, then the probe's programs
    local samples=$1
    shift
    run_logged "$work/probe.log" env DISPLAY=":$display" HOME="$work/home" \
        XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/xdg" QT_QPA_PLATFORM=xcb \
        QT_QPA_PLATFORMTHEME= "$bin/bench/startup_probe" --samples "$samples" "$runs" "$@"
}
probe "$work/startup.tsv" "Zugpost 2.1" "$bin/zugpost" -- \
    "Bare Qt window" "$bin/bench/bare_window" %W %H
probe "$work/game.tsv" "Zugpost (long.zgp)" "$bin/zugpost" "$work/run/long.zgp" -- \
    "Zugpost 2.1" "$bin/zugpost"

echo "Release build; start-up: $runs launches of each program, taken in turn under Xvfb; Open and"
echo "Take back: 31 runs through the real window, held on CPU $cpu"
python3 "$root/bench/print_table.py" "$work/logic.json" "$work/startup.tsv" "$work/game.tsv" \
    "$work/window.tsv"
