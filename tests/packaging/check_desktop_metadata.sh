#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metadata as a menu and a software centre read them:
# desktop-file-validate and `appstreamcli validate --pedantic` say nothing at all; the entry
# names one main category of the freedesktop menu (two put it in two menus); the metadata's
# id is lowercase reverse-DNS and names the entry, its release is the project's version,
# it has a content rating, and its screenshots are the files kept in docs/screenshots at
# the sizes the metadata gives.
# Usage: check_desktop_metadata.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir="$1"
version="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
app_id=io.github.tallyrow.tallyrow
desktop="$source_dir/packaging/$app_id.desktop"
metainfo="$source_dir/packaging/$app_id.metainfo.xml"

report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
main_categories=" AudioVideo Audio Video Development Education Game Graphics Network Office
    Science Settings System Utility "
categories=$(sed -n 's/^Categories=//p' "$desktop")
main=()
IFS=';' read -r -a listed <<<"$categories"
for category in "${listed[@]}"; do
    [[ "$main_categories" == *[[:space:]]"$category"[[:space:]]* ]] && main+=("$category")
done
[ "${#main[@]}" -eq 1 ] || fail "the entry has ${#main[@]} main categories: $categories"

status=0
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "appstreamcli validate: $report"
if grep -q '^[EWIP]: ' <<<"$report"; then fail "appstreamcli validate --pedantic: $report"; fi

xml() { python3 - "$metainfo" "$1" <<'PY'
import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
for element in root.iterfind(sys.argv[2]):
    print(" ".join([(element.text or "").strip()] + [f"{k}={v}" for k, v in sorted(element.attrib.items())]))
PY
}
[ "$(xml id)" = "$app_id" ] || fail "the id is $(xml id)"
[[ "$app_id" =~ ^[a-z0-9]+(\.[a-z0-9_]+){2,}$ ]] || fail "$app_id is not lowercase reverse-DNS"
[ "$(xml launchable)" = "$app_id.desktop type=desktop-id" ] || fail "launchable: $(xml launchable)"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app_id" ] || fail "the entry's icon is not $app_id"
[ "$(xml project_license)" = GPL-3.0-or-later ] || fail "licence: $(xml project_license)"
xml 'releases/release' | grep -q "^ date=[0-9-]* version=$version$" ||
    fail "no release $version: $(xml 'releases/release')"
notes=$(xml 'releases/release/description//li'; xml 'releases/release/description/p')
[ -n "$notes" ] || fail "the release has no notes"
xml content_rating | grep -q 'type=oars-1.1' || fail "no OARS content rating"

shots=0
while read -r url height _type width; do
    name=${url##*/docs/screenshots/}
    file="$source_dir/docs/screenshots/$name"
    [ -f "$file" ] || fail "the screenshot $url is not in docs/screenshots"
    kind=$(file -b "$file")
    grep -q "^PNG image data, ${width#width=} x ${height#height=}," <<<"$kind" ||
        fail "$name is $kind, the metadata says $width $height"
    shots=$((shots + 1))
done < <(xml 'screenshots/screenshot/image')
[ "$shots" -ge 1 ] || fail "the metadata has no screenshot"
echo "PASS: desktop entry and AppStream metadata, $shots screenshots"
