#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Print Tape and Export Tape in the real program under Xvfb and openbox, typed through
# xdotool: Ctrl+P opens Qt's print dialog, which (no printer on the test machine) prints to
# its PDF file, read back with pdftotext; Escape in it prints nothing. File, Export Tape
# (Alt+F E) saves a name typed in Qt's file dialog: tape.csv as CSV, tape.txt as the tape.
# Usage: xvfb_print_export.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; stop_wm; kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$here/xvfb_common.sh"
start_xvfb
start_wm openbox
use_private_folders
export HOME="$work/home"
mkdir -p "$HOME"
# Pad Tape on: the commands below show no hint first.
printf '[Settings]\nfrmCalcmnuWinPadTape=True\n' >"$ini"
cd "$work"
start_program "$program"
xdotool type --delay 30 '12+3+'
xdotool key --delay 30 Return
sleep 0.2

# The print dialog's own proposal: its document's name in the home folder.
pdf="$HOME/Tallyrow tape.pdf"
xdotool key --delay 30 ctrl+p
wait_window '^Print Tape$' >/dev/null || fail "Ctrl+P opened no print dialog"
sleep 0.5
xdotool key Escape
sleep 0.5
[ ! -e "$pdf" ] || fail "the cancelled print wrote $pdf"
xdotool key --delay 30 ctrl+p
wait_window '^Print Tape$' >/dev/null || fail "Ctrl+P opened no print dialog the second time"
sleep 0.5
xdotool key Return
for _ in $(seq 1 50); do [ -s "$pdf" ] && break; sleep 0.1; done
[ -s "$pdf" ] || fail "the print dialog's Print wrote no PDF"
printed=$(pdftotext -layout "$pdf" - | tr -d '\f' | sed 's/^ *//; s/ *$//' | grep -v '^$' | tr -s ' ')
expected=$(printf 'Top Top\n12.00\n3.00 +\n15.00 *\n%s Page 1 of 1' "$(date +%F)")
[ "$printed" = "$expected" ] || fail "printed: $printed"

export_as() {
    xdotool key --delay 150 alt+f e
    wait_window '^Export Tape$' >/dev/null || fail "Alt+F E opened no export dialog"
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    for _ in $(seq 1 50); do [ -s "$1" ] && break; sleep 0.1; done
    [ -s "$1" ] || fail "nothing exported to $1"
}
export_as "$work/tape.csv"
printf 'amount,mark,total,text\r\n12.00,,no,12.00\r\n3.00,+,no,3.00 +\r\n15.00,*,yes,15.00 *\r\n' \
    >"$work/expected.csv"
cmp "$work/tape.csv" "$work/expected.csv" || fail "the CSV: $(cat -A "$work/tape.csv")"
export_as "$work/tape.txt"
printf 'Top                    Top\r\n                  12.00   \r\n                   3.00 + \r\n                  15.00 * \r\n                          ' \
    >"$work/expected.txt"
cmp "$work/tape.txt" "$work/expected.txt" || fail "the text: $(cat -A "$work/tape.txt")"
alive || fail "the program ended"
echo "print and export through the real dialogs: OK"
