#!/bin/bash
# Builds Zugpost in Release with the benchmarks (installing what is missing) and prints the
# timings of the logic and the start-up figures, with their ratios. Not part of the tests.
# STARTUP_RUNS (default 15) sets the number of launches of each program.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${STARTUP_RUNS:-15}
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
echo

if ! "$bin/bench/zugpost_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/logic.json" --benchmark_out_format=json >"$work/logic.log" 2>&1; then
    cat "$work/logic.log" >&2
    exit 1
fi
python3 "$root/bench/print_logic.py" "$work/logic.json"
echo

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
env DISPLAY=":$display" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_RUNTIME_DIR="$work/xdg" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
    "$bin/bench/startup_probe" "$runs" "Zugpost 2.1" "$bin/zugpost" -- \
    "Bare Qt window" "$bin/bench/bare_window" %W %H
