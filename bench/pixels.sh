#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a change leaves the windows' pixels as they were: draws the main window and the
# financial calculator (bench/window_pixels) at scale 1 and 2, before and after.
# Usage: bench/pixels.sh save DIR [BUILD_DIR]    draws the windows of BUILD_DIR into DIR
#        bench/pixels.sh check DIR [BUILD_DIR]   draws them again and compares with DIR;
#                                                exits 1 when a pixel differs
# e.g.   bench/pixels.sh save /tmp/before; (the change, a rebuild); bench/pixels.sh check /tmp/before
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: bench/pixels.sh save|check DIR [BUILD_DIR]" >&2; exit 2; }
action=$1 dir=$2 build="${3:-build/release}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
status=0
for scale in 1 2; do
    case "$action" in
    save) QT_SCALE_FACTOR=$scale "$build/bench/window_pixels" "$dir/scale$scale" 2>/dev/null ;;
    check)
        QT_SCALE_FACTOR=$scale "$build/bench/window_pixels" "$work/scale$scale" 2>/dev/null
        echo "scale $scale:"
        "$build/bench/window_pixels" --compare "$dir/scale$scale" "$work/scale$scale" \
            2>/dev/null || status=1
        ;;
    *) echo "usage: bench/pixels.sh save|check DIR [BUILD_DIR]" >&2 && exit 2 ;;
    esac
done
exit "$status"
