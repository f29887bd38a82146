#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The same keys through tallyrow-script in English and under a German locale: the menus and
# the window's title read in German, while the tape, the entry, the settings and the
# messages the program records (its own English data) are byte for byte the English run's.
# Usage: german_run.py TALLYROW_SCRIPT
import json
import os
import subprocess
import sys

SCRIPT = """type 1234.5
click cmdPlus
type 66
key Enter
click cmdMinus
click cmdEquals
menu mnuWinPadTape
type 7
click cmdTimes
type 3
click cmdEquals
"""

GERMAN_MENUS = {
    "mnuFile": "&Datei",
    "mnuEdit": "&Bearbeiten",
    "mnuWindow": "&Fenster",
    "mnuHelp": "&Hilfe",
    "mnuEditCopyTape": "Ganzen &Streifen kopieren",
    "mnuWinPadTape": "Streifen &auffüllen",
}


def run(tool, language):
    environment = dict(os.environ)
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        environment.pop(name, None)
    environment.update(language)
    result = subprocess.run([tool], input=SCRIPT.encode(), capture_output=True,
                            env=environment, check=True)
    return json.loads(result.stdout.decode().splitlines()[-1])


def main():
    tool = sys.argv[1]
    english = run(tool, {"LANG": "C.UTF-8"})
    german = run(tool, {"LANG": "de_DE.UTF-8", "LANGUAGE": "de"})
    failures = []
    menus = german["windows"]["frmCalc"]["menus"]
    for name, caption in GERMAN_MENUS.items():
        if menus[name]["caption"] != caption:
            failures.append(f"{name} reads {menus[name]['caption']!r}, not {caption!r}")
    if german["windows"]["frmCalc"]["caption"] != "Rechenmodus, Tallyrow":
        failures.append(f"title {german['windows']['frmCalc']['caption']!r}")
    for control in ("txtTape", "txtEntry", "txtDec"):
        ours = german["windows"]["frmCalc"]["controls"][control]
        theirs = english["windows"]["frmCalc"]["controls"][control]
        if ours["text"].encode() != theirs["text"].encode():
            failures.append(f"{control}: {ours['text']!r} != {theirs['text']!r}")
    for part in ("settings", "messages", "clipboard"):
        if german.get(part) != english.get(part):
            failures.append(f"{part} differ: {german.get(part)!r} != {english.get(part)!r}")
    if "Top" not in english["windows"]["frmCalc"]["controls"]["txtTape"]["text"]:
        failures.append("the English run printed no tape")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
