#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Correcting a posted line in the real program under Xvfb and openbox, by mouse and keys as a
# person does: 12+30+5+ Enter typed, a double click on the 30.00 line opens Correct Line, 3.5
# typed over the amount and Enter. The tape, read through Copy Entire Tape from the X
# clipboard, must be the one 12+3.5+5+ Enter gives typed fresh (the script runner types it).
# The double click's height is found by trying the tape's first lines from the top: the
# dialog of the right line shows the amount 30, read back through its own Copy.
# Usage: xvfb_correct_line.sh PROGRAM SCRIPT_RUNNER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
runner=$(realpath "$2")
work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; stop_wm; kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Pad Tape on: Copy Entire Tape then shows no hint first, so nothing waits for a click.
mkdir -p "$work/fresh-settings"
printf '[Settings]\nfrmCalcmnuWinPadTape=True\n' >"$work/fresh-settings/tallyrow.ini"
printf 'type 12+3.5+5+\nkey Enter\n' |
    QT_QPA_PLATFORM=offscreen "$runner" --settings "$work/fresh-settings" |
    tail -n 1 | python3 -c '
import json, sys
sys.stdout.write(json.loads(sys.stdin.read())["windows"]["frmCalc"]["controls"]["txtTape"]["text"])
' >"$work/expected-tape"

source "$here/xvfb_common.sh"
start_xvfb
start_wm openbox
use_private_folders
cp "$work/fresh-settings/tallyrow.ini" "$ini"
start_program "$program"
xdotool type --delay 30 '12+30+5+'
xdotool key --delay 30 Return
sleep 0.3

clipboard() {
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

eval "$(xdotool getwindowgeometry --shell "$window")"
# The tape's left edge is 3960 twips into the window (264 pixels at 96 dots per inch).
tape_x=$((X + 264 + 60))
found=""
for y in $(seq 24 3 140); do
    xdotool mousemove --sync "$tape_x" $((Y + y)) click --repeat 2 --delay 60 1
    dialog=$(wait_window '^Correct Line$' 1) || {
        # A line no posting wrote (the header) says so in a message box: OK, and on.
        if wait_window '^Tallyrow$' 1 >/dev/null; then
            xdotool key --delay 50 Return
            sleep 0.2
        fi
        continue
    }
    xdotool windowfocus --sync "$dialog"
    xdotool key --delay 50 ctrl+a ctrl+c
    sleep 0.2
    if [ "$(clipboard)" = 30 ]; then
        found=$y
        break
    fi
    xdotool key --delay 50 Escape
    sleep 0.2
done
[ -n "$found" ] || fail "no double click on the tape opened the correction of the 30.00 line"
# The amount is selected: typing replaces it; Enter is Change.
xdotool type --delay 50 '3.5'
xdotool key --delay 50 Return
sleep 0.5
wait_window '^Correct Line$' 1 >/dev/null && fail "the dialog stayed open after Enter"
xdotool windowfocus --sync "$window"
# Edit menu, Copy Entire Tape.
xdotool key --delay 150 alt+e e
for _ in $(seq 1 50); do
    clipboard >"$work/clipboard"
    cmp -s "$work/clipboard" "$work/expected-tape" && break
    sleep 0.1
done
cmp -s "$work/clipboard" "$work/expected-tape" ||
    fail "the tape is $(od -c "$work/clipboard" | head -n 12), not $(od -c "$work/expected-tape" | head -n 12)"
echo "PASS: a double click on the line, 3.5 and Enter corrected the tape to the one typed fresh"
