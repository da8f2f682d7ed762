#!/bin/bash
# Starts the program, and loads its delivery module, from a folder that holds libraries named as
# the ones they need (each writes a mark from its constructor): neither may be loaded, nor may
# the loader look into the current folder at all.
# Usage: current_folder_test.sh ZUGPOST MODULE LOAD-MODULE C++-COMPILER
set -euo pipefail

program=$(realpath "$1")
module=$(realpath "$2")
loader=$(realpath "$3")
compiler=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# What the program and the module link (libxcb for the window, the keyring library for the
# first send); each is a real need, seen in their dynamic sections.
readelf -d "$program" | grep -qF '[libxcb.so.1]' || fail "the program no longer links libxcb.so.1"
readelf -d "$module" | grep -qF '[libqt6keychain.so.1]' ||
    fail "the module no longer links libqt6keychain.so.1"
mkdir "$work/here"
for name in libxcb.so.1 libqt6keychain.so.1; do
    printf '%s\n' '#include <fcntl.h>' '#include <unistd.h>' \
        '__attribute__((constructor)) static void mark() {' \
        "    int fd = open(\"$work/loaded-$name\", O_CREAT | O_WRONLY, 0600);" \
        '    if (fd >= 0) close(fd); }' >"$work/$name.cpp"
    "$compiler" -shared -fPIC -Wl,-soname,$name -o "$work/here/$name" "$work/$name.cpp"
done

cd "$work/here"
unset LD_LIBRARY_PATH LD_PRELOAD
# No display is needed: --version ends before any window exists, after the loader's work. What
# the loader did is checked before how they ended.
started=0
LD_DEBUG=libs LD_DEBUG_OUTPUT=$work/program "$program" --version >/dev/null 2>&1 || started=$?
loaded=0
LD_DEBUG=libs LD_DEBUG_OUTPUT=$work/module "$loader" "$module" 2>"$work/load-error" || loaded=$?

for name in libxcb.so.1 libqt6keychain.so.1; do
    [ ! -e "$work/loaded-$name" ] || fail "$name was loaded from the current folder"
done
for trace in program module; do
    grep -qh 'find library=' "$work/$trace".* || fail "no loader trace for the $trace"
    looked=$(grep -h -e 'trying file=[^/]' -e "trying file=$work/here/" "$work/$trace".* || true)
    [ -z "$looked" ] || fail "the $trace's libraries were looked for in the current folder \
($(wc -l <<<"$looked") tries), first:
$(head -3 <<<"$looked")"
done
[ "$started" -eq 0 ] || fail "zugpost --version ended with $started"
[ "$loaded" -eq 0 ] || fail "the module did not load from $PWD: $(cat "$work/load-error")"
echo "current folder test passed"
