#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time to the first map of each program's main window under Xvfb, the time from the
# map to its first paint into that window, and its resident memory 1.5 s after the map: Tallyrow, the floor window of bench/floor, and those of
# Debian's calculators that are installed. The programs take turns within each run, so that a
# busy machine slows them alike; each start has fresh settings and data folders.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (21 runs unless told)
# Prints one line a program: NAME MEDIAN_MS MIN_MS MAX_MS MEDIAN_RSS_KIB RUNS
#   MEDIAN_PAINT_MS MIN_PAINT_MS MAX_PAINT_MS (the first paint, after the map)
#
# bench/startup.sh --gl-check [BUILD_DIR] starts Tallyrow once and prints how many OpenGL
# drivers or Qt OpenGL integrations it loaded before its window mapped (0 is right: on a
# machine without a GPU a software driver costs tens of milliseconds and megabytes).
#
# bench/startup.sh --instructions [BUILD_DIR] [RUNS] counts the instructions Tallyrow and the
# floor execute until their window maps, under callgrind (which the machine's load does not
# move; about 3 s a start), and prints one line a program: NAME MEDIAN_INSTRUCTIONS RUNS.
set -euo pipefail
gl_check=0
instructions=0
if [ "${1:-}" = "--gl-check" ]; then
    gl_check=1
    shift
elif [ "${1:-}" = "--instructions" ]; then
    instructions=1
    shift
fi
build="${1:-build/release}"
runs="${2:-21}"
rss_after_ms=1500
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

programs=("tallyrow=$build/app/tallyrow" "floor=$build/bench/floor/floor")
for calculator in speedcrunch galculator qalculate-gtk kcalc gnome-calculator; do
    if command -v "$calculator" >/dev/null; then
        programs+=("$calculator=$(command -v "$calculator")")
    fi
done

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 number <&"$display_fd"
export DISPLAY=":$number" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
# No session bus: each program finds none, as on a bare X server.
unset DBUS_SESSION_BUS_ADDRESS

if [ "$gl_check" -eq 1 ]; then
    export XDG_CONFIG_HOME="$work/gl-config"
    LD_DEBUG=libs "$build/bench/startup/map_timer" "$build/app/tallyrow" >/dev/null 2>"$work/libs.log"
    grep 'calling init:' "$work/libs.log" |
        grep -cE '_dri\.so|libGLX_mesa|libEGL_mesa|libgallium|xcbglintegrations|libvulkan' || true
    exit 0
fi

# fresh_folders: settings, data and cache folders of a first start.
fresh_folders() {
    export XDG_CONFIG_HOME="$work/fresh/config" XDG_DATA_HOME="$work/fresh/data"
    export XDG_CACHE_HOME="$work/fresh/cache" HOME="$work/fresh/home"
    rm -rf "$work/fresh" && mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
}

if [ "$instructions" -eq 1 ]; then
    for run in $(seq 1 "$runs"); do
        for entry in "${programs[@]:0:2}"; do
            name="${entry%%=*}"
            fresh_folders
            # map_timer ends the program at its first map; callgrind writes its count then.
            if ! "$build/bench/startup/map_timer" valgrind --tool=callgrind \
                --callgrind-out-file="$work/callgrind.out" "${entry#*=}" \
                >/dev/null 2>>"$work/programs.log"; then
                echo "startup.sh: $name did not map a window under callgrind" >&2
                exit 1
            fi
            awk '/^(summary|totals):/ { print $2; exit }' "$work/callgrind.out" >>"$work/$name.instructions"
            rm -f "$work/callgrind.out"
        done
    done
    for entry in "${programs[@]:0:2}"; do
        name="${entry%%=*}"
        sort -n "$work/$name.instructions" |
            awk -v name="$name" '{ v[NR] = $1 } END { printf "%s %d %d\n", name, v[int((NR + 1) / 2)], NR }'
    done
    exit 0
fi

for run in $(seq 1 "$runs"); do
    for entry in "${programs[@]}"; do
        name="${entry%%=*}"
        fresh_folders
        if ! result=$("$build/bench/startup/map_timer" --rss-after "$rss_after_ms" --first-paint \
            "${entry#*=}" 2>>"$work/programs.log"); then
            echo "startup.sh: $name did not map a window" >&2
            exit 1
        fi
        echo "$result" >>"$work/$name.times"
    done
done

for entry in "${programs[@]}"; do
    name="${entry%%=*}"
    sort -n -k1,1 "$work/$name.times" | awk -v name="$name" '
        { t[NR] = $1; r[NR] = $2; p[NR] = $3 }
        END {
            n = NR
            # the median resident memory and first paint, over the same runs
            for (i = 1; i <= n; i++) { s[i] = r[i]; q[i] = p[i] }
            for (i = 2; i <= n; i++) { v = s[i]; for (j = i - 1; j >= 1 && s[j] > v; j--) s[j + 1] = s[j]; s[j + 1] = v }
            for (i = 2; i <= n; i++) { v = q[i]; for (j = i - 1; j >= 1 && q[j] > v; j--) q[j + 1] = q[j]; q[j + 1] = v }
            m = int((n + 1) / 2)
            printf "%s %.1f %.1f %.1f %d %d %.2f %.2f %.2f\n", name, t[m], t[1], t[n], s[m], n, q[m], q[1], q[n]
        }'
done
