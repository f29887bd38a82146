#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the help file that the program's help window shows: UTF-8, self-contained, its
# elements closed in order, every link inside it leading to a topic, a contents list naming
# every topic, and the financial calculator's topic reachable as context 23.
# Usage: check_help.sh FILE.html
set -eu
file="$1"

iconv -f UTF-8 -t UTF-8 "$file" >/dev/null || { echo "$file: not valid UTF-8" >&2; exit 1; }

awk '
function fail(message) { print FILENAME ": " message > "/dev/stderr"; failed = 1 }
function attribute(tag, name,    found) {
    if (!match(tag, "[ \t\n]" name "=\"[^\"]*\"")) return ""
    found = substr(tag, RSTART + 1, RLENGTH - 1)
    return substr(found, length(name) + 3, length(found) - length(name) - 3)
}
{ doc = doc $0 "\n" }
END {
    if (doc !~ /^<!DOCTYPE html>\n/) fail("does not begin with <!DOCTYPE html>")
    if (doc !~ /<html lang="[a-z]+">/) fail("no <html lang=...>")
    if (doc !~ /<meta charset="utf-8">/) fail("no <meta charset=\"utf-8\">")
    if (doc ~ /<!--/) fail("comments are not expected in the help")

    void["meta"] = void["br"] = void["hr"] = void["img"] = void["link"] = void["wbr"] = 1
    depth = 0; section = 0; inHeading = 0
    rest = doc
    while (match(rest, /<[^>]*>/)) {
        tag = substr(rest, RSTART, RLENGTH)
        rest = substr(rest, RSTART + RLENGTH)
        if (tag ~ /^<!DOCTYPE/) continue
        if (!match(tag, /^<\/?[a-zA-Z][a-zA-Z0-9]*/)) { fail("not a tag: " tag); continue }
        name = tolower(substr(tag, 1, RLENGTH)); sub(/^<\/?/, "", name)
        if (name == "script" || name == "iframe" || name == "object" || name == "embed" ||
            name == "img" || name == "link")
            fail("<" name "> does not belong in a self-contained help file")
        if (tag ~ /^<\//) {
            if (depth == 0 || stack[depth] != name)
                fail("</" name "> closes <" (depth ? stack[depth] : "nothing") ">")
            else depth--
            if (name == "h2") inHeading = 0
            continue
        }
        if (name == "h2") { section++; inHeading = 1; heading[section] = "" }
        if (!(name in void) && tag !~ /\/>$/) stack[++depth] = name
        if (tag ~ /[ \t\n](src|on[a-z]+)=/) fail("attribute not allowed: " tag)
        id = attribute(tag, "id")
        if (id != "") {
            if (id in sectionOf) fail("id \"" id "\" is used twice")
            sectionOf[id] = section
            if (inHeading) heading[section] = heading[section] " " id
        }
        href = attribute(tag, "href")
        if (tag ~ /[ \t\n]href=/) {
            if (href !~ /^#./) fail("link that leaves the file: " tag)
            else { links[++linkCount] = substr(href, 2); if (inContents) listed[substr(href, 2)] = 1 }
        }
        if (id == "contents") contentsSection = section
        inContents = (contentsSection != "" && section == contentsSection)
    }
    if (depth != 0) fail("<" stack[depth] "> is never closed")
    if (doc ~ /url\(|@import/) fail("the style sheet loads something from outside")

    for (i = 1; i <= linkCount; i++)
        if (!(links[i] in sectionOf)) fail("link to #" links[i] " has no matching id")
    if (contentsSection == "") fail("no contents (id=\"contents\")")
    for (s = 1; s <= section; s++) {
        if (s == contentsSection) continue
        n = split(heading[s], names, " "); named = 0
        for (i = 1; i <= n; i++) if (names[i] in listed) named = 1
        if (!named) fail("the topic of heading " s " (" (n ? substr(heading[s], 2) : "no id") ") is not in the contents")
    }
    if (!("context-23" in sectionOf)) fail("no id=\"context-23\" for the financial calculator")
    if (!("financial-calculator" in sectionOf)) fail("no id=\"financial-calculator\"")
    else if (sectionOf["context-23"] != sectionOf["financial-calculator"])
        fail("context-23 is not the financial calculator topic")
    exit failed
}' "$file"
