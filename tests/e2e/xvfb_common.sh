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

# Starts PROGRAM [ARGUMENTS...] (the program, or a tracer with the program and its
# arguments), waits for the main window and gives it the keyboard; sets app_pid and window.
start_program() {
    "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=$(timeout 20 xdotool search --sync --name '^Calc Mode, Tallyrow$' | head -n 1) ||
        fail "the main window did not appear"
    xdotool windowfocus --sync "$window"
    sleep 0.3
}
