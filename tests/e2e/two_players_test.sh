#!/bin/bash
# Two players with homes of their own play by Internet mail through a real SMTP server, with real
# X input: Anna moves and sends; Peter opens the message as the server stored it, sees her move,
# answers and sends; Anna opens his reply as her mail program quotes it and has his move. Then
# she offers a draw, Peter accepts it, and both copies end at 1/2-1/2.
# Usage: two_players_test.sh PATH-TO-ZUGPOST PATH-TO-SMTP-SERVER-SCRIPT
set -euo pipefail

program=$(realpath "$1")
server_script=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root /tmp/two_players_failure.png 2>/dev/null || true
    exit 1
}

# The SMTP server: it stores every message it accepts as <mode>-<n>.eml.
mkdir -p "$work/mail"
coproc SMTP { exec /usr/bin/python3 "$server_script" --dir "$work/mail" --lifetime 110; }
pids+=("$SMTP_PID")
read -r -t 30 ready <&"${SMTP[0]}" || fail "the SMTP server did not start"
port=$(tr ' ' '\n' <<<"$ready" | sed -n 's/^plain=//p')
[ -n "$port" ] || fail "no plain listener in: $ready"

source "$(dirname "${BASH_SOURCE[0]}")/x_driver.sh"
start_display

# A home of its own for each player: the account, and the games folder.
make_home() { # name address
    local home=$work/$1
    mkdir -p "$home/config/zugpost" "$home/games" "$home/run" "$home/xdg"
    chmod 700 "$home/xdg"
    cat >"$home/config/zugpost/zugpost.ini" <<EOF
[mail]
txtUserName=$1
txtUserAddress=$2
txtServer=127.0.0.1:$port
txtDomain=zugpost.test
[files]
gamesFolder=$home/games
EOF
}
make_home anna anna@example.org
make_home peter peter@example.net

app_pid=
start_as() { # name file
    local home=$work/$1
    (cd "$home/run" && HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/xdg \
        exec "$program" "$2") &
    app_pid=$!
    pids+=("$app_pid")
}
send_mail() { # note, the message the server then stores
    menu f e
    write_note "$1" "$2"
}
write_note() { # note: into the note dialog a send opens, then OK
    note=$(find_window '^Would You Like To Add Any Comments\?$') || fail "no note dialog"
    xdotool windowfocus --sync "$note"
    xdotool type --delay 20 "$1"
    xdotool key alt+o
    # Success is told in the status bar; the game is saved with it.
    for _ in $(seq 100); do [ -f "$2" ] && break; sleep 0.1; done
    [ -f "$2" ] || fail "the server has no message $2"
    sleep 0.3
}
quit_saving() { # answer to the exit question: y or n; none when the game is saved
    menu f x
    if [ "$1" != none ]; then
        box=$(find_box) || fail "the exit question did not appear"
        xdotool windowfocus --sync "$box"
        xdotool key "alt+$1"
    fi
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
    wait "$app_pid" || fail "the program ended with an error"
}
eml_body() { # the text of a stored message, decoded as a mail program shows it
    /usr/bin/python3 -c 'import email, email.policy, sys
m = email.message_from_binary_file(open(sys.argv[1], "rb"), policy=email.policy.default)
sys.stdout.write(m.get_content())' "$1"
}

# Anna's game, in her games folder: sent by Internet mail to Peter with the game in the message.
printf '"zugpost file starts here:"\r\n"Club game"\r\n0\r\n0\r\n0,"peter@example.net","",0,"",1,1,1,0\r\n"zugpost file ends here:"\r\n' \
    >"$work/anna/games/Club game.zgp"
start_as anna "$work/anna/games/Club game.zgp"
main_window '^Club game - Zugpost$'
drag 52 36 white # e2-e4
send_mail "Your move, Peter." "$work/mail/plain-1.eml"
grep -q '^To: peter@example.net' "$work/mail/plain-1.eml" || fail "Anna's mail is not to Peter"
# The send saved the game: no question at the exit.
quit_saving none
grep -qF '52,36,"P","","False","e4"' "$work/anna/games/Club game.zgp" || fail "Anna's move was not saved"

# Peter opens the message as the server stored it: Black to move, and e2 and e4 are tinted.
start_as peter "$work/mail/plain-1.eml"
main_window '^Club game - Zugpost$'
sleep 0.5
[ "$(corner 36 black)" != "$(corner 34 black)" ] || fail "Peter does not see e4 tinted"
[ "$(corner 52 black)" != "$(corner 50 black)" ] || fail "Peter does not see e2 tinted"
drag 12 28 black # e7-e5
send_mail "Thanks, Anna." "$work/mail/plain-2.eml"
grep -q '^To: anna@example.org' "$work/mail/plain-2.eml" || fail "Peter's reply is not to Anna"
quit_saving none
[ -f "$work/peter/games/Club game.zgp" ] || fail "Peter's game was not saved with his send"

# Anna's mail program quotes Peter's message in her reply; she opens that text.
{
    printf 'Peter wrote:\n'
    eml_body "$work/mail/plain-2.eml" | sed 's/^/> /'
} >"$work/anna/run/reply.txt"
start_as anna "$work/anna/run/reply.txt"
# It goes on from her saved copy, so it is tied to that file.
main_window '^Club game - Zugpost$'
# Game > Offer Draw, confirmed; the offer goes with her next mail.
menu g d
box=$(find_box) || fail "the draw offer was not asked for"
xdotool windowfocus --sync "$box"
xdotool key alt+y
sleep 0.3
send_mail "Shall we?" "$work/mail/plain-3.eml"
eml_body "$work/mail/plain-3.eml" | head -1 | grep -q '^I offer a draw\.' || fail "no offer in words"
quit_saving none
grep -qF '12,28,"p","","False","e5"' "$work/anna/games/Club game.zgp" ||
    fail "Anna's copy lacks Peter's answer: $(cat "$work/anna/games/Club game.zgp")"

# Peter accepts: his answer goes at once, with the usual note. The offer goes on from his saved
# copy, so it is tied to that file.
start_as peter "$work/mail/plain-3.eml"
main_window '^Club game - Zugpost$'
menu g a
box=$(find_box) || fail "the acceptance was not asked for"
xdotool windowfocus --sync "$box"
xdotool key alt+y
sleep 0.3
write_note "Agreed." "$work/mail/plain-4.eml"
eml_body "$work/mail/plain-4.eml" >"$work/peter.txt"
head -1 "$work/peter.txt" | grep -q '^I accept your draw offer\.' || fail "no acceptance in words"
drawn='"Result","1/2-1/2","agreed draw","Black",2'
grep -qF "$drawn" "$work/peter.txt" || fail "Peter's mail is not drawn: $(cat "$work/peter.txt")"
quit_saving none
grep -qF "$drawn" "$work/peter/games/Club game.zgp" ||
    fail "Peter's copy is not drawn: $(cat "$work/peter/games/Club game.zgp")"

# Anna opens his answer: her saved copy ends drawn too.
start_as anna "$work/mail/plain-4.eml"
main_window '^Club game - Zugpost$'
quit_saving y
grep -qF "$drawn" "$work/anna/games/Club game.zgp" ||
    fail "Anna's copy is not drawn: $(cat "$work/anna/games/Club game.zgp")"
echo "two players test passed"
