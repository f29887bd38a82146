# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the package tests. build_deb BUILD_DIR makes the .deb in $work (a private
# folder) and sets deb to its path; needs a fail function.
build_deb() {
    cpack -G DEB --config "$1/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
        fail "cpack: $(cat "$work/cpack.log")"
    deb=$(find "$work" -maxdepth 1 -name 'tallyrow_*.deb' | head -n 1)
    [ -n "$deb" ] || fail "no package was made"
}
