#!/bin/bash
# What the install tells the desktop, software centres and man: the desktop entry, the AppStream
# data and the manual page pass their validators, the file type is registered to the entry, and
# every place that names the version names the project's.
# Usage: metadata_test.sh SOURCE-DIR BUILD-DIR VERSION
set -euo pipefail

source_dir=$(realpath "$1")
build=$(realpath "$2")
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

DESTDIR=$work/install cmake --install "$build" --prefix /usr >/dev/null
share=$work/install/usr/share
id=org.zugpost.Zugpost
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
manual=$share/man/man6/zugpost.6

desktop-file-validate "$desktop" || fail "desktop-file-validate"
# The tree, so that the entry the AppStream data launches is checked as installed.
appstreamcli validate-tree --strict --no-net --explain "$work/install" >"$work/appstream" ||
    fail "appstreamcli validate-tree: $(cat "$work/appstream")"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"

# The entry's icon is installed, and its file type opens in it once the desktop's caches are
# built, as the Debian triggers build them.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon"
update-mime-database "$share/mime" >"$work/caches" 2>&1 &&
    update-desktop-database "$share/applications" >>"$work/caches" 2>&1 ||
    fail "the caches were not built: $(cat "$work/caches")"
for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' ') \
    $(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' "$metainfo"); do
    grep -q ":$type:\*\.zgp$" "$share/mime/globs2" || fail "*.zgp is not of the type $type"
    grep -qx "$type=$id.desktop;" "$share/applications/mimeinfo.cache" ||
        fail "$type does not open in $id.desktop"
done

# One version everywhere.
newest_release=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
man_version=$(sed -n 's/^\.TH .*"Zugpost \([^"]*\)".*/\1/p' "$manual")
debian_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
for named in "AppStream release:$newest_release" "manual page:$man_version" \
    "debian/changelog:$debian_version"; do
    [ "${named#*:}" = "$version" ] || fail "the ${named%%:*} says ${named#*:}, the project $version"
done

[ "$failed" -eq 0 ] && echo "metadata test passed"
exit "$failed"
