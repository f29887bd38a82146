#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation file is complete and current: lupdate, run over the window code into a
# copy of each file, finds no text that is new (unfinished), and the file holds no entry
# left unfinished, vanished or obsolete, nor an empty translation.
# Usage: ts_check.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate="$1"
cd "$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in translations/tallyrow_*.ts; do
    if grep -n -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>' "$ts"; then
        echo "$ts: entries above are not translated" >&2
        status=1
    fi
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none mainwindow annuity/window gui app -ts "$copy" \
        >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
    if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$copy"; then
        echo "$ts: the window code has texts above that the file lacks or no longer uses" >&2
        status=1
    fi
done
exit $status
