#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs bench/x_key_bench (keys sent by the X server to the real main window) on an X server
# of its own, under Xvfb, with openbox managing the windows as a desktop's manager would.
# Usage: bench/x_keys.sh [BUILD_DIR] [--smoke]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
shift || true
work=$(mktemp -d)
trap 'kill "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "x_keys.sh: $*" >&2; exit 1; }
source tests/e2e/xvfb_common.sh
start_xvfb
start_wm openbox
use_private_folders
"$build/bench/x_key_bench" "$@" 2>"$work/bench.log" || { cat "$work/bench.log" >&2; exit 1; }
