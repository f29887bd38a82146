#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ten start/close runs of the real program under Xvfb with a real window manager: the place
# and size it stores at exit, and the outer frame it shows at start, must stay where the
# first run had them. The stored values are the outer window's, so the frame the window
# manager draws must neither be added to them nor taken off at each start.
#   normal: starts in the normal geometry, enters and leaves the micro window, opens and
#           closes the financial calculator, leaves with File Exit;
#   micro:  starts in the micro window (as it was closed), leaves with File Exit;
#   huge:   starts with a stored size no screen can show (600000 twips): the window opens
#           no larger than the screen (1280 x 800) and stays so.
# Usage: xvfb_geometry.sh PROGRAM openbox|xfwm4 normal|micro|huge
set -euo pipefail
program="$1"
manager="$2"
kind="$3"
runs=10
work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; stop_wm; kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/xvfb_common.sh"
start_xvfb
start_wm "$manager"

use_private_folders

# Places that are not whole pixels (500 twips is 33.3 pixels) and a window that is not the
# default size, so that neither rounding nor a default can hide a drift.
if [ "$kind" = huge ]; then
    runs=3
    cat >"$ini" <<'EOF'
[Settings]
frmCalcAtUnloadLeft=500
frmCalcAtUnloadTop=500
frmCalcAtUnloadHeight=600000
frmCalcAtUnloadWidth=600000
EOF
elif [ "$kind" = micro ]; then
    cat >"$ini" <<'EOF'
[Settings]
frmCalcAtUnloadLeft=1500
frmCalcAtUnloadTop=1200
frmCalcAtUnloadHeight=1095
frmCalcAtUnloadWidth=2280
frmCalcmnuWinMicroWindow=True
frmCalcLeft=500
frmCalcTop=500
frmCalcHeight=3525
frmCalcWidth=6690
EOF
else
    cat >"$ini" <<'EOF'
[Settings]
frmCalcAtUnloadLeft=500
frmCalcAtUnloadTop=1200
frmCalcAtUnloadHeight=3900
frmCalcAtUnloadWidth=7005
frmCalcMicroLeft=4500
frmCalcMicroTop=3000
frmCalcMicroHeight=1095
frmCalcMicroWidth=2280
frmAnnuityLeft=6000
frmAnnuityTop=1500

[Annuity]
MsgLoan=7
EOF
fi

stored() { # KEY: the value stored under KEY, or empty
    sed -n "s/^$1=//p" "$ini"
}

# The outer frame of window ID in pixels, "left top width height": the client's place on
# the root less the frame's extents the manager announces, its size plus them.
outer_frame() {
    local id="$1" info extents l r t b x y w h
    info=$(xwininfo -id "$id")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] || fail "$manager announces no frame extents for window $id"
    IFS=, read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# The frame is drawn once the manager has taken the window: wait for its extents.
wait_framed() {
    for _ in $(seq 1 50); do
        xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '=' && { sleep 0.3; return 0; }
        sleep 0.1
    done
    fail "$manager did not frame window $1"
}

within_pixel() { # A B (twips or pixels, with their unit in $3): |A - B| <= one pixel
    local a="$1" b="$2" pixel="$3" d
    d=$(awk -v a="$a" -v b="$b" 'BEGIN { d = a - b; print (d < 0 ? -d : d) }')
    awk -v d="$d" -v p="$pixel" 'BEGIN { exit !(d <= p) }'
}

wait_exit() {
    for _ in $(seq 1 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "run $1: the program did not end after File Exit"
    wait "$app_pid" || fail "run $1: the program exited with an error: $(cat "$work/app.log")"
    app_pid=
}

keys="frmCalcAtUnloadLeft frmCalcAtUnloadTop frmCalcAtUnloadHeight frmCalcAtUnloadWidth"
[ "$kind" = normal ] && keys="$keys frmCalcLeft frmCalcTop frmCalcHeight frmCalcWidth"
[ "$kind" = normal ] && keys="$keys frmCalcMicroLeft frmCalcMicroTop frmCalcMicroHeight"
[ "$kind" = normal ] && keys="$keys frmCalcMicroWidth frmAnnuityLeft frmAnnuityTop"
declare -A first_stored
first_shown=
first_annuity=
for run in $(seq 1 "$runs"); do
    # What this start must show: the outer geometry stored by the run before.
    want="$(stored frmCalcAtUnloadLeft) $(stored frmCalcAtUnloadTop)"
    want="$want $(stored frmCalcAtUnloadWidth) $(stored frmCalcAtUnloadHeight)"
    start_program "$program"
    wait_framed "$window"
    shown=$(outer_frame "$window")
    read -r sl st sw sh <<<"$shown"
    read -r wl wt ww wh <<<"$want"
    if [ "$kind" = huge ]; then
        [ "$sw" -le 1280 ] && [ "$sh" -le 800 ] ||
            fail "run $run: shown outer frame $shown is larger than the screen"
    fi
    for pair in "$sl $wl" "$st $wt" "$sw $ww" "$sh $wh"; do
        [ "$kind" = huge ] && [ "$run" = 1 ] && break
        read -r px tw <<<"$pair"
        within_pixel "$((px * 15))" "$tw" 15 ||
            fail "run $run: shown outer frame $shown (pixels) is not the stored $want (twips)"
    done
    [ -n "$first_shown" ] || first_shown="$shown"
    read -r fl ft fw fh <<<"$first_shown"
    for pair in "$sl $fl" "$st $ft" "$sw $fw" "$sh $fh"; do
        within_pixel $pair 1 || fail "run $run: shown frame $shown, first run $first_shown"
    done

    if [ "$kind" = normal ]; then
        # Into the micro window and out again (Ctrl+S twice): each geometry is stored as
        # the outer window's and given back as it was.
        xdotool key --delay 300 ctrl+s ctrl+s
        sleep 0.5
        back=$(outer_frame "$window")
        [ "$back" = "$shown" ] || fail "run $run: after the micro window the frame is $back, was $shown"
        # The financial calculator opens where it was closed, and is closed where it is.
        xdotool key --delay 150 alt+w f Return
        annuity=$(wait_window '^Loan Annuities$' 10) ||
            fail "run $run: the financial calculator did not open"
        wait_framed "$annuity"
        placed=$(outer_frame "$annuity" | cut -d' ' -f1,2)
        read -r al at <<<"$placed"
        within_pixel "$((al * 15))" "$(stored frmAnnuityLeft)" 15 &&
            within_pixel "$((at * 15))" "$(stored frmAnnuityTop)" 15 ||
            fail "run $run: financial calculator at $placed pixels, stored $(stored frmAnnuityLeft) $(stored frmAnnuityTop) twips"
        [ -n "$first_annuity" ] || first_annuity="$placed"
        read -r fal fat <<<"$first_annuity"
        within_pixel "$al" "$fal" 1 && within_pixel "$at" "$fat" 1 ||
            fail "run $run: financial calculator at $placed, first run $first_annuity"
        xdotool windowactivate --sync "$annuity" key --delay 100 alt+F4
        for _ in $(seq 1 50); do
            xdotool search --name '^Loan Annuities$' >/dev/null 2>&1 || break
            sleep 0.1
        done
        xdotool windowactivate --sync "$window"
        sleep 0.3
    fi
    xdotool key --delay 150 alt+f x
    wait_exit "$run"

    line="run $run:"
    for key in $keys; do
        value=$(stored "$key")
        [ -n "$value" ] || fail "run $run: nothing stored under $key"
        [ -n "${first_stored[$key]:-}" ] || first_stored[$key]="$value"
        within_pixel "$value" "${first_stored[$key]}" 15 ||
            fail "run $run: $key is $value twips, the first run stored ${first_stored[$key]}"
        line="$line $key=$value"
    done
    echo "$line shown=$shown"
done
echo "PASS: $runs runs under $manager ($kind): stored and shown geometry within a pixel of the first run"
