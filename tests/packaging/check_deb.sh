#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the build folder and checks what it installs and what it needs: the
# program, its help, desktop entry, metadata, icons (the SVG and PNGs of the sizes named),
# the manual page as `man` shows it, the copyright file and the changelog.
# Usage: check_deb.sh BUILD_DIR
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/build_deb.sh"
build_deb "$build"

app_id=io.github.tallyrow.tallyrow
icon_sizes=(16 22 24 32 48 64 128 256)
contents=$(dpkg-deb -c "$deb")
expected=(./usr/bin/tallyrow
    ./usr/share/applications/$app_id.desktop
    ./usr/share/icons/hicolor/scalable/apps/$app_id.svg
    ./usr/share/metainfo/$app_id.metainfo.xml
    ./usr/share/tallyrow/help/tallyrow.html
    ./usr/share/man/man1/tallyrow.1.gz
    ./usr/share/doc/tallyrow/copyright
    ./usr/share/doc/tallyrow/changelog.gz
    ./usr/share/doc/tallyrow/README.md)
for size in "${icon_sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tallyrow ] || fail "wrong package name"

# What the package puts on disk, unpacked into a folder of its own.
root="$work/root"
dpkg-deb -x "$deb" "$root"
for size in "${icon_sizes[@]}"; do
    kind=$(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
    grep -q "^PNG image data, $size x $size," <<<"$kind" || fail "the ${size}px icon is: $kind"
done
page=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/tallyrow.1.gz" 2>&1) ||
    fail "man -l: $page"
for text in 'tallyrow - printing adding machine' 'tallyrow.ini' TapeEditor \
    'tallyrow-tape-XXXXXX.txt' KEYBOARD Ctrl+N '--version'; do
    grep -qF -- "$text" <<<"$page" || fail "the manual page lacks '$text'"
done
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man1/tallyrow.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
changelog=$(gzip -dc "$root/usr/share/doc/tallyrow/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the changelog's last version is $changelog, the package's $(dpkg-deb -f "$deb" Version)"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$root/usr/share/doc/tallyrow/copyright" || fail "the copyright file is not machine-readable"
grep -q '^License: GPL-3.0-or-later$' "$root/usr/share/doc/tallyrow/copyright" ||
    fail "the copyright file does not name GPL-3.0-or-later"
echo "PASS: $(basename "$deb") installs the program, its help, desktop entry, icons, metadata," \
    "manual page, copyright file and changelog"
