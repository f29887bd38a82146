#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window loaded again from the financial calculator, on a desktop with a window
# manager, typed and clicked through the X server: open the Loan calculator, calculate,
# close the main window with the manager's Alt+F4, press Print to Tape and answer Yes, then
# use the new main window's message boxes (Tape to Notepad's hint) and the colour chooser
# (the double click on "Dec"). The program must live through all of it and, built with the
# sanitizers, report nothing.
# Usage: xvfb_reload.sh PROGRAM openbox|xfwm4
set -euo pipefail
program="$1"
manager="$2"
work=$(mktemp -d)
trap 'stop_wm; kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAIL ($manager): $*" >&2
    [ -f "$work/app.log" ] && sed -n 1,60p "$work/app.log" >&2
    exit 1
}

source "$(dirname "$0")/xvfb_common.sh"
source "$(dirname "$0")/xvfb_windows.sh"
start_xvfb
start_wm "$manager"

unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
use_private_folders
# A loan ready to calculate, the note already switched off, the calculator beside the main
# window, and an editor that opens nothing.
cat >"$XDG_CONFIG_HOME/tallyrow/tallyrow.ini" <<'EOF'
[Settings]
frmAnnuityLeft=9000
frmAnnuityTop=1500
TapeEditor=/bin/true

[Annuity]
MsgLoan=7
txtNper=360
txtRate=7.5
txtPV="150,000"
txtFV=0
EOF

start_program "$program"
first_main="$window"

# Win, Financial Calc, Loan Calc.
xdotool key --delay 150 alt+w f Return
annuity=$(wait_window '^Loan Annuities$') || fail "the financial calculator did not open"
# Calculate (twips 120, 360, 1455 x 375), then the main window closes by its manager.
click_at "$annuity" 56 36
focus_window "$first_main"
xdotool key alt+F4
wait_gone "$first_main" || fail "the main window did not close"
alive || fail "the program ended when the main window closed"

# Print to Tape (twips 1080, 840, 495 x 375) asks to load the main window again: Yes.
focus_window "$annuity"
click_at "$annuity" 88 68
question=$(wait_window '^Tallyrow$') || fail "Print to Tape did not ask to reload"
xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key Return
main=$(wait_window '^Calc Mode, Tallyrow$') || fail "the main window did not come back"
alive || fail "the program ended when the main window came back"
# On a busy machine the new window sometimes restores a size of a pixel or so (its frame's
# margins are not known yet when it restores); its size is not what this test is about,
# so it gets its usual client size back before the label is clicked.
xdotool windowsize "$main" 446 215

# Tape to Notepad shows its hint in a message box.
focus_window "$main"
xdotool key ctrl+n
hint=$(wait_window '^Tallyrow$') || { alive || fail "the program ended at Tape to Notepad's message"; fail "no message box"; }
xdotool windowfocus --sync "$hint" 2>/dev/null || true
xdotool key Return
wait_gone "$hint" || fail "the message box did not close"
alive || fail "the program ended after the message box"

# The double click on "Dec" (twips 300, 480 under the menu bar): a message, then the
# colour chooser, cancelled.
focus_window "$main"
note=$(double_click_label1 "$main") || { alive || fail "the program ended at the colour command's message"; fail "no message before the colour chooser"; }
xdotool windowfocus --sync "$note" 2>/dev/null || true
xdotool key Return
chooser=$(wait_window '^Select Color$') || { alive || fail "the program ended at the colour chooser"; fail "the colour chooser did not open"; }
xdotool windowfocus --sync "$chooser" 2>/dev/null || true
xdotool key Escape
wait_gone "$chooser" || fail "the colour chooser did not close"
alive || fail "the program ended after the colour chooser"

# File Exit closes the main window; the calculator's close box ends the program.
focus_window "$main"
xdotool key --delay 150 alt+f x
wait_gone "$main" || fail "File Exit did not close the main window"
focus_window "$annuity"
xdotool key alt+F4
for _ in $(seq 1 100); do
    alive || break
    sleep 0.1
done
alive && fail "the program did not end with its last window"
wait "$app_pid" || fail "the program exited with status $?"
app_pid=
grep -q 'Sanitizer' "$work/app.log" && fail "the sanitizers reported"
echo "PASS ($manager): the reloaded main window's message boxes and colour chooser work"
