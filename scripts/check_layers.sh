#!/bin/bash
# Fails when an include runs up the layers: each folder of src/ may include only itself and the
# folders below it, and no folder outside app/ any window code (QtGui, QtWidgets, QtSvg). Fails
# too when a target builds a file that lies outside its folders, or a file of src/ belongs to
# no target: the targets' sources are read from CMake's own account of the build in BUILD_DIR.
# Nor may the logic let pending window events run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$root/build}
# Bottom to top; everything up to and including `program` is the logic library, `delivery` the
# module the program loads, and app the windows.
layers=(core rules settings notation files mail program delivery app/widgets app/dialogs app)
first_window=8
last_logic=6
# The folders each target's files lie in.
declare -A target_folders=(
    [zugpost_logic]="core rules settings notation files mail program"
    [zugpost_delivery]="delivery"
    [zugpost_delivery_module]="delivery"
    [zugpost_ui]="app"
    [zugpost]="app")
qt_headers=$(/usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null ||
    echo /usr/include/x86_64-linux-gnu/qt6)

rank_of() { # the layer of a path below src/ ("app/dialogs/x.h" -> 9); -1 for none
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
        elif ((own <= last_logic)) && [[ $line =~ processEvents ]]; then
            echo "src/$rel lets pending events run: the window repaints after a command" >&2
            failed=1
        elif ((own < first_window)) &&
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

# Each target's sources as CMake lists them ("target<TAB>path below the source folder"), from
# the file API's reply to a query of our own; CMake answers it when it runs again.
if [[ ! -f $BUILD_DIR/CMakeCache.txt ]]; then
    echo "no configured build in $BUILD_DIR: configure one first (cmake -S . -B build)," \
        "or name it in BUILD_DIR" >&2
    exit 1
fi
query=$BUILD_DIR/.cmake/api/v1/query/client-check_layers
mkdir -p "$query" && touch "$query/codemodel-v2"
cmake "$BUILD_DIR" >/dev/null
declare -A owned=()
while IFS=$'\t' read -r target path; do
    owned[$path]=1
    folders=${target_folders[$target]:-}
    if [[ -z $folders ]]; then
        echo "$path is built into $target, a target that has no folders in src/" >&2
        failed=1
        continue
    fi
    inside=0 places=
    for folder in $folders; do
        if [[ $path == src/$folder/* ]]; then inside=1; fi
        places+=" src/$folder/"
    done
    if ((inside == 0)); then
        echo "$path is a source of $target, whose files lie in$places" >&2
        failed=1
    fi
done < <(python3 - "$BUILD_DIR/.cmake/api/v1/reply" <<'PYTHON'
import glob, json, os, sys
reply = sys.argv[1]
def load(name):
    with open(os.path.join(reply, name)) as f:
        return json.load(f)
index = load(os.path.basename(sorted(glob.glob(os.path.join(reply, "index-*.json")))[-1]))
model = load(index["reply"]["client-check_layers"]["codemodel-v2"]["jsonFile"])
for target in model["configurations"][0]["targets"]:
    for source in load(target["jsonFile"]).get("sources", []):
        if source["path"].startswith("src/"):
            print(target["name"] + "\t" + source["path"])
PYTHON
)
while IFS= read -r file; do
    rel=${file#"$root/"}
    if [[ -z ${owned[$rel]:-} ]]; then
        echo "$rel belongs to no target" >&2
        failed=1
    fi
done < <(find "$root/src" -name '*.h' -o -name '*.cpp' | sort)

((failed == 0)) && echo "layers: every include runs downhill, every file lies in its target's folders"
exit $failed
