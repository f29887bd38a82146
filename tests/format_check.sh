#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source of the project follows .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h' -not -path './build/*')
[ ${#sources[@]} -gt 0 ] || { echo "no sources found" >&2; exit 1; }
clang-format --dry-run -Werror "${sources[@]}"
