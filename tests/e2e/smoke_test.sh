#!/bin/bash
# Starts the built program on a virtual X display, drives it with real X input events and
# checks what it did. Usage: smoke_test.sh PATH-TO-ZUGPOST
set -euo pipefail

program=$1
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$work/run"
cd "$work/run"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$work/display")
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/xdg
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

"$program" &
app_pid=$!

find_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1; }
wid=$(find_window '^Zugpost 2\.1$') || fail "main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The client area (409 pixels high at 96 dpi) lies below the menu bar.
client_x=$X
client_y=$((Y + HEIGHT - 409))
click() { xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) click 1; }
drag() {
    xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) mousedown 1
    xdotool mousemove --sync $((client_x + $3)) $((client_y + $4))
    sleep 0.2
    xdotool mousemove --sync $((client_x + $3 + 1)) $((client_y + $4 + 1)) mouseup 1
}

# Turn the board with the switch button (16, 204, 25 x 49): this marks the game as changed.
click 28 228
sleep 0.3

# File > Exit: the changed game brings the exit question; No ends the program.
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
box=$(find_window '^Zugpost$') || fail "the exit question did not appear"
xdotool windowfocus --sync "$box"
xdotool key alt+n

for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program did not end"; fi
wait "$app_pid" || fail "the program ended with an error"
app_pid=
echo "smoke test passed"
