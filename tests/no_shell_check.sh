#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts other programs in one place only, DesktopPrograms::start, which hands
# QProcess::startDetached a program and a list of arguments. Nothing in the program's own
# sources may run a shell, start a process another way, or make or split a command line:
# each of those would let a text (a file name, a setting, the clipboard) become a command.
set -euo pipefail
cd "$(dirname "$0")/.."
folders=(core engine annuity settings gui mainwindow app)
mapfile -t sources < <(git ls-files "${folders[@]/%//*.cpp}" "${folders[@]/%//*.h}" 2>/dev/null ||
    find "${folders[@]}" -name '*.cpp' -o -name '*.h')
[ ${#sources[@]} -gt 0 ] || { echo "no sources found" >&2; exit 1; }

forbidden='\b(system|popen|execl|execlp|execle|execv|execvp|execvpe|fexecve|posix_spawnp?|fork|vfork|ShellExecute\w*|WinExec|CreateProcess\w*)\s*\(|startCommand|splitCommand|setNativeArguments|QDesktopServices|/bin/(ba|da|z)?sh\b|"(ba|da|z)?sh"|"cmd(\.exe)?"|"-c"|"/c"'
# Comment lines may name what they avoid.
code_lines() { grep -nE "$1" "${@:2}" | grep -vE '^[^:]+:[0-9]+:\s*//' || true; }
status=0
if code_lines "$forbidden" "${sources[@]}" | grep .; then
    echo "FAIL: the lines above run a shell or make a command line" >&2
    status=1
fi
# QProcess only where DesktopPrograms starts a program with its arguments one by one.
if code_lines '\bQProcess\b' "${sources[@]}" | grep -v '^mainwindow/desktop_programs\.cpp:'; then
    echo "FAIL: QProcess is used outside DesktopPrograms" >&2
    status=1
fi
if code_lines 'QProcess::(start|execute)\w*\(' mainwindow/desktop_programs.cpp |
    grep -vE 'QProcess::startDetached\(path, list\)'; then
    echo "FAIL: DesktopPrograms starts a process other than by program and argument list" >&2
    status=1
fi
exit "$status"
