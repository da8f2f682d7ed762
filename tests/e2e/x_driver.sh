# What the tests that drive the program on an X display with xdotool share; source it after
# defining fail(), $work and $pids. The main window's id is in $wid.

# An X display of its own (default 1024x768), ended with the test: its server's id goes into
# $pids.
start_display() { # [WIDTHxHEIGHT]
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=:$(head -1 "$work/display")
    export QT_QPA_PLATFORM=xcb
}

# The first visible window whose name matches the pattern.
find_window() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1; }

# A message box of ours: titled "Zugpost" like a main window of a game without a file.
find_box() {
    local id
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name '^Zugpost$' 2>/dev/null); do
            [ "$id" != "$wid" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# menu MENU ITEM: picks an item of the main window's menu by their access keys.
menu() {
    xdotool windowfocus --sync "$wid"
    xdotool key --clearmodifiers "alt+$1"
    sleep 0.3
    xdotool key "$2"
}

# The main window and its board, at the default size.
main_window() { # sets wid, client_x, client_y for the window named $1
    wid=$(find_window "$1") || fail "the main window \"$1\" did not appear"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    # The client area (409 pixels high) lies between the menu bar and the status bar (40).
    client_x=$X
    client_y=$((Y + HEIGHT - 409 - 40))
}
# Squares are 32 pixels apart from a8 at 80, 108; from Black's side the board is turned.
square_x() { local k=$1; [ "$2" = black ] && k=$((63 - k)); echo $((client_x + 80 + 32 * (k % 8))); }
square_y() { local k=$1; [ "$2" = black ] && k=$((63 - k)); echo $((client_y + 108 + 32 * (k / 8))); }
drag() { # from-cell to-cell side
    xdotool mousemove --sync $(($(square_x "$1" "$3") + 16)) $(($(square_y "$1" "$3") + 16)) mousedown 1
    xdotool mousemove --sync $(($(square_x "$2" "$3") + 16)) $(($(square_y "$2" "$3") + 16))
    sleep 0.2
    xdotool mousemove --sync $(($(square_x "$2" "$3") + 17)) $(($(square_y "$2" "$3") + 17)) mouseup 1
    sleep 0.3
}
# The colour of an empty corner of a square, where the last move's tint shows.
corner() { # cell side
    import -window root -crop 1x1+$(($(square_x "$1" "$2") + 3))+$(($(square_y "$1" "$2") + 3)) \
        -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]*' | head -1
}
