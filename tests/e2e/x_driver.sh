# What the tests that drive the program on an X display with xdotool share; source it. The main
# window's id is in $wid.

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
