#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tape leaving the real program under Xvfb, on a generic desktop with private XDG folders.
#   copy:   Copy Entire Tape puts the exact tape text on the X clipboard (read with xclip).
#   editor: Tape to Notepad, twice, opens a new owner-only file each time, in the program's
#           own owner-only folder under XDG_RUNTIME_DIR, through the desktop's default
#           application for plain text: a recording stand-in editor registered in the
#           private folders (its .desktop file and mimeapps.list), which xdg-open finds as it
#           would the user's own editor. The program's tape files older than a day are gone
#           once its window shows, and again after its exit; nothing else in the folder is.
#   handoffs: the program runs under strace while the tape goes to the editor, the help
#           opens and System Info starts a stand-in on PATH; check_handoffs.py then reads
#           from the trace how each was handed over. There is no session bus, PATH starts
#           with "." and an empty entry, and the current folder holds recording stand-ins
#           of dbus-launch, xdg-open and hardinfo: none of them may run.
# Usage: [KEEP_TRACE=FILE] [KEEP_WORK=1] xvfb_export.sh PROGRAM copy|editor|handoffs
# (KEEP_TRACE: a copy of the handoffs trace; KEEP_WORK: the work folder is kept and named;
# both to read after a failure)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
mode="$2"
work=$(mktemp -d)
[ -z "${KEEP_WORK:-}" ] || echo "work folder: $work" >&2
trap 'kill "${app_pid:-}" 2>/dev/null || true; stop_wm; kill "${xvfb_pid:-}" 2>/dev/null || true; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The tape after 12 + 3 + Enter in calculator mode with Pad Tape on, as the golden script
# case copy_tape_padded_lines has it.
printf 'Top                    Top\r\n                  12.00   \r\n                   3.00 + \r\n                  15.00 * \r\n                          ' \
    >"$work/expected-tape"

source "$here/xvfb_common.sh"
# Under a window manager, as users run it: it frames, places and focuses the windows.
start_xvfb
start_wm openbox

# A generic desktop: no desktop environment, session bus or browser setting of the machine
# may decide which program opens the file.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID BROWSER \
    DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
export TMPDIR="$work/tmp"
export XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_CONFIG_HOME/tallyrow" "$XDG_DATA_HOME/applications" "$XDG_RUNTIME_DIR" "$TMPDIR" \
    "$work/opened" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
tapes="$XDG_RUNTIME_DIR/tallyrow"
# Pad Tape on: neither command shows its hint, so nothing waits for a click.
printf '[Settings]\nfrmCalcmnuWinPadTape=True\n' >"$XDG_CONFIG_HOME/tallyrow/tallyrow.ini"

# The stand-in editor: for each file it is given, its path, rights and content.
cat >"$work/record-editor" <<EOF
#!/bin/sh
call=\$(mktemp -d "$work/opened/call.XXXXXX")
printf '%s' "\$1" >"\$call/path"
stat -c %a "\$1" >"\$call/mode"
cat "\$1" >"\$call/content"
EOF
chmod 755 "$work/record-editor"
cat >"$XDG_DATA_HOME/applications/tallyrow-test-editor.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Recording editor
Exec=$work/record-editor %f
MimeType=text/plain;
NoDisplay=true
EOF
printf '[Default Applications]\ntext/plain=tallyrow-test-editor.desktop\n' \
    >"$XDG_CONFIG_HOME/mimeapps.list"
[ "$(xdg-mime query default text/plain)" = tallyrow-test-editor.desktop ] ||
    fail "the stand-in editor is not the default for text/plain"

# The first system information program the about box looks for, as a recording stand-in.
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$0" "$@" >"%s/sysinfo-call"\n' "$work" >"$work/bin/hardinfo"
chmod 755 "$work/bin/hardinfo"
export PATH="$work/bin:$PATH"

# Files in the tape folder as the last run may have left them: the program's tape files,
# two days old and one hour old, an old link named as a tape file (to a file outside), an old
# file of another name and an old folder named as a tape file.
plant_old_files() {
    mkdir -p "$tapes" && chmod 700 "$tapes"
    printf old >"$tapes/tallyrow-tape-Old001.txt"
    printf new >"$tapes/tallyrow-tape-New001.txt"
    printf outside >"$work/outside"
    ln -s "$work/outside" "$tapes/tallyrow-tape-Lnk001.txt"
    printf notes >"$tapes/notes.txt"
    mkdir "$tapes/tallyrow-tape-Dir001.txt"
    touch -h -d '2 days ago' "$tapes/tallyrow-tape-Old001.txt" "$tapes/tallyrow-tape-Lnk001.txt" \
        "$work/outside" "$tapes/notes.txt" "$tapes/tallyrow-tape-Dir001.txt"
    touch -d '1 hour ago' "$tapes/tallyrow-tape-New001.txt"
}
# Only the old tape file is gone; the rest is as planted.
check_only_old_tape_removed() {
    local when="$1"
    [ ! -e "$tapes/tallyrow-tape-Old001.txt" ] || fail "the old tape file is still there $when"
    [ "$(cat "$tapes/tallyrow-tape-New001.txt")" = new ] || fail "the new tape file is gone $when"
    [ -L "$tapes/tallyrow-tape-Lnk001.txt" ] || fail "the link was removed $when"
    [ "$(cat "$work/outside")" = outside ] || fail "the file outside was touched $when"
    [ -f "$tapes/notes.txt" ] || fail "a file of another name was removed $when"
    [ -d "$tapes/tallyrow-tape-Dir001.txt" ] || fail "a folder was removed $when"
}

if [ "$mode" = handoffs ]; then
    # What a "." or empty PATH entry would run from the current folder: recorded if run.
    mkdir -p "$work/current"
    for planted in dbus-launch xdg-open hardinfo; do
        printf '#!/bin/sh\nprintf "%%s\\n" "$0 $*" >>"%s/planted-calls"\n' "$work" \
            >"$work/current/$planted"
        chmod 755 "$work/current/$planted"
    done
    cd "$work/current"
    PATH=".::$PATH" start_program strace -f -qq -o "$work/trace" -s 4096 \
        -e trace=execve,openat,linkat,clone,clone3,fork,vfork "$program"
elif [ "$mode" = editor ]; then
    plant_old_files
    start_program "$program"
    check_only_old_tape_removed "after the start"
else
    start_program "$program"
fi
xdotool type --delay 30 '12+3+'
xdotool key --delay 30 Return
sleep 0.2

clipboard_is_tape() {
    timeout 5 xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null &&
        cmp -s "$work/clipboard" "$work/expected-tape"
}

case "$mode" in
copy)
    # Edit menu, Copy Entire Tape.
    xdotool key --delay 150 alt+e e
    for _ in $(seq 1 50); do
        clipboard_is_tape && break
        sleep 0.1
    done
    clipboard_is_tape || fail "the clipboard holds $(od -c "$work/clipboard" | head -n 8)"
    echo "PASS: Copy Entire Tape put the exact tape text on the X clipboard"
    ;;
editor)
    xdotool key --delay 30 ctrl+n
    sleep 0.5
    xdotool key --delay 30 ctrl+n
    for _ in $(seq 1 100); do
        [ "$(find "$work/opened" -name content | wc -l)" -ge 2 ] && break
        sleep 0.1
    done
    calls=("$work"/opened/call.*)
    [ "${#calls[@]}" -eq 2 ] && [ -f "${calls[0]}/content" ] && [ -f "${calls[1]}/content" ] ||
        fail "the editor was not opened twice: ${#calls[@]} calls; $(cat "$work/app.log")"
    names=()
    for call in "${calls[@]}"; do
        path=$(cat "$call/path")
        cmp -s "$call/content" "$work/expected-tape" ||
            fail "$path holds $(od -c "$call/content" | head -n 8)"
        [ "$(cat "$call/mode")" = 600 ] || fail "$path has the rights $(cat "$call/mode")"
        [ "$(dirname "$path")" = "$tapes" ] || fail "$path is not in the program's tape folder"
        [[ "$(basename "$path")" =~ ^tallyrow-tape-[A-Za-z0-9]{6}\.txt$ ]] ||
            fail "$path is not named as a new private file"
        names+=("$path")
    done
    [ "${names[0]}" != "${names[1]}" ] || fail "both commands wrote ${names[0]}"
    [ "$(stat -c %a "$tapes")" = 700 ] || fail "the tape folder has the rights $(stat -c %a "$tapes")"
    [ -z "$(ls -A "$TMPDIR")" ] || fail "the temporary folder holds $(ls -A "$TMPDIR")"
    clipboard_is_tape || fail "the clipboard does not hold the tape"
    # A tape file that grew old while the program ran is gone after its exit.
    printf old >"$tapes/tallyrow-tape-Old001.txt"
    touch -d '2 days ago' "$tapes/tallyrow-tape-Old001.txt"
    xdotool key --delay 100 alt+f x
    for _ in $(seq 1 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after File Exit"
    check_only_old_tape_removed "after the exit"
    for path in "${names[@]}"; do
        [ -f "$path" ] || fail "the new tape file $path was removed"
    done
    echo "PASS: Tape to Notepad opened two new private files holding the tape in the default editor;"
    echo "      only the program's own old tape files were removed, at the start and at the exit"
    ;;
handoffs)
    xdotool key --delay 30 ctrl+n
    for _ in $(seq 1 200); do
        [ -n "$(find "$work/opened" -name content)" ] && break
        sleep 0.1
    done
    [ -n "$(find "$work/opened" -name content)" ] ||
        fail "Tape to Notepad did not reach the editor; $(cat "$work/app.log")" \
            "$(cat "$work/planted-calls" 2>/dev/null)"
    # Help, About Tallyrow and its System Info button; OK; then Help, Tallyrow Help.
    xdotool key --delay 150 alt+h a
    sleep 0.5
    xdotool key --delay 150 alt+s
    for _ in $(seq 1 50); do
        [ -f "$work/sysinfo-call" ] && break
        sleep 0.1
    done
    [ -f "$work/sysinfo-call" ] || fail "System Info did not start the stand-in; $(cat "$work/app.log")"
    xdotool key --delay 150 Escape
    sleep 0.3
    # Without a window manager nothing gives the keyboard back to the main window.
    xdotool windowfocus --sync "$window"
    xdotool key --delay 150 alt+h h
    wait_window '^Tallyrow Help$' 10 >/dev/null ||
        fail "the help window did not open"
    # Ending the program (strace's child) ends the trace with it.
    pkill -TERM -P "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    [ -z "${KEEP_TRACE:-}" ] || cp "$work/trace" "$KEEP_TRACE"
    python3 "$here/check_handoffs.py" "$work/trace" "$tapes" "$work/bin/hardinfo" "$work/current" ||
        fail "a hand-off was not as it must be"
    [ ! -e "$work/planted-calls" ] ||
        fail "a program of the current folder ran: $(cat "$work/planted-calls")"
    echo "PASS: the tape file, the opener, System Info and the help file were handed over safely"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
