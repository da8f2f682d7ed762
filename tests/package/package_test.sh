#!/bin/bash
# Builds the Debian package from this tree, lints it, installs it into a clean Debian 12 root
# with apt, starts the installed program there on a virtual display with a game from the
# command line and sends it (which loads the delivery module from where the package put it),
# reads the manual page, then purges the package and what it pulled in and checks that the
# root holds exactly the files it held before. Needs root (debootstrap, chroot) and the network
# to the Debian mirror of this machine's apt sources. Usage: package_test.sh
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "package_test.sh must run as root (debootstrap, chroot)" >&2; exit 1; }
work=$(mktemp -d /tmp/zugpost-package.XXXXXX)
root=$work/root
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    mountpoint -q "$root/proc" && umount "$root/proc"
    # Never across a mount that is still there.
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root /tmp/zugpost-package-failure.png 2>/dev/null &&
        echo "screen: /tmp/zugpost-package-failure.png" >&2
    exit 1
}
source "$source_dir/tests/e2e/x_driver.sh"
started=$SECONDS
step() { echo "== $* ($((SECONDS - started)) s)"; }

# The clean root is made while the package builds: both take about a minute.
mirror=$(sed -n 's/^URIs: *\(http[^ ]*\/debian\)\/* *$/\1/p' /etc/apt/sources.list.d/*.sources \
    2>/dev/null | head -1)
mirror=${mirror:-http://deb.debian.org/debian}
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 &
debootstrap_pid=$!

step "building the package"
mkdir -p "$work/build/zugpost"
# What git has of the tree, changes not yet committed included, but no build folder.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    xargs -0 cp --parents -t "$work/build/zugpost")
(cd "$work/build/zugpost" && dpkg-buildpackage -us -uc >"$work/build.log" 2>&1) ||
    { tail -40 "$work/build.log" >&2; fail "dpkg-buildpackage failed"; }
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
deb=$work/build/zugpost_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb")"

step "lintian"
linted=0
lintian --display-info --fail-on error,warning "$work/build/zugpost_${version}_"*.changes \
    >"$work/lintian.log" 2>&1 || linted=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$linted" -eq 0 ] || fail "lintian reports errors or warnings"

step "the clean root"
wait "$debootstrap_pid" || { tail -20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
# This machine's apt sources and settings, so that the root sees the packages the build used.
cp -a /etc/apt/sources.list.d/. "$root/etc/apt/sources.list.d/"
[ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$root/etc/apt/"
cp -a /etc/apt/apt.conf.d/. "$root/etc/apt/apt.conf.d/"
mount -t proc proc "$root/proc"
in_root() { chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin:/usr/games \
    DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }
apt_get() { in_root apt-get -q -y -o Dpkg::Use-Pty=0 --no-install-recommends "$@"; }
apt_get update >"$work/apt.log" 2>&1 || { tail "$work/apt.log" >&2; fail "apt-get update failed"; }
# What a desktop has and the checks below read: man, and the caches of file types and entries.
apt_get install man-db shared-mime-info desktop-file-utils >>"$work/apt.log" 2>&1 ||
    { tail "$work/apt.log" >&2; fail "the root's tools did not install"; }
# Every file of the root, except the ones apt, dpkg and the checks change in passing.
list_root() {
    (cd "$root" && find . -xdev -path ./proc -prune -o -path ./tmp -prune \
        -o -path ./var/log -prune -o -path ./var/cache/apt -prune -o -path ./var/lib/apt -prune \
        -o -path ./var/cache/debconf -prune -o -path ./var/cache/man -prune \
        -o -path './var/lib/dpkg/*-old' -prune -o -print | sort)
}
list_root >"$work/before"

step "apt install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
chmod 644 "$root/tmp/$(basename "$deb")"
apt_get install "/tmp/$(basename "$deb")" >>"$work/apt.log" 2>&1 ||
    { tail -20 "$work/apt.log" >&2; fail "apt could not install the package"; }
in_root dpkg -L zugpost >"$work/package-files"
# The listing sees what the package added, so an equal listing after the purge means something.
list_root >"$work/installed"
grep -qx './usr/games/zugpost' "$work/installed" || fail "the root's listing misses the program"
in_root zugpost --version | grep -qx "zugpost $version" || fail "zugpost --version"
in_root man -w zugpost | grep -q '/man6/zugpost\.6' || fail "man finds no page: $(in_root man -w zugpost)"
in_root env MANWIDTH=80 man zugpost 2>/dev/null | grep -q 'zugpost/zugpost\.ini' ||
    fail "man zugpost does not show the page"
[ -f "$root/usr/share/mime/application/x-zugpost-game.xml" ] || fail "the file type is not registered"
grep -qx 'application/x-zugpost-game=org.zugpost.Zugpost.desktop;' \
    "$root/usr/share/applications/mimeinfo.cache" || fail "game files do not open in Zugpost"

step "the installed program"
home=/tmp/home
mkdir -p "$root$home/config/zugpost" "$root$home/games" "$root$home/run" "$root/tmp/xdg"
chmod 700 "$root/tmp/xdg"
# A game to Internet mail, and an account whose server refuses: the send loads the module and
# ends with the connection's failure in a message box.
printf '"zugpost file starts here:"\r\n"Club game"\r\n0\r\n1\r\n52,36,"P","","False","e4"\r\n-1,0,"","","False",""\r\n0,"peter@example.net","",0,"",1,1,1,0\r\n"zugpost file ends here:"\r\n' \
    >"$root$home/games/Club game.zgp"
printf '[mail]\ntxtUserName=Anna\ntxtUserAddress=anna@example.org\ntxtServer=127.0.0.1:9\ntxtDomain=zugpost.test\n[files]\ngamesFolder=%s/games\n' \
    "$home" >"$root$home/config/zugpost/zugpost.ini"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$work/display")
# The root shares the network: the program reaches the display by its abstract socket.
chroot "$root" env -i PATH=/usr/bin:/bin:/usr/games HOME=$home XDG_CONFIG_HOME=$home/config \
    XDG_RUNTIME_DIR=/tmp/xdg DISPLAY="$DISPLAY" sh -c "cd $home/run && exec zugpost \"\$1\"" \
    zugpost "$home/games/Club game.zgp" &
app_pid=$!
wid=$(find_window '^Club game - Zugpost$') || fail "no main window with the game"
grep -q 'libqxcb' "/proc/$app_pid/maps" || fail "the program does not run on the X display"
menu f e
note=$(find_window '^Would You Like To Add Any Comments\?$') || fail "Mail Send asked for no note"
xdotool windowfocus --sync "$note"
xdotool key alt+o
box=$(find_box) || fail "the send ended with no word"
grep -q '/usr/lib/.*/zugpost/zugpost-delivery\.so' "/proc/$app_pid/maps" ||
    fail "the send did not load the installed delivery module"
xdotool windowfocus --sync "$box"
xdotool key Return
sleep 0.3
menu f x
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end at File > Exit"
wait "$app_pid" || fail "the program ended with an error"
app_pid=
log=$root$home/run/zgperror.log
[ ! -f "$log" ] || fail "the program logged a failure: $(cat "$log")"

step "apt remove --purge zugpost, apt autoremove --purge"
apt_get remove --purge zugpost >>"$work/apt.log" 2>&1 || fail "apt could not remove the package"
apt_get autoremove --purge >>"$work/apt.log" 2>&1 || fail "apt autoremove failed"
while IFS= read -r file; do
    [ -d "$root$file" ] || [ ! -e "$root$file" ] || fail "the purge left $file"
done <"$work/package-files"
list_root >"$work/after"
diff "$work/before" "$work/after" >"$work/left" ||
    fail "the root differs after the purge:$(head -20 "$work/left")"

step "package test passed"
