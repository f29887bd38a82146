# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Xvfb tests. Needs $work (a private folder) and a fail function.

# A display of our own, numbered by Xvfb itself so parallel runs never collide.
start_xvfb() {
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local number
    read -r -t 20 number <&"$display_fd" || fail "Xvfb did not start"
    export DISPLAY=":$number"
}

# Starts the window manager NAME (openbox or xfwm4) on $DISPLAY, as a user's desktop has
# one: it frames, places and focuses windows, which a bare X server does not. Waits until
# the manager has taken the screen (its check window is on the root). Sets wm_pid; call
# stop_wm (or let the test's exit trap kill $wm_pid) to end it.
start_wm() {
    local name="$1" attempt
    # A manager started the instant the server is up may still fail to open the display
    # when many tests start at once: a manager that ended before taking the screen is
    # started again.
    for attempt in 1 2 3; do
        case "$name" in
        openbox)
            openbox --sm-disable >"$work/wm.log" 2>&1 &
            ;;
        xfwm4)
            # xfwm4 reads its settings over D-Bus: give it a private bus of its own, which
            # ends with it.
            dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 &
            ;;
        *) fail "unknown window manager $name" ;;
        esac
        wm_pid=$!
        for _ in $(seq 1 100); do
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                return 0
            fi
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$wm_pid" 2>/dev/null && fail "$name did not take the screen"
        sleep 0.5
    done
    fail "$name did not start: $(cat "$work/wm.log")"
}

stop_wm() {
    [ -n "${wm_pid:-}" ] || return 0
    # dbus-run-session's child is the manager: end the whole group of it.
    pkill -TERM -P "$wm_pid" 2>/dev/null || true
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=
    # The next manager may only start once this one has left the screen.
    for _ in $(seq 1 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || return 0
        sleep 0.1
    done
}

# The program's settings, data and runtime folders in $work, so that no run reads or writes the
# user's own, and the real platform rather than the offscreen one a test runner may set.
# Sets ini, the settings file's path.
use_private_folders() {
    export XDG_CONFIG_HOME="$work/config"
    export XDG_RUNTIME_DIR="$work/runtime"
    export XDG_DATA_HOME="$work/data"
    mkdir -p "$XDG_CONFIG_HOME/tallyrow" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    ini="$XDG_CONFIG_HOME/tallyrow/tallyrow.ini"
}

# The program is still running.
alive() {
    kill -0 "$app_pid" 2>/dev/null
}

# Prints the id of the newest shown window whose title matches REGEX, waiting up to
# SECONDS (20) while the program runs. One search at a time: xdotool's --sync search gives
# up with an X error when a window it looks at closes under it, as a starting program's and
# a window manager's windows do.
wait_window() {
    local regex="$1" found
    for _ in $(seq 1 $((${2:-20} * 10))); do
        found=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | tail -n 1) || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        alive || return 1
        sleep 0.1
    done
    return 1
}

# Starts PROGRAM [ARGUMENTS...] (the program, or a tracer with the program and its
# arguments), waits for the main window and gives it the keyboard; sets app_pid and window.
start_program() {
    "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=$(wait_window '^Calc Mode, Tallyrow$') || fail "the main window did not appear"
    xdotool windowfocus --sync "$window"
    sleep 0.3
}
