#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The key chord table typed into the real program through the X server, under Xvfb with the
# window manager NAME (openbox or xfwm4).
# Usage: xvfb_key_chords.sh PROGRAM BELL_COUNTER NAME
set -euo pipefail
program="$1"
bell_counter="$2"
manager="$3"
work=$(mktemp -d)
trap 'stop_wm; kill "${bells_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/xvfb_common.sh"
start_xvfb
start_wm "$manager"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$bell_counter" >"$work/bells" &
bells_pid=$!
for _ in $(seq 1 50); do
    grep -q ready "$work/bells" 2>/dev/null && break
    sleep 0.1
done
grep -q ready "$work/bells" || fail "the bell counter did not start"

mkdir "$work/cases"
python3 "$(dirname "$0")/key_chords_x.py" "$program" "$work/bells" "$work/cases"
