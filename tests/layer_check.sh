#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders are layers and includes point one way, down them:
#   core  <  engine, annuity  <  settings  <  gui  <  mainwindow, annuity/window  <  app
# The standard C++ layers include nothing of Qt; no folder includes from a folder above it,
# nor from the folder beside it: the engine and the solver share only core/. testing/,
# tools/, tests/, bench/ and fuzz/ may include anything. With a folder as argument the check
# reads that tree instead.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# The folder a path belongs to: annuity/window/ is a layer of its own.
folder_of() {
    case $1 in
    annuity/window/*) echo annuity/window ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
    esac
}
rank_of() {
    case $1 in
    core) echo 0 ;;
    engine | annuity) echo 1 ;;
    settings) echo 2 ;;
    gui) echo 3 ;;
    mainwindow | annuity/window) echo 4 ;;
    app) echo 5 ;;
    *) echo "" ;;
    esac
}

mapfile -t sources < <(find core engine annuity settings gui mainwindow app \
    \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
[ ${#sources[@]} -gt 0 ] || { echo "no sources found" >&2; exit 1; }

status=0
for source in "${sources[@]}"; do
    from=$(folder_of "$source")
    from_rank=$(rank_of "$from")
    while IFS=: read -r line text; do
        if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*|qt[A-Za-z]*/)[^\>]*\> ]]; then
            if [ "$from_rank" -le 1 ]; then
                echo "$source:$line: Qt in a standard C++ layer: $text" >&2
                status=1
            fi
            continue
        fi
        [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
        target=$(folder_of "${BASH_REMATCH[1]}")
        [ -n "$target" ] && [ "$target" != "$from" ] || continue
        target_rank=$(rank_of "$target")
        if [ -z "$target_rank" ]; then
            echo "$source:$line: includes from $target/, which the program does not build on: $text" >&2
            status=1
        elif [ "$target_rank" -gt "$from_rank" ]; then
            echo "$source:$line: $from/ includes from $target/, a layer above it: $text" >&2
            status=1
        elif [ "$target_rank" -eq "$from_rank" ]; then
            echo "$source:$line: $from/ includes from $target/, beside it: $text" >&2
            status=1
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$source" || true)
done
[ $status -eq 0 ] && echo "layers: ${#sources[@]} files include only downward"
exit $status
