#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program killed (SIGKILL) at random moments while keys are typed into it, under
# Xvfb and openbox. Each next start must ask whether to restore the tape; Yes must bring back
# exactly the postings whose records the journal held complete at the kill: the restored
# tape (read through Copy Entire Tape) equals a fresh engine's replay of the journal file as
# the kill left it, no line more and none fewer.
# Usage: xvfb_journal_kill.sh PROGRAM JOURNAL_TAPE [KILLS] [SEED]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
journal_tape=$(realpath "$2")
kills=${3:-25}
seed=${4:-$$}
work=$(mktemp -d)
trap 'kill -9 "${app_pid:-}" 2>/dev/null || true; stop_wm; kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL (seed $seed, kill $kill): $*" >&2; exit 1; }

source "$here/xvfb_common.sh"
start_xvfb
start_wm openbox
use_private_folders
# Pad Tape on: Copy Entire Tape then shows no hint first, so nothing waits for a click.
printf '[Settings]\nfrmCalcmnuWinPadTape=True\n' >"$ini"
RANDOM=$seed
kill=0

# Keys a person types in calculator mode; none of them can bring up a message box.
random_keys() {
    local keys="" i
    for i in $(seq 1 $((RANDOM % 6 + 2))); do
        keys+="$((RANDOM % 900 + 1))"
        case $((RANDOM % 4)) in
        0) keys+="+" ;;
        1) keys+="-" ;;
        2) keys+="=" ;;
        3) keys+="+=" ;;
        esac
    done
    printf '%s' "$keys"
}

tape_is() {
    timeout 5 xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null &&
        cmp -s "$work/clipboard" "$1"
}

start_program "$program"
journal=$(find "$XDG_DATA_HOME" -name session.journal | head -n 1)
[ -n "$journal" ] || fail "no session journal under $XDG_DATA_HOME"

for kill in $(seq 1 "$kills"); do
    # Typing goes on in the background while the kill comes at a random moment in it.
    xdotool type --delay $((RANDOM % 20 + 10)) "$(random_keys)" &
    typing=$!
    sleep "0.$((RANDOM % 40 + 5))"
    kill -9 "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    wait "$typing" 2>/dev/null || true
    cp "$journal" "$work/killed.journal"
    "$journal_tape" "$work/killed.journal" >"$work/expected" || fail "the journal could not be read"

    "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    question=$(wait_window '^Tallyrow$') || fail "the restore question did not appear"
    xdotool windowfocus --sync "$question" key --delay 30 Return
    window=$(wait_window '^Calc Mode, Tallyrow$') || fail "the main window did not appear"
    xdotool windowfocus --sync "$window"
    # Edit menu, Copy Entire Tape.
    xdotool key --delay 60 alt+e e
    for _ in $(seq 1 30); do
        tape_is "$work/expected" && break
        sleep 0.1
    done
    if ! tape_is "$work/expected"; then
        diff <(tr '\r' '~' <"$work/expected") <(tr '\r' '~' <"$work/clipboard") >&2 || true
        fail "the restored tape is not the journal's"
    fi
done
kill -9 "$app_pid"
echo "$kills kills, every restore showed exactly the postings journaled before the kill"
