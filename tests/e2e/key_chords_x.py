#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The key chord table (key_chord_cases.py) typed into the real program through the X server.
Runs on the display and window manager that xvfb_key_chords.sh started. What a person sees
is read from the real windows: a box's text through the X selection its own selection
sets, the clipboard with xclip, each message box's text with its Ctrl+C, and the beeps as
the X server's bells (bell_counter).
Usage: key_chords_x.py PROGRAM BELL_COUNTER WORK_FOLDER
(KEY_CHORDS_ONLY=PREFIX runs only the cases whose names start with PREFIX.)"""

import os
import re
import subprocess
import sys
import time

from key_chord_cases import CASES

KEYSYMS = {"Enter": "Return", "Backspace": "BackSpace", "Keypad.": "KP_Decimal",
           "Keypad,": "KP_Separator"}
FIELD_ACCESS_KEYS = {"txtNper": "alt+t", "txtRate": "alt+r", "txtPmt": "alt+a"}
RULE = "---------------------------"


def run(*command, check=True):
    return subprocess.run(command, capture_output=True, text=True, timeout=20,
                          check=check).stdout


def xdotool(*arguments):
    return run("xdotool", *arguments, check=False)


def keysym(name):
    if name in KEYSYMS:
        return KEYSYMS[name]
    parts = name.split("+")
    key = KEYSYMS.get(parts[-1], parts[-1])
    if len(key) == 1:
        key = key.lower()
    return "+".join([part.lower() for part in parts[:-1]] + [key])


def set_selection(selection, text):
    subprocess.run(["xclip", "-selection", selection, "-i"], input=text, text=True,
                   timeout=10, check=True)


def read_selection(selection):
    result = subprocess.run(["xclip", "-selection", selection, "-o"], capture_output=True,
                            text=True, timeout=10)
    return result.stdout if result.returncode == 0 else ""


class Session:
    def __init__(self, program, bells, work, case):
        self.case = case
        self.bells = bells
        self.clipboard = ""
        self.messages = []
        config = os.path.join(work, case["name"])
        os.makedirs(config)
        # Each case its own settings and data folders: the journal a killed case leaves
        # behind must not make the next one start with the restore question.
        environment = dict(os.environ, XDG_CONFIG_HOME=config,
                           XDG_DATA_HOME=os.path.join(config, "data"))
        environment.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.main = self.wait_for_main_window()
        xdotool("windowactivate", "--sync", self.main)
        time.sleep(0.4)
        self.bells_at_start = self.bell_count()

    # One search at a time: xdotool's --sync search gives up with an X error when a window
    # it looks at closes under it, as a starting program's and a window manager's do.
    def wait_for_main_window(self):
        for _ in range(200):
            found = run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                        "--name", "^Calc Mode, Tallyrow$", check=False).split()
            if found:
                return found[0]
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        raise RuntimeError(f"{self.case['name']}: the main window did not appear")

    def bell_count(self):
        with open(self.bells) as counted:
            return counted.read().count("bell")

    def end(self):
        self.process.kill()
        self.process.wait()

    def dialogs(self):
        found = xdotool("search", "--onlyvisible", "--pid", str(self.process.pid), "--name", ".")
        windows = []
        for window in found.split():
            kind = run("xprop", "-id", window, "_NET_WM_WINDOW_TYPE", check=False)
            if "DIALOG" in kind:
                windows.append(window)
        return windows

    # A person reads each message and answers it before the next key.
    def answer_messages(self):
        time.sleep(0.3)
        for _ in range(5):
            windows = self.dialogs()
            if not windows:
                return
            for window in windows:
                xdotool("windowactivate", "--sync", window)
                time.sleep(0.2)
                xdotool("key", "ctrl+c")
                time.sleep(0.2)
                copied = read_selection("clipboard")
                parts = [part.strip("\n") for part in copied.split(RULE)]
                self.messages.append(parts[2] if len(parts) > 2 else copied)
                xdotool("key", "Return")
                time.sleep(0.3)
            set_selection("clipboard", self.clipboard)

    def step(self, kind, argument):
        if kind == "type":
            xdotool("type", "--delay", "60", argument)
        elif kind == "key":
            xdotool("key", "--delay", "60", keysym(argument))
        elif kind == "clipboard":
            self.clipboard = argument
            set_selection("clipboard", argument)
        elif kind == "layout":
            run("setxkbmap", argument)
        elif kind == "focus" and argument in FIELD_ACCESS_KEYS:
            xdotool("key", FIELD_ACCESS_KEYS[argument])
        elif kind == "focus":
            xdotool("key", "Tab")
        elif kind == "dblclick":
            # The places box lies 480 twips (32 pixels) below the entry box, under the menu
            # bar; the middle of its height below a menu bar of 14 to 33 pixels.
            xdotool("mousemove", "--window", self.main, "8", "66", "click", "--repeat", "2",
                    "--delay", "120", "1")
        elif kind == "annuity":
            xdotool("key", "--delay", "150", "alt+w", "f", "Return")
            # The first opening shows the configuration's note first.
            for _ in range(40):
                self.answer_messages()
                if xdotool("search", "--onlyvisible", "--name", "^Loan Annuities$").strip():
                    break
        time.sleep(0.3)
        self.answer_messages()

    # The text of the focused box, as its own selection puts it in the X selection.
    def selected_by(self, *keys):
        set_selection("primary", "")
        xdotool("key", "--delay", "80", *keys)
        time.sleep(0.3)
        return read_selection("primary")

    def observe(self):
        expect = self.case["expect"]
        focus = [argument for kind, argument in self.case["steps"] if kind == "focus"]
        focus = focus[-1] if focus else "txtEntry"
        seen = {"beeps": self.bell_count() - self.bells_at_start, "messages": self.messages}
        if "clipboard" in expect:
            seen["clipboard"] = read_selection("clipboard")
        if "field" in expect:
            seen["field"] = self.selected_by("Home", "shift+End")
        if "entry" in expect:
            seen["entry"] = self.selected_by("Home", "shift+End")
        if "tape" in expect:
            keys = ["ctrl+shift+Home"] if focus == "txtTape" else ["Tab", "ctrl+shift+Home"]
            seen["tape"] = self.selected_by(*keys).replace("\n", "\r\n")
        if "places" in expect:
            # The places box is read by what it does: the decimals the entry box then takes.
            xdotool("type", "--delay", "60", "1.234567891")
            typed = self.selected_by("Home", "shift+End")
            seen["places"] = str(len(typed.partition(".")[2]))
        return seen


def main():
    program, bells, work = sys.argv[1:4]
    failures = 0
    only = os.environ.get("KEY_CHORDS_ONLY", "")
    for case in CASES:
        if only and not case["name"].startswith(only):
            continue
        run("setxkbmap", "us")
        session = Session(program, bells, work, case)
        try:
            for kind, argument in case["steps"]:
                session.step(kind, argument)
            seen = session.observe()
        finally:
            session.end()
        wrong = {key: (value, seen.get(key)) for key, value in case["expect"].items()
                 if seen.get(key) != value}
        if wrong:
            failures += 1
            for key, (want, got) in wrong.items():
                print("FAIL %s: %s is %r, expected %r" % (case["name"], key, got, want))
        else:
            print("ok   %s" % case["name"])
        sys.stdout.flush()
    if failures:
        print("%d case(s) failed" % failures)
        return 1
    print("PASS: every key chord typed through the X server")
    return 0


if __name__ == "__main__":
    sys.exit(main())
