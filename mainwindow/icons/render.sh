#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the main window's SVG pictures to the PNGs in its resources, at the sizes the
# window shows them (and twice that for high-density screens). Run after changing an SVG:
#   mainwindow/icons/render.sh build/release
set -euo pipefail
render="$(realpath "${1:-build/release}")/tools/render-icons/render_icons"
cd "$(dirname "$0")"
for picture in stationary_up stationary_down floating_up floating_down tapeoff_up tapeoff_down; do
    "$render" "$picture.svg" 20x16 "$picture.png"
    "$render" "$picture.svg" 40x32 "$picture@2x.png"
done
# The window icon, at the sizes window managers and task bars ask for; larger views of the
# program use the installed SVG through the icon theme.
for size in 16 24 32 48 64; do
    "$render" tallyrow.svg "${size}x$size" "tallyrow_$size.png"
done
