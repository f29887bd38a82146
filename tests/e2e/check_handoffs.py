#!/usr/bin/env python3
"""Reads an `strace -f` trace of Tallyrow and checks how it handed things to the desktop.

Usage: check_handoffs.py TRACE TMPDIR SYSINFO

- Every program Tallyrow itself started (the first execve in a process forked from it) is
  either the desktop opener (xdg-open, by its full path) with the tape file as its one
  argument, or the system information program SYSINFO by its full path with no argument.
  No shell, and nothing else. What those programs start in turn is their own business.
  (With no session bus, libdbus itself starts dbus-launch --autolaunch with the machine's
  id; that fixed command is accepted as the library's, not ours.)
- The tape file is created exclusively and owner-only: open(O_CREAT|O_EXCL, 0600) of its
  name, or an unnamed O_TMPFILE (0600) in TMPDIR linked to its name (linkat never replaces
  a name that exists). It is never opened in a way that would follow or truncate a file
  planted under its name.
- The help file is read by its full path.
"""

import re
import sys

LINE = re.compile(r"^(\d+)\s+(.*)$")
RESUMED = re.compile(r"^<\.\.\. (\w+) resumed>(.*)$")
CHILD = re.compile(r"^(clone3?|fork|vfork)\(.*\)\s+=\s+(\d+)$")
EXECVE = re.compile(r'^execve\("([^"]*)", \[(.*?)\](?:, 0x[0-9a-f]+ /\* \d+ vars \*/)?\)\s+=\s+(-?\d+)')
OPENAT = re.compile(r'^openat\(AT_FDCWD, "([^"]*)", ([A-Z_|]+)(?:, (0\d+))?\)\s+=\s+(-?\d+)')
LINKAT = re.compile(r'^linkat\(AT_FDCWD, "/proc/self/fd/(\d+)", AT_FDCWD, "([^"]*)", \w+\)\s+=\s+(-?\d+)')


def calls(path):
    """Yields (pid, call text) with interrupted calls joined back together."""
    pending = {}
    with open(path, encoding="utf-8", errors="replace") as trace:
        for raw in trace:
            match = LINE.match(raw.rstrip("\n"))
            if not match:
                continue
            pid, text = int(match.group(1)), match.group(2)
            if text.endswith("<unfinished ...>"):
                pending[pid] = text[: -len("<unfinished ...>")].rstrip()
                continue
            resumed = RESUMED.match(text)
            if resumed:
                text = pending.pop(pid, resumed.group(1) + "(") + resumed.group(2)
            yield pid, text


def arguments(listing):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', listing)


def main():
    trace_path, tmpdir, sysinfo = sys.argv[1:4]
    tape_name = re.compile(re.escape(tmpdir) + r"/tallyrow-tape-[A-Za-z0-9]{6}\.txt$")
    root = None
    # True for processes that are, or descend from, a program Tallyrow started.
    started_elsewhere = {}
    tmpfile_fds = {}
    handoffs, created, faults, help_reads = [], set(), [], []

    for pid, text in calls(trace_path):
        if root is None:
            root = pid
            started_elsewhere[pid] = False
            continue
        ours = not started_elsewhere.get(pid, True)
        child = CHILD.match(text)
        if child:
            started_elsewhere[int(child.group(2))] = not ours
            continue
        if not ours:
            continue
        execve = EXECVE.match(text)
        if execve:
            handoffs.append((execve.group(1), arguments(execve.group(2)), int(execve.group(3))))
            started_elsewhere[pid] = True
            continue
        opened = OPENAT.match(text)
        if opened:
            name, flags, mode, result = opened.groups()
            flags = set(flags.split("|"))
            if name == tmpdir and "O_TMPFILE" in flags and int(result) >= 0:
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
        if (program, argv, result) in opener_calls + sysinfo_calls:
            continue
        if program == "/usr/bin/dbus-launch" and argv[1:2] == ["--autolaunch"]:
            continue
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
        print(f"hand-offs: {[(p, a) for p, a, _ in handoffs]}; tape files created "
              f"exclusively and owner-only: {sorted(created)}; help read from {help_reads[0]}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
