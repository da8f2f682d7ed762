#!/bin/bash
# Takes a picture of every window and dialog of Zugpost in one language, at scale 1 and 1.5, on
# a virtual X display, to look at for cut or overlapping text: the main window and its menus,
# Time Control, Mail Setup, Mail Options, the note, the password, a failed send, Games, Save As
# with its title, the save question, Help and About. Menus are opened by position
# (Alt, arrows), so that it runs in any language.
# Usage: scripts/window_screenshots.sh LANGUAGE [BUILD_DIR] [OUT_DIR]
# (default build and /tmp/zugpost-screens-LANGUAGE); needs Xvfb, xdotool, ImageMagick.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
language=${1:?usage: window_screenshots.sh LANGUAGE [BUILD_DIR] [OUT_DIR]}
program=$(realpath "${2:-$root/build}")/zugpost
out=${3:-/tmp/zugpost-screens-$language}
work=$(mktemp -d)
pids=()
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    import -window root "$out/failure.png" 2>/dev/null && echo "screen: $out/failure.png" >&2
    exit 1
}

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/xdg
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LANGUAGE=$language LC_ALL=C.UTF-8
# No desktop keyring: the password is asked for and kept in memory.
unset DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME" "$XDG_CONFIG_HOME/zugpost" "$work/run" "$out"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
cd "$work/run"

source "$root/tests/e2e/x_driver.sh"
start_display 1920x1280

# The window that opened last: a visible one with a name, neither the main window nor one taken
# before (the display has no window manager to say which is active).
taken=
next_window() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
            [ "$id" != "$wid" ] && [[ " $taken " != *" $id "* ]] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
# shot NAME: the window that opened last.
shot() {
    local id
    id=$(next_window) || fail "$1 did not open"
    taken="$taken $id"
    sleep 0.4
    import -window "$id" "$out/$1-$scale.png"
    # A click into its corner gives it the keyboard, as a window manager would.
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove $((X + 2)) $((Y + 2)) click 1
    sleep 0.3
}
# The keyboard to the main window: without a window manager it goes where the pointer is.
focus_main() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xdotool mousemove $((X + WIDTH - 3)) $((Y + HEIGHT - 3))
    xdotool windowfocus --sync "$wid"
    sleep 0.2
}
# keys KEY...: pressed in the main window.
keys() {
    focus_main
    xdotool key "$@"
}
# grab NAME: the main window with what stands over it (an open menu).
grab() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    import -window root -crop $((WIDTH + 200))x$((HEIGHT + 100))+$X+$((Y - 30)) \
        "$out/$1-$scale.png"
}
# pick MENU ITEM: the item of the menu bar's MENU-th menu, counted from 0, skipping separators.
pick() {
    focus_main
    xdotool key alt
    sleep 0.2
    for _ in $(seq "$1"); do xdotool key Right; done
    xdotool key Down
    for _ in $(seq "$2"); do xdotool key Down; done
    sleep 0.3
}
type_moves() {
    focus_main
    xdotool key ctrl+m
    for move in "$@"; do
        xdotool type --delay 10 "$move"
        xdotool key Return
    done
}

for scale in 1 1.5; do
    export QT_SCALE_FACTOR=$scale
    printf '[mail]\ntxtUserName=Anna\ntxtUserAddress=anna@example.org\ntxtServer=127.0.0.1:1\n%s\n' \
        'txtLogin=anna' >"$XDG_CONFIG_HOME/zugpost/zugpost.ini"
    "$program" &
    app_pid=$!
    taken=
    wid=$(find_window '^Zugpost 2\.1$') || fail "the main window did not appear"
    # A move refused, so that the status bar says why.
    type_moves e4 d5 exd5 c6 dxc6 Nf6 cxb7 Nbd7 bxa8=Q Ke7
    sleep 0.3
    grab main-window
    for menu in 0 1 2 3 4; do
        pick "$menu" 0
        grab "menu-$menu"
        xdotool key Escape Escape
    done
    pick 3 2 && xdotool key Right && sleep 0.3 && grab menu-board && xdotool key Escape Escape Escape
    # Game: Time Control is its last entry, one up from the first.
    pick 2 0 && xdotool key Up Return && shot time-control && xdotool key Escape

    # File: New, Open, Save, Save As, Games, Import, Export, Mail Setup, Mail Send, Check Mail.
    pick 0 7 && xdotool key Return && shot mail-setup && xdotool key Escape
    keys ctrl+o && shot mail-options && xdotool key Escape
    keys ctrl+g && shot games && xdotool key Escape
    keys ctrl+n && shot save-question && xdotool key Escape
    keys ctrl+shift+s && shot title && xdotool key Return && shot save-as &&
        xdotool key Escape
    # The first send: Mail Options with its reason, the title, the note, the password, the
    # failure.
    pick 0 8 && xdotool key Return && shot first-send
    xdotool key Tab # from the way to send to its recipient
    xdotool type --delay 10 "peter@example.org"
    xdotool key Return && shot title-asked && xdotool key Return
    shot note && xdotool key ctrl+Return
    shot password && xdotool type --delay 10 "secret" && xdotool key Return
    shot send-failed && xdotool key Escape
    keys F1 && shot help && xdotool key Escape
    pick 4 1 && xdotool key Return && shot about && xdotool key Escape

    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
done
echo "written to $out: $(cd "$out" && ls | tr '\n' ' ')"
