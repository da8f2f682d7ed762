#!/bin/bash
# Fails on an empty or relative RUNPATH or RPATH entry in any program or library of the build
# folder or of its install: the loader reads such an entry against the current folder, so a
# library lying there would be loaded. Usage: runpath_test.sh BUILD-DIR
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR=$work/install cmake --install "$build" --prefix /usr >/dev/null

checked=0
bad=0
check() { # folder
    local file entries entry rest
    while IFS= read -r -d '' file; do
        readelf -h "$file" >/dev/null 2>&1 || continue
        checked=$((checked + 1))
        while IFS= read -r entries; do
            rest=$entries: # every ':' ends an entry, so a trailing one leaves an empty one
            while [ -n "$rest" ]; do
                entry=${rest%%:*}
                rest=${rest#*:}
                case $entry in
                /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
                *)
                    echo "FAIL: ${file#"$work/install"} has the entry '$entry' in [$entries]" >&2
                    bad=1
                    break
                    ;;
                esac
            done
        done < <(readelf -d "$file" | sed -n 's/.*(R\(UN\)\?PATH).*\[\(.*\)\]$/\2/p')
    done < <(find "$1" -path "$build/node" -prune -o -path "$build/CMakeFiles" -prune -o \
        -type f \( -perm -u+x -o -name '*.so*' \) -print0)
}
check "$build"
check "$work/install"
[ "$checked" -gt 2 ] || { echo "FAIL: only $checked programs and libraries found" >&2; exit 1; }
[ "$bad" -eq 0 ] || exit 1
echo "runpath test passed: $checked programs and libraries"
