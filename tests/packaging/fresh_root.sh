#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the .deb into a fresh Debian 12 root made by debootstrap, as a new user's machine
# has it, and checks that `man tallyrow` shows the manual page there and that the program
# answers --version. Needs root and a reachable Debian mirror; without one the test is
# skipped (exit 77). Usage: fresh_root.sh BUILD_DIR
set -euo pipefail
build="$1"
mirror="${TALLYROW_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
work=$(mktemp -d)
cleanup() {
    umount "$work/root/proc" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "debootstrap needs root"
command -v debootstrap >/dev/null || skip "debootstrap is not installed"
curl_or_wget() {
    if command -v curl >/dev/null; then curl -fsS --max-time 15 -o /dev/null "$1"; else
        wget -q -T 15 -O /dev/null "$1"; fi
}
curl_or_wget "$mirror/dists/bookworm/Release" 2>/dev/null ||
    skip "no Debian mirror is reachable at $mirror"

source "$(dirname "$0")/build_deb.sh"
build_deb "$build"

root="$work/root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap: $(tail -n 20 "$work/debootstrap.log")"
cp "$deb" "$root/tmp/tallyrow.deb"
mount -t proc proc "$root/proc"
# man-db as a user installs it with the manual pages; the package brings everything else.
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q man-db \
    /tmp/tallyrow.deb >"$work/install.log" 2>&1 ||
    fail "installing the package: $(tail -n 20 "$work/install.log")"

page=$(chroot "$root" env MANWIDTH=80 man tallyrow 2>&1) || fail "man tallyrow: $page"
grep -q 'tallyrow - printing adding machine' <<<"$page" || fail "man tallyrow shows: $page"
grep -q 'TapeEditor' <<<"$page" || fail "the manual page lacks TapeEditor"
version=$(chroot "$root" tallyrow --version) || fail "tallyrow --version failed in the root"
[ "$(head -n 1 <<<"$version")" = "tallyrow $(dpkg-deb -f "$deb" Version)" ] ||
    fail "tallyrow --version in the root: $version"
echo "PASS: the package installs in a fresh Debian 12 root; man tallyrow and --version work"
