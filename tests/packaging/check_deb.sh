#!/usr/bin/env bash
# Builds the .deb from the build folder and checks what it installs and what it needs.
# Usage: check_deb.sh BUILD_DIR
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
deb=$(find "$work" -maxdepth 1 -name 'tallyrow_*.deb' | head -n 1)
[ -n "$deb" ] || fail "no package was made"

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tallyrow \
    ./usr/share/applications/io.github.tallyrow.Tallyrow.desktop \
    ./usr/share/icons/hicolor/scalable/apps/io.github.tallyrow.Tallyrow.svg \
    ./usr/share/metainfo/io.github.tallyrow.Tallyrow.metainfo.xml \
    ./usr/share/tallyrow/help/tallyrow.html; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tallyrow ] || fail "wrong package name"
echo "PASS: $(basename "$deb") installs the program, its help, desktop entry, icon and metadata"
