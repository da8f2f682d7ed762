#!/bin/bash
# Fails when an include runs up the layers: each folder of src/ may include only itself and the
# folders below it, and the logic folders no window code at all (QtGui, QtWidgets, QtSvg).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Bottom to top; everything up to and including `program` is the logic library.
layers=(core rules settings notation files mail program app/widgets app/dialogs app)
last_logic=6
qt_headers=$(/usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null ||
    echo /usr/include/x86_64-linux-gnu/qt6)

rank_of() { # the layer of a path below src/ ("app/dialogs/x.h" -> 8); -1 for none
    local path=$1 i
    for ((i = ${#layers[@]} - 1; i >= 0; i--)); do
        case $path in "${layers[$i]}"/*) echo "$i"; return ;; esac
    done
    echo -1
}

failed=0
while IFS= read -r file; do
    rel=${file#"$root/src/"}
    own=$(rank_of "$rel")
    while IFS= read -r line; do
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            target=${BASH_REMATCH[1]}
            theirs=$(rank_of "$target")
            if ((theirs > own)); then
                echo "src/$rel includes \"$target\", a layer above it" >&2
                failed=1
            fi
        elif ((own <= last_logic)) &&
            [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Qt(Gui|Widgets|Svg)/)?(Q[A-Za-z]+)\> ]]; then
            header=${BASH_REMATCH[3]}
            if [[ -n ${BASH_REMATCH[1]} ]] || [[ -e $qt_headers/QtGui/$header ]] ||
                [[ -e $qt_headers/QtWidgets/$header ]] || [[ -e $qt_headers/QtSvg/$header ]]; then
                echo "src/$rel includes the window header <${BASH_REMATCH[1]}$header>" >&2
                failed=1
            fi
        fi
    done <"$file"
done < <(find "$root/src" -name '*.h' -o -name '*.cpp' | sort)

# Nor may two files include each other (x.cpp including y.h while y.cpp includes x.h).
declare -A pairs=()
while IFS= read -r file; do
    rel=${file#"$root/src/"}
    base=${rel%.*}
    while IFS= read -r target; do
        pairs["$base>${target%.*}"]=1
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$root/src" -name '*.h' -o -name '*.cpp' | sort)
for pair in "${!pairs[@]}"; do
    a=${pair%%>*} b=${pair#*>}
    if [[ $a < $b && -n ${pairs["$b>$a"]:-} ]]; then
        echo "src/$a and src/$b include each other" >&2
        failed=1
    fi
done

((failed == 0)) && echo "layers: every include runs downhill"
exit $failed
