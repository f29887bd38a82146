#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an `strace -f` trace of Tallyrow and checks how it handed things to the desktop.

Usage: check_handoffs.py TRACE TAPE_FOLDER SYSINFO CURRENT_FOLDER

- Every program Tallyrow itself started (the first execve in a process forked from it) is
  either the desktop opener (xdg-open, by its full path) with the tape file as its one
  argument, or the system information program SYSINFO by its full path with no argument.
  No shell, and nothing else: not even a library's own (with no session bus, a D-Bus
  library would start dbus-launch, looked for along PATH). Nothing is started from
  CURRENT_FOLDER. What those programs start in turn is their own business.
- The tape file is created exclusively and owner-only: open(O_CREAT|O_EXCL, 0600) of its
  name (directly, or relative to the tape folder opened as a folder), or an unnamed
  O_TMPFILE (0600) in TAPE_FOLDER linked to its name (linkat never replaces a name that
  exists). It is never opened in a way that would follow or truncate a file planted under
  its name.
- The help file is read by its full path.
"""

import re
import sys

LINE = re.compile(r"^(\d+)\s+(.*)$")
RESUMED = re.compile(r"^<\.\.\. (\w+) resumed>(.*)$")
CHILD = re.compile(r"^(clone3?|fork|vfork)\(.*\)\s+=\s+(\d+)$")
EXECVE = re.compile(r'^execve\("([^"]*)", \[(.*?)\](?:, 0x[0-9a-f]+ /\* \d+ vars \*/)?\)\s+=\s+(-?\d+)')
OPENAT = re.compile(r'^openat\((AT_FDCWD|\d+), "([^"]*)", ([A-Z_|]+)(?:, (0\d+))?\)\s+=\s+(-?\d+)')
LINKAT = re.compile(r'^linkat\(AT_FDCWD, "/proc/self/fd/(\d+)", AT_FDCWD, "([^"]*)", \w+\)\s+=\s+(-?\d+)')


def calls(path):
    """The calls as (line, pid, text), in the order they began, with interrupted calls joined
    back together; line is where the call began."""
    pending = {}
    joined = []
    with open(path, encoding="utf-8", errors="replace") as trace:
        for number, raw in enumerate(trace):
            match = LINE.match(raw.rstrip("\n"))
            if not match:
                continue
            pid, text = int(match.group(1)), match.group(2)
            if text.endswith("<unfinished ...>"):
                pending[pid] = (number, text[: -len("<unfinished ...>")].rstrip())
                continue
            resumed = RESUMED.match(text)
            if resumed:
                number, begun = pending.pop(pid, (number, resumed.group(1) + "("))
                text = begun + resumed.group(2)
            joined.append((number, pid, text))
    joined.sort(key=lambda call: call[0])
    return joined


def arguments(listing):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', listing)


def main():
    trace_path, tape_folder, sysinfo, current_folder = sys.argv[1:5]
    tape_name = re.compile(re.escape(tape_folder) + r"/tallyrow-tape-[A-Za-z0-9]{6}\.txt$")
    trace = calls(trace_path)
    if not trace:
        print("FAIL: the trace is empty", file=sys.stderr)
        return 1
    # Who forked whom, and when. A child's first calls may be written before its parent's
    # clone returns, so the whole trace is read before anything is judged.
    root = trace[0][1]
    forked = {}  # child: (parent, line where the fork began)
    images = {}  # pid: lines where a successful execve of it began
    for line, pid, text in trace:
        child = CHILD.match(text)
        if child:
            forked[int(child.group(2))] = (pid, line)
        execve = EXECVE.match(text)
        if execve and int(execve.group(3)) == 0:
            images.setdefault(pid, []).append(line)

    def still_ours(pid, line):
        """Whether PID, at LINE, still runs Tallyrow's own code: no program was started in
        it or between it and Tallyrow."""
        if pid == root:
            return all(start == trace[0][0] for start in images.get(pid, []) if start < line)
        if pid not in forked:
            return False
        parent, fork_line = forked[pid]
        if any(start < line for start in images.get(pid, [])):
            return False
        return still_ours(parent, fork_line)

    tmpfile_fds = {}
    folder_fds = set()  # descriptors of the tape folder, opened as a folder
    handoffs, created, faults, help_reads = [], set(), [], []
    for line, pid, text in trace[1:]:
        if not still_ours(pid, line):
            continue
        execve = EXECVE.match(text)
        if execve:
            handoffs.append((execve.group(1), arguments(execve.group(2)), int(execve.group(3))))
            continue
        opened = OPENAT.match(text)
        if opened:
            at, name, flags, mode, result = opened.groups()
            flags = set(flags.split("|"))
            if at != "AT_FDCWD":
                name = (tape_folder + "/" + name) if int(at) in folder_fds else name
            if name == tape_folder and "O_DIRECTORY" in flags and int(result) >= 0:
                folder_fds.add(int(result))
            elif name == tape_folder and "O_TMPFILE" in flags and int(result) >= 0:
                if mode != "0600":
                    faults.append(f"the unnamed tape file has the rights {mode}")
                tmpfile_fds[int(result)] = True
            elif tape_name.search(name):
                if {"O_CREAT", "O_EXCL"} <= flags and mode == "0600" and int(result) >= 0:
                    created.add(name)
                else:
                    faults.append(f"the tape file {name} was opened with {text}")
            elif name.endswith("/help/tallyrow.html") and int(result) >= 0:
                help_reads.append(name)
            continue
        linked = LINKAT.match(text)
        if linked and tape_name.search(linked.group(2)):
            if tmpfile_fds.get(int(linked.group(1))) and int(linked.group(3)) == 0:
                created.add(linked.group(2))
            else:
                faults.append(f"the tape file was linked by {text}")

    opener_calls = [h for h in handoffs if h[0].endswith("/xdg-open")]
    sysinfo_calls = [h for h in handoffs if h[0] == sysinfo]
    for program, argv, result in handoffs:
        if program.startswith(current_folder + "/") or not program.startswith("/"):
            faults.append(f"Tallyrow started {program} {argv} from the current folder")
        elif (program, argv, result) not in opener_calls + sysinfo_calls:
            faults.append(f"Tallyrow started {program} {argv}")
    if len(opener_calls) != 1:
        faults.append(f"the opener was started {len(opener_calls)} times, not once")
    for program, argv, result in opener_calls:
        if not program.startswith("/") or result != 0:
            faults.append(f"the opener {program} was not started by its full path")
        if argv[1:] != [a for a in argv[1:] if a in created] or len(argv) != 2:
            faults.append(f"the opener was given {argv[1:]}, not one new private tape file")
    if [(p, a, r) for p, a, r in sysinfo_calls] != [(sysinfo, [sysinfo], 0)]:
        faults.append(f"System Info started {sysinfo_calls}, not {sysinfo} alone by its path")
    if not help_reads or not all(name.startswith("/") for name in help_reads):
        faults.append(f"the help file was not read by its full path: {help_reads}")

    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    if not faults:
        print(f"started: {[(p, a) for p, a, _ in opener_calls + sysinfo_calls]}; tape files created "
              f"exclusively and owner-only: {sorted(created)}; help read from {help_reads[0]}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
