#!/bin/bash
# Takes the README's pictures of the board: a middle game with a piece held from the keyboard,
# a check and a mate, each at the default size at scale 1, 1.5 and 2 and in a window of
# 1600 x 1200, on a virtual X display. Writes docs/screenshots/board-SITUATION-SETTING.png, and
# main-window.png, the window the AppStream data shows.
# Usage: scripts/screenshots.sh [BUILD_DIR] (default: build); needs Xvfb, xdotool, ImageMagick.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build}/zugpost
out=$root/docs/screenshots
work=$(mktemp -d)
pids=()
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/xdg
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=
mkdir -p "$HOME" "$XDG_CONFIG_HOME/zugpost" "$work/run" "$out"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
cd "$work/run"

source "$root/tests/e2e/x_driver.sh"
start_display 1920x1280

games=$HOME/Documents/Zugpost
# The games, played by typing their moves, each saved under its title on the way out.
play() { # title moves...
    local title=$1
    shift
    "$program" &
    app_pid=$!
    wid=$(find_window '^Zugpost 2\.1$') || fail "the main window did not appear"
    xdotool windowfocus --sync "$wid"
    sleep 0.3
    xdotool key ctrl+m
    for move in "$@"; do
        xdotool type --delay 10 "$move"
        xdotool key Return
    done
    menu f x
    box=$(find_box) || fail "the exit question did not appear"
    xdotool windowfocus --sync "$box"
    xdotool key alt+y
    asked=$(find_box) || fail "the title was not asked for"
    xdotool windowfocus --sync "$asked"
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 10 "$title"
    xdotool key Return
    dialog=$(find_window '^Save') || fail "the Save As dialog did not appear"
    xdotool windowfocus --sync "$dialog"
    sleep 0.3
    xdotool key Return
    wait "$app_pid" || fail "the program ended with an error"
    app_pid=
    [ -f "$games/$title.zgp" ] || fail "$title was not saved: $(find "$work" -name "*.zgp")"
}
play "Club game" e4 e5 Nf3 Nc6 Bc4 Bc5 c3 Nf6 d4 exd4 cxd4 Bb4+ Bd2 Bxd2+ Nbxd2 d5 exd5 \
    Nxd5 Qb3 Nce7 O-O O-O Rfe1 c6
play "Trap" e4 e5 Nf3 d6 Bc4 Bg4 Nc3 g6 Nxe5 Bxd1 Bxf7+
play "Trap sprung" e4 e5 Nf3 d6 Bc4 Bg4 Nc3 g6 Nxe5 Bxd1 Bxf7+ Ke7 Nd5
play "Friendly game" e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 d3 b5 Bb3 d6

# shoot NAME TITLE KEYS...: opens the game, gives the board the keyboard (Tab from the title)
# when keys follow, presses them and takes the window.
shoot() {
    local name=$1 title=$2
    shift 2
    "$program" "$games/$title.zgp" &
    app_pid=$!
    wid=$(find_window "^$title - Zugpost\$") || fail "$title did not open"
    xdotool windowfocus --sync "$wid"
    sleep 0.5
    if [ $# -gt 0 ]; then
        xdotool key Tab
        for key in "$@"; do xdotool key "$key"; done
    fi
    sleep 0.5
    import -window "$wid" "$out/$name.png"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}
settings() { # width height
    printf '[window]\nwidth=%s\nheight=%s\n' "$1" "$2" >"$XDG_CONFIG_HOME/zugpost/zugpost.ini"
}
for setting in 1x 1.5x 2x 1600x1200; do
    case $setting in
    1600x1200) export QT_SCALE_FACTOR=1 && settings 1600 1200 ;;
    *) export QT_SCALE_FACTOR=${setting%x} && settings 0 0 ;;
    esac
    # The queen on b3 held: from e2 up one and left three.
    shoot "board-held-$setting" "Club game" Up Left Left Left space
    # Black in check: its king on e8 held, six up from e2.
    shoot "board-check-$setting" "Trap" Up Up Up Up Up Up space
    shoot "board-mate-$setting" "Trap sprung"
done
export QT_SCALE_FACTOR=1 && settings 0 0
shoot main-window "Friendly game"
echo "written: $(cd "$out" && ls board-*.png main-window.png | tr '\n' ' ')"
