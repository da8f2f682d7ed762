#!/bin/bash
# Two players with homes of their own play three moves by Internet mail and never touch a mail
# program: each sends through a real SMTP server, the message is delivered into the other's
# inbox on a real IMAP server (dovecot), and the other, in Zugpost, presses only Check Mail (F5),
# Enter on the game in the Games window, the move, and Mail Send with the note's OK; the
# password is typed at the first check of each run.
# Usage: inbox_test.sh PATH-TO-ZUGPOST PATH-TO-SMTP-SERVER-SCRIPT PATH-TO-IMAP-SERVER-SCRIPT
set -euo pipefail

program=$(realpath "$1")
smtp_script=$2
imap_script=$3
work=$(mktemp -d)
chmod 755 "$work" # dovecot's processes run as another user and read its configuration here
pids=()
cleanup() {
    # Dovecot still writes into its state folder while it goes down: the IMAP server is stopped
    # by closing its input, which takes dovecot down and waits for it, before the folder goes.
    if [ -n "${IMAP_PID:-}" ]; then
        local imap_pid=$IMAP_PID
        eval "exec ${IMAP[1]}>&-"
        for _ in $(seq 100); do kill -0 "$imap_pid" 2>/dev/null || break; sleep 0.1; done
    fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root /tmp/inbox_failure.png 2>/dev/null || true
    exit 1
}
value() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; } # READY line, name

# The SMTP server stores every message it accepts as plain-<n>.eml.
mkdir -p "$work/mail" "$work/imap"
coproc SMTP { exec /usr/bin/python3 "$smtp_script" --dir "$work/mail" --lifetime 110; }
pids+=("$SMTP_PID")
read -r -t 30 ready <&"${SMTP[0]}" || fail "the SMTP server did not start"
smtp_port=$(value "$ready" plain)
coproc IMAP { exec /usr/bin/python3 "$imap_script" --dir "$work/imap" --lifetime 110; }
pids+=("$IMAP_PID")
read -r -t 30 ready <&"${IMAP[0]}" || fail "the IMAP server did not start"
[[ $ready == READY* ]] || fail "the IMAP server said: $ready"
imap_port=$(value "$ready" imap)
mail_home=$(value "$ready" home)
mail_uid=$(value "$ready" uid)
mail_gid=$(value "$ready" gid)
password=$'s\xc3\xa9cret 1' # every login's password at the test server

source "$(dirname "${BASH_SOURCE[0]}")/x_driver.sh"
start_display

# A home of its own for each player: the account, the inbox at the test server, the games.
make_home() { # name address
    local home=$work/$1
    mkdir -p "$home/config/zugpost" "$home/games" "$home/run" "$home/xdg"
    chmod 700 "$home/xdg"
    cat >"$home/config/zugpost/zugpost.ini" <<EOF
[mail]
txtUserName=$1
txtUserAddress=$2
txtServer=127.0.0.1:$smtp_port
txtDomain=zugpost.test
[incoming]
method=imap
server=127.0.0.1:$imap_port
security=none
login=$1
[files]
gamesFolder=$home/games
EOF
    mkdir -p "$mail_home/$1/Maildir/tmp" "$mail_home/$1/Maildir/new" "$mail_home/$1/Maildir/cur"
    chown -R "$mail_uid:$mail_gid" "$mail_home/$1"
}
make_home anna anna@example.org
make_home peter peter@example.net

# What a mail server does with a message for a user: written into tmp, moved into new.
deliver() { # stored message, user
    local name
    name=$(date +%s).M$RANDOM.zugpost.test
    cp "$1" "$mail_home/$2/Maildir/tmp/$name"
    chown "$mail_uid:$mail_gid" "$mail_home/$2/Maildir/tmp/$name"
    mv "$mail_home/$2/Maildir/tmp/$name" "$mail_home/$2/Maildir/new/$name"
}

app_pid=
start_as() { # name [file]
    local home=$work/$1
    (cd "$home/run" && HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/xdg \
        DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent exec "$program" ${2:+"$2"}) &
    app_pid=$!
    pids+=("$app_pid")
}
tinted() { # from-cell to-cell side: both squares of the last move differ from the square of
    # their colour two files left of them
    [ "$(corner "$1" "$3")" != "$(corner $(($1 - 2)) "$3")" ] &&
        [ "$(corner "$2" "$3")" != "$(corner $(($2 - 2)) "$3")" ]
}
check_mail() { # the password (asked at a run's first check), then Enter on the news
    local attempt box
    # On a loaded display xdotool may lose a typed key before the prompt's field has the focus;
    # the refused login is then told in a box, and the next check asks for the password again.
    for attempt in 1 2 3; do
        xdotool windowfocus --sync "$wid"
        xdotool key F5
        if box=$(find_box); then
            xdotool windowfocus --sync "$box"
            sleep 0.3
            xdotool type --delay 40 "$password"
            xdotool key Return
        elif [ "$attempt" = 1 ]; then
            fail "no password prompt"
        fi
        games=$(timeout 20 xdotool search --sync --onlyvisible --name '^Games$' | head -1) || true
        [ -n "$games" ] && break
        [ "$attempt" = 3 ] && fail "the Games window did not open"
        if box=$(find_box); then
            xdotool windowfocus --sync "$box"
            xdotool key Return
            sleep 0.5
        fi
    done
    xdotool windowfocus --sync "$games"
    xdotool key Return
    sleep 0.5
}
send_mail() { # note, the message the server then stores
    xdotool windowfocus --sync "$wid"
    menu f e
    note=$(find_window '^Would You Like To Add Any Comments\?$') || fail "no note dialog"
    xdotool windowfocus --sync "$note"
    xdotool type --delay 20 "$1"
    xdotool key alt+o
    for _ in $(seq 100); do [ -f "$2" ] && break; sleep 0.1; done
    [ -f "$2" ] || fail "the server has no message $2"
    sleep 0.3
}
receive() { # name from-cell to-cell side: the player's copy starts, checks and opens the news
    start_as "$1"
    main_window '^Zugpost [0-9]'
    check_mail
    main_window '^Club game - Zugpost$'
    sleep 0.5
    tinted "$2" "$3" "$4" || fail "$1 does not see the move that came tinted"
}
quit() { # the games are saved with their sends: no question at the exit
    menu f x
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end (a question?)"
    wait "$app_pid" || fail "the program ended with an error"
}

# Anna's game, in her games folder; she opens it, plays 1. e4 and sends it to Peter.
printf '"zugpost file starts here:"\r\n"Club game"\r\n0\r\n0\r\n0,"peter@example.net","",0,"",1,1,1,0\r\n"zugpost file ends here:"\r\n' \
    >"$work/anna/games/Club game.zgp"
start_as anna "$work/anna/games/Club game.zgp"
main_window '^Club game - Zugpost$'
drag 52 36 white # e2-e4
send_mail "Your move, Peter." "$work/mail/plain-1.eml"
quit
deliver "$work/mail/plain-1.eml" peter

# Peter: Check Mail, Enter on the new game, 1... e5, Send.
receive peter 52 36 black
drag 12 28 black # e7-e5
send_mail "Thanks, Anna." "$work/mail/plain-2.eml"
grep -q '^To: anna@example.org' "$work/mail/plain-2.eml" || fail "Peter's reply is not to Anna"
quit
deliver "$work/mail/plain-2.eml" anna

# Anna: Check Mail, Enter on the new move, 2. Nf3, Send.
receive anna 12 28 white
drag 62 45 white # g1-f3
send_mail "Your move again." "$work/mail/plain-3.eml"
quit
deliver "$work/mail/plain-3.eml" peter

# Peter's check files Anna's move into his saved game.
receive peter 62 45 black
grep -qF '62,45,"N","","False","Nf3"' "$work/peter/games/Club game.zgp" ||
    fail "Peter's copy lacks Anna's second move: $(cat "$work/peter/games/Club game.zgp")"
grep -qF '12,28,"p","","False","e5"' "$work/anna/games/Club game.zgp" ||
    fail "Anna's copy lacks Peter's move"
quit
ls "$work/peter/games" | grep -qvx 'Club game.zgp' && fail "Peter has more than one game file"
echo "inbox test passed"
