#!/usr/bin/env bash
# Instructions Tallyrow runs from its start to the first map of its main window, counted by
# callgrind under Xvfb with fresh settings, data and cache folders. The count does not move
# with the machine's load, so it shows what a change costs at start-up where the wall-clock
# figure of bench/startup.sh cannot.
# Usage: bench/startup_instructions.sh [BUILD_DIR] [RUNS]   (3 runs unless told)
# Prints: instructions MEDIAN MIN MAX RUNS
set -euo pipefail
build="${1:-build/release}"
runs="${2:-3}"
command -v valgrind >/dev/null || { echo "startup_instructions.sh: needs valgrind" >&2; exit 1; }
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 number <&"$display_fd"
export DISPLAY=":$number" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS

counts=()
for run in $(seq 1 "$runs"); do
    export XDG_CONFIG_HOME="$work/fresh/config" XDG_DATA_HOME="$work/fresh/data"
    export XDG_CACHE_HOME="$work/fresh/cache" HOME="$work/fresh/home"
    rm -rf "$work/fresh" && mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    out="$work/callgrind.$run"
    # map_timer ends the program at its first map; callgrind writes its counts as it ends.
    "$build/bench/startup/map_timer" valgrind --tool=callgrind --callgrind-out-file="$out" \
        "$build/app/tallyrow" >/dev/null 2>>"$work/valgrind.log"
    for _ in $(seq 1 100); do
        grep -q '^totals:' "$out" 2>/dev/null && break
        sleep 0.1
    done
    count=$(awk '/^totals:/ {print $2}' "$out")
    [ -n "$count" ] || { echo "startup_instructions.sh: no count from run $run" >&2; exit 1; }
    counts+=("$count")
done
printf '%s\n' "${counts[@]}" | sort -n | awk -v runs="$runs" '
    { c[NR] = $1 }
    END { printf "instructions %d %d %d %d\n", c[int((NR + 1) / 2)], c[1], c[NR], runs }'
