#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a dark desktop with a 14 pt font, under Xvfb with the window manager
# WM: Qt's qt6ct theme gives it a dark palette and the large font, as a user's desktop
# settings would. Pictures of the windows, taken from the X server, show text that reads on
# every back colour the program paints itself (the focus colour in both windows, the memory
# key's green), and the tape's horizontal scroll bar whole.
# Usage: xvfb_look.sh PROGRAM WM
set -euo pipefail
program="$1"
wm="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null; stop_wm; kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

source "$here/xvfb_common.sh"
start_xvfb
start_wm "$wm"

use_private_folders
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
# The financial calculator's notes stay switched off: only its window is looked at. The
# stored outer size is the window manager's frame included: at the default 3525 twips a
# 14 pt menu bar under a thick title bar leaves the bottom row of keys partly outside the
# client area, so the window is stored taller to show the M + key whole.
printf '[Settings]\nfrmCalcAtUnloadHeight=4500\n[Annuity]\nMsgLoan=7\nMsgInv=7\nMsgStandard=7\n' \
    >"$XDG_CONFIG_HOME/tallyrow/tallyrow.ini"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
general="DejaVu Sans,14,-1,5,50,0,0,0,0,0"
fixed="DejaVu Sans Mono,14,-1,5,50,0,0,0,0,0"
EOF
export QT_QPA_PLATFORMTHEME=qt6ct
unset QT_QPA_PLATFORM

picture() { xwd -silent -id "$1" >"$work/$2.xwd" || fail "no picture of $2"; }
check() { python3 "$here/check_look.py" "$@" || fail "$1 check of the picture; the program said: $(cat "$work/app.log")"; }

# The stored focus colour: &HFFFF80, red in the low byte.
focus_colour=80ffff

start_program "$program"
xdotool type --delay 30 '1234.5+67'
sleep 0.5
picture "$window" typed
# The focused entry box, and where the client area starts (the box sits at its top left,
# inside a two-pixel frame).
read -r left top _ _ < <(check focus "$work/typed.xwd" "$focus_colour")
client_x=$((left - 2))
client_y=$((top - 2))
# The tape (264 pixels from the left) stops above the window's bottom edge.
check clear "$work/typed.xwd" $((client_x + 280))

# M + (33 x 25 pixels, 160 down) lights the memory key green.
xdotool mousemove --window "$window" $((client_x + 16)) $((client_y + 172)) click 1
sleep 0.5
picture "$window" memory
check text "$work/memory.xwd" $((client_x + 3)) $((client_y + 163)) 27 19

# The financial calculator, with the focus in its rate field (120, 2400 twips).
xdotool key --delay 100 alt+w f Return
annuity=$(wait_window '^Loan Annuities$' 10) ||
    fail "the financial calculator did not open"
sleep 0.5
xdotool type --delay 30 '360'
xdotool mousemove --window "$annuity" 30 168 click 1
xdotool type --delay 30 '7.5'
sleep 0.5
picture "$annuity" annuity
check focus "$work/annuity.xwd" "$focus_colour" >/dev/null
echo "PASS: dark palette and a 14 pt font under $wm: text reads on the program's own colours, the tape shows whole"
