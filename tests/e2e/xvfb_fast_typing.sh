#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A fast typist through the X server: a column of 200 amounts, each with +, then =, typed by
# xdotool with no delay between keys, so that the server delivers them in bursts; then the
# C keys' Alt letters twice in a row and right before more keys (CTotal twice, CEntry after
# a digit); then a digit typed into the places box, whose key-up sends the focus back to the
# entry, with an amount right behind it in the same burst. Every key must land in the entry box in the order typed: the tape, read through
# Copy Entire Tape from the X clipboard, is the one the keys make one by one.
# Usage: xvfb_fast_typing.sh PROGRAM openbox|xfwm4
set -euo pipefail
program="$1"
manager="$2"
work=$(mktemp -d)
trap 'stop_wm; kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAIL ($manager): $*" >&2
    [ -f "$work/app.log" ] && sed -n 1,40p "$work/app.log" >&2
    exit 1
}

source "$(dirname "$0")/xvfb_common.sh"
source "$(dirname "$0")/xvfb_windows.sh"
start_xvfb
start_wm "$manager"

unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
use_private_folders
# Pad Tape on, so that Copy Entire Tape shows no hint.
printf '[Settings]\nfrmCalcmnuWinPadTape=True\n' >"$ini"

# The tape the keys make, each line padded to 26 characters as Pad Tape prints it.
python3 - >"$work/expected-tape" <<'PY'
import sys
lines = ["Top                    Top"]
line = lambda amount, mark: f"{amount:,.2f} {mark} ".rjust(26)
total = 0
for n in range(1, 201):
    amount = n + 0.25
    total += amount
    lines.append(line(amount, "+"))
lines += [line(total, "*"), " " * 26]
# CTotal twice: two zero totals.
lines += [line(0, "*"), " " * 26, line(0, "*"), " " * 26]
# 7, CEntry, 8 + =: the 7 is gone.
lines += [line(8, "+"), line(8, "*"), " " * 26]
# 3 into the places box (the floating decimal prints as before), then 4.5 + = in the entry.
lines += [line(4.5, "+"), line(4.5, "*"), " " * 26]
sys.stdout.write("\r\n".join(lines))
PY

start_program "$program"
# Adding Machine mode.
xdotool key ctrl+a
sleep 0.3
column=$(for n in $(seq 1 200); do printf '%d.25+' "$n"; done)
xdotool type --delay 0 "$column="
xdotool key --delay 0 alt+t alt+t 7 alt+n 8 plus equal
sleep 0.3
# The middle of the places box, below a menu bar of any usual height.
click_at "$window" 8 62
# Typed while the program is stopped, the keys wait in its connection and come in one burst.
kill -STOP "$app_pid"
xdotool type --delay 0 "34.5+="
kill -CONT "$app_pid"
xdotool key --delay 150 alt+e e
for _ in $(seq 1 100); do
    timeout 5 xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null &&
        cmp -s "$work/clipboard" "$work/expected-tape" && break
    sleep 0.1
done
cmp -s "$work/clipboard" "$work/expected-tape" ||
    fail "the tape differs: $(diff <(tr -d '\r' <"$work/expected-tape") \
        <(tr -d '\r' <"$work/clipboard") | head -n 20)"
echo "PASS ($manager)"
