#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tallyrow --help and --version print their texts on one screen and exit 0; any other
# argument gives one line on stderr and exit status 2; without a display the program says
# in one line that it needs a desktop session, instead of Qt's abort.
# Usage: check_command_line.sh TALLYROW VERSION
set -euo pipefail
program="$1"
version="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run ARGUMENTS...: sets status, and leaves stdout and stderr in $work/out and $work/err.
# The program never waits for input here, so a hang is a failure.
run() {
    status=0
    timeout 20 "$program" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
}

for option in --help --version; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option exits $status"
    [ ! -s "$work/err" ] || fail "$option writes to stderr: $(cat "$work/err")"
    lines=$(wc -l <"$work/out")
    width=$(awk '{ if (length > w) w = length } END { print w + 0 }' "$work/out")
    [ "$lines" -ge 1 ] && [ "$lines" -le 24 ] && [ "$width" -le 80 ] ||
        fail "$option prints $lines lines up to $width columns, not one screen"
done
run --help
grep -q '^Usage: tallyrow \[--help | --version\]$' "$work/out" || fail "--help: $(cat "$work/out")"
run --version
[ "$(head -n 1 "$work/out")" = "tallyrow $version" ] || fail "--version: $(cat "$work/out")"
grep -q 'GNU GPL version 3 or later' "$work/out" || fail "--version does not name the licence"

# Qt's own options among them: the program takes no arguments of its own besides the two.
bad_arguments=(-x --helpx --HELP -h -v '' 'a b' -platform 'offscreen' --help=1
    '--help --version' '--version x')
for arguments in "${bad_arguments[@]}"; do
    # A case with a blank is two arguments, except the one meant as a single blank.
    if [ "$arguments" = 'a b' ] || [ -z "$arguments" ]; then run "$arguments"; else
        # shellcheck disable=SC2086
        run $arguments
    fi
    [ "$status" -eq 2 ] || fail "'$arguments' exits $status, not 2"
    [ ! -s "$work/out" ] || fail "'$arguments' writes to stdout: $(cat "$work/out")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$arguments' gives: $(cat "$work/err")"
    grep -q "^tallyrow: unexpected argument '.*' (try 'tallyrow --help')$" "$work/err" ||
        fail "'$arguments' gives: $(cat "$work/err")"
done

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" \
    >"$work/out" 2>"$work/err" </dev/null || status=$?
[ "$status" -eq 1 ] || fail "without a display the program exits $status: $(cat "$work/err")"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q 'needs a desktop session' "$work/err" ||
    fail "without a display the program says: $(cat "$work/err")"
# An empty DISPLAY names no display either.
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY= timeout 20 "$program" \
    >"$work/out" 2>"$work/err" </dev/null || status=$?
[ "$status" -eq 1 ] && grep -q 'needs a desktop session' "$work/err" ||
    fail "with an empty DISPLAY the program exits $status: $(cat "$work/err")"
echo "PASS: --help, --version, wrong arguments and a start without a display"
