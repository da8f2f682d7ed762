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

source "$(dirname "${BASH_SOURCE[0]}")/x_driver.sh"
wid=$(find_window '^Zugpost 2\.1$') || fail "main window did not appear"
# Mail delivery is loaded at the first send: starting maps none of its libraries.
if grep -m1 -E 'libQt6Network|qt6keychain|zugpost-delivery' "/proc/$app_pid/maps"; then
    fail "start-up loaded mail delivery"
fi
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The client area (409 pixels high at 96 dpi) lies below the menu bar and above the status bar
# (40 pixels, two lines).
client_x=$X
client_y=$((Y + HEIGHT - 409 - 40))
click() { xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) click 1; }
drag() {
    xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) mousedown 1
    xdotool mousemove --sync $((client_x + $3)) $((client_y + $4))
    sleep 0.2
    xdotool mousemove --sync $((client_x + $3 + 1)) $((client_y + $4 + 1)) mouseup 1
}

# Drag the pawn from e2 to e4 (the squares are 32 pixels apart from a8 at 80, 108).
drag 224 316 224 252
sleep 0.3

# With the Help window over c6, Black's knight let go there is let go over that window: no move.
menu h c
help=$(find_window '^Zugpost Help$') || fail "the Help window did not appear"
xdotool windowmove --sync "$help" $((client_x + 100)) $((client_y + 150))
drag 128 124 160 188
sleep 0.3
xdotool windowfocus --sync "$help"
xdotool key Escape
sleep 0.3

# Turn the board with the switch button (16, 204, 25 x 49): this marks the game as changed.
click 28 228
sleep 0.3

# File > Exit: the changed game brings the exit question; Yes saves it under a new name, after
# the untitled game has been given the title proposed for it.
menu f x
box=$(find_window '^Zugpost$') || fail "the exit question did not appear"
xdotool windowfocus --sync "$box"
xdotool key alt+y
sleep 0.3
asked=$(find_window '^Zugpost$') || fail "the title was not asked for"
xdotool windowfocus --sync "$asked"
xdotool key Return
dialog=$(find_window '^Save') || fail "the Save As dialog did not appear"
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool type --delay 20 smoke
xdotool key Return

for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program did not end"; fi
wait "$app_pid" || fail "the program ended with an error"
app_pid=

# The saved game, in the games folder, holds the pawn's move as the drag made it.
saved=$HOME/Documents/Zugpost/smoke.zgp
[ -f "$saved" ] || fail "no game file was saved"
grep -qF '52,36,"P","","False","e4"' "$saved" || fail "the saved game lacks e2-e4: $(cat "$saved")"
sed -n 4p "$saved" | grep -qx $'1\r' || fail "the saved game should hold one move row"
if grep -q c6 "$saved"; then fail "a release over the Help window made a move: $(cat "$saved")"; fi
echo "smoke test passed"
