#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys and focus as the X server and a window manager deliver them, in the real program:
#   "=" typed in the entry box totals as Enter does (the tape, read from the X clipboard);
#   F1 opens the help window from the main window and from the financial calculator;
#   a calculator field that Shift+Tab brings the focus back to keeps its caret at the end
#   (stored rate 7.5, End, Tab, Shift+Tab, 9 gives 7.59);
#   Months/Years is one tab stop, on the selected button: with Years selected, Tab from
#   Calculate lands on Years; Enter on Months moves on to the payment timing, not to Years;
#   the arrow from Months selects Years. Space on a button selects it, so a focus on the
#   wrong button shows in the stored choice.
# The calculator's fields and term unit are read from the settings it writes at each close.
# Usage: xvfb_keys_focus.sh PROGRAM openbox|xfwm4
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
cat >"$ini" <<'EOF'
[Settings]
frmCalcmnuWinPadTape=True
frmAnnuityLeft=9000
frmAnnuityTop=1500

[Annuity]
MsgLoan=7
txtRate=7.5
OptNper0=False
OptNper1=True
EOF
printf 'Top                    Top\r\n                  12.00   \r\n                   3.00 + \r\n                  15.00 * \r\n                          ' \
    >"$work/expected-tape"

start_program "$program"
main="$window"

# "=" as Enter, then Edit, Copy Entire Tape.
xdotool type --delay 40 '12+3='
xdotool key --delay 150 alt+e e
for _ in $(seq 1 50); do
    timeout 5 xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null &&
        cmp -s "$work/clipboard" "$work/expected-tape" && break
    sleep 0.1
done
cmp -s "$work/clipboard" "$work/expected-tape" ||
    fail "after 12+3= the tape is $(od -c "$work/clipboard" | head -n 8)"

close_help() {
    local help
    help=$(wait_window '^Tallyrow Help$') || fail "F1 did not open the help $1"
    focus_window "$help"
    xdotool key alt+F4
    wait_gone "$help" || fail "the help window did not close"
}
xdotool key F1
close_help "from the main window"

open_calculator() {
    focus_window "$main"
    # Win, Financial Calc, Loan Calc.
    xdotool key --delay 150 alt+w f Return
    annuity=$(wait_window '^Loan Annuities$') || fail "the financial calculator did not open"
    focus_window "$annuity"
}
# Closing writes the calculator's fields and term unit.
close_calculator() {
    focus_window "$annuity"
    xdotool key alt+F4
    wait_gone "$annuity" || fail "the financial calculator did not close"
}
expect() {
    local line
    for line in "$@"; do
        grep -qx "$line" "$ini" || fail "$step: the settings lack '$line':"$'\n'"$(cat "$ini")"
    done
}

step="the rate, Tab from Calculate"
open_calculator
# The term's access key, Tab into the rate, to its end, away and back, and a digit.
xdotool key --delay 120 alt+t Tab End Tab shift+Tab
xdotool type --delay 40 '9'
# The balloon payment's access key, Enter on to Calculate, Tab to the term unit, Space.
xdotool key --delay 120 alt+b Return Tab space
xdotool key F1
close_help "from the financial calculator"
close_calculator
expect 'txtRate=7.59' 'OptNper0=False' 'OptNper1=True'

step="Enter on Months"
open_calculator
xdotool key --delay 150 alt+m Return space
close_calculator
expect 'OptNper0=True' 'OptNper1=False'

step="the arrow from Months"
open_calculator
xdotool key --delay 150 alt+m Right
close_calculator
expect 'OptNper0=False' 'OptNper1=True'

focus_window "$main"
xdotool key --delay 150 alt+f x
for _ in $(seq 1 100); do
    alive || break
    sleep 0.1
done
alive && fail "the program did not end after File Exit"
wait "$app_pid" || fail "the program exited with status $?"
app_pid=
echo "PASS ($manager): = totals, F1 opens the help, the rate kept its caret, the term unit is one tab stop"
