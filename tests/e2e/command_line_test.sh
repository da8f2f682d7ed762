#!/bin/bash
# The command line is read before any window exists: help, version and a wrong command line
# work without a display and end with their exit status. Usage: command_line_test.sh ZUGPOST VERSION
set -euo pipefail

program=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# arguments (one string, split at blanks) | exit status | what stdout holds | what stderr holds
cases=(
    "--help|0|^Usage: zugpost \[OPTION\]\.\.\. \[FILE\]$|"
    "-h|0|zgperror\.log|"
    "--version|0|^zugpost ${version//./\\.}$|"
    "-platform offscreen --version|0|^zugpost |"
    "-style=fusion -reverse --help|0|zugpost\.ini|"
    "--frob|2||^zugpost: unknown option '--frob'$"
    "-x game.zgp|2||^Try 'zugpost --help' for more\.$"
    "one.zgp two.zgp|2||^zugpost: only one file can be opened$"
    "-style|2||^zugpost: option '-style' needs a value$"
)
for case in "${cases[@]}"; do
    IFS='|' read -r arguments status out err <<<"$case"
    read -ra argv <<<"$arguments"
    got=0
    # No display: a window made by mistake would end the program with an abort.
    (cd "$work" && timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
        "$program" "${argv[@]}" >"$work/out" 2>"$work/err") || got=$?
    problem=
    [ "$got" -eq "$status" ] || problem="exit status $got, not $status"
    if [ -n "$out" ]; then
        grep -qE -- "$out" "$work/out" || problem+=" stdout lacks /$out/"
    else
        [ ! -s "$work/out" ] || problem+=" stdout is not empty"
    fi
    if [ -n "$err" ]; then
        grep -qE -- "$err" "$work/err" || problem+=" stderr lacks /$err/"
        grep -q '^Usage: zugpost' "$work/err" || problem+=" stderr lacks the usage"
    else
        [ ! -s "$work/err" ] || problem+=" stderr is not empty"
    fi
    if [ -n "$problem" ]; then
        failed=1
        echo "FAIL: zugpost $arguments:$problem" >&2
        sed 's/^/    stdout: /' "$work/out" | head -5 >&2
        sed 's/^/    stderr: /' "$work/err" | head -5 >&2
    fi
done
left=$(find "$work" -mindepth 1 -not -name out -not -name err)
[ -z "$left" ] || {
    failed=1
    echo "FAIL: the command line left files: $left" >&2
}
[ "$failed" -eq 0 ] && echo "command line test passed: ${#cases[@]} cases"
exit "$failed"
