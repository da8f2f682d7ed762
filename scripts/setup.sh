#!/bin/bash
# Installs the Debian packages that are missing, then configures and builds Zugpost.
# Sourced by run.sh and test.sh; BUILD_DIR, BUILD_TYPE and ZUGPOST_WERROR (ON: a compiler
# warning stops the build) may be set by the caller.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$root/build}
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}

# A package that an installed one provides counts as there: NodeSource's nodejs provides npm,
# and Debian's npm cannot be installed beside it.
provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null |
    awk -F'|' '$1 ~ /^ii/ {print $2}' | tr ',' '\n' | sed 's/([^)]*)//g; s/ //g' | sort -u)
missing=()
while read -r package; do
    [ -z "$package" ] && continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" &&
        continue
    grep -qx -- "$package" <<<"$provided" && continue
    missing+=("$package")
done <"$root/scripts/packages.txt"

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

cmake -S "$root" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" \
    -DZUGPOST_WERROR="${ZUGPOST_WERROR:-OFF}" ${CMAKE_EXTRA_ARGS:-}
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
