#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file says its licence in its first lines, in the SPDX form that tools read:
# the C++ sources, the CMake files, and the shell and Python scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
line='SPDX-License-Identifier: GPL-3.0-or-later'
status=0
checked=0
while IFS= read -r path; do
    [ -f "$path" ] && [ ! -L "$path" ] || continue
    case $path in
    *.cpp | *.h | *CMakeLists.txt | *.cmake | *.sh | *.py) ;;
    *.*) continue ;;
    *) head -c 64 "$path" | grep -qE '^#!.*(bash|python|/sh)' || continue ;;
    esac
    checked=$((checked + 1))
    if ! head -n 3 "$path" | grep -qF "$line"; then
        echo "$path: no '$line' in its first three lines" >&2
        status=1
    fi
done < <(git ls-files 2>/dev/null || find . -type f -not -path './build/*' -not -path './.git/*' | sed 's|^\./||')
[ "$checked" -gt 0 ] || { echo "no sources found" >&2; exit 1; }
[ $status -eq 0 ] && echo "licence: $checked source files carry the SPDX line"
exit $status
