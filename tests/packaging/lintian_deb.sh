#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb and runs Debian's lintian on it: any error or warning fails, and so do
# the informational tags a distribution's reviewer asks about. The tags lintian explains
# are printed either way. Usage: lintian_deb.sh BUILD_DIR
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/build_deb.sh"
build_deb "$build"

# With --fail-on error,warning lintian exits non-zero on an error or a warning, and also when
# it could not read the package; informational tags (shown by --display-info) are checked
# by name below.
status=0
report=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || status=$?
printf '%s\n' "$report"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (exit status $status)"
for tag in binary-has-unneeded-section hardening-no-bindnow \
    package-contains-documentation-outside-usr-share-doc no-manual-page no-changelog \
    no-copyright-file; do
    if grep -q " $tag" <<<"$report"; then fail "lintian reports $tag"; fi
done
echo "PASS: lintian reports no error or warning on $(basename "$deb")"
