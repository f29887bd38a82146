#!/usr/bin/env bash
# Median time from start to the first map of Tallyrow's main window under Xvfb, over 11
# runs, each with a fresh settings folder. Usage: bench/startup.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build/release}"
runs=11
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 number <&"$display_fd"
export DISPLAY=":$number" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
times=()
for run in $(seq 1 "$runs"); do
    export XDG_CONFIG_HOME="$work/config-$run"
    times+=("$("$build/bench/startup/map_timer" "$build/app/tallyrow")")
done
printf '%s\n' "${times[@]}" | sort -n | awk -v n="$runs" '{a[NR]=$1} END {printf "tallyrow first map: median %.1f ms over %d runs (min %.1f, max %.1f)\n", a[int((n+1)/2)], n, a[1], a[n]}'
