# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Xvfb tests after xvfb_common.sh: finding the program's windows and
# pointing at their controls. Needs $work, $app_pid and a fail function.

# Waits up to 10 s until window ID is no longer shown.
wait_gone() {
    local id="$1"
    for _ in $(seq 1 100); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.1
    done
    return 1
}

# Gives window ID the keyboard, through the manager when there is one.
focus_window() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    sleep 0.3
}

# A left click at X, Y pixels of window ID's client area.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.1 click 1
    sleep 0.3
}

# The double click on the main window's "Dec" label (twips 300, 480, 375 x 255 below the
# menu bar): its middle, below a menu bar of any usual height. Prints the id of the message
# box it opens; a double click that a busy machine delivered as two clicks is repeated.
double_click_label1() {
    local box
    for _ in 1 2 3; do
        xdotool mousemove --window "$1" 32 62 sleep 0.2 click --repeat 2 --delay 60 1
        if box=$(wait_window '^Tallyrow$' 5); then
            echo "$box"
            return 0
        fi
        alive || return 1
    done
    return 1
}
