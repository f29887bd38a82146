#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb with a private settings folder, types a session
# through the X server, leaves with File Exit and checks the settings it wrote.
# Usage: xvfb_session.sh PROGRAM
set -euo pipefail
program="$1"
work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; stop_wm; kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/xvfb_common.sh"
# Under a window manager, as users run it: it frames, places and focuses the windows.
start_xvfb
start_wm openbox

use_private_folders
start_program "$program"

# 12 + 3 Enter (the total opens the Modes menu again), then adding-machine mode and
# tape off from their shortcuts.
xdotool type --delay 30 '12+3'
xdotool key --delay 30 Return ctrl+a ctrl+o
xdotool type --delay 30 '5+'
# Leave through the File menu: Alt+F opens it, x chooses Exit.
xdotool key --delay 100 alt+f x

for _ in $(seq 1 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after File Exit"
wait "$app_pid" || fail "the program exited with an error: $(cat "$work/app.log")"

[ -f "$ini" ] || fail "no settings file at $ini"
expect() {
    grep -qx "$1" "$ini" || fail "settings lack '$1':"$'\n'"$(cat "$ini")"
}
expect '\[Settings\]'
expect 'frmCalcmintMode=0'
expect 'frmCalcchkTapeOff=1'
expect 'frmCalctxtDec=2'
expect 'frmCalcmnuWinPadTape=False'
expect 'frmCalcAtUnloadWidth=6690'
echo "PASS: session typed through the X server; settings written on File Exit"
