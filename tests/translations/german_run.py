#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The same keys through tallyrow-script in English and under a German locale: the menus and
# the window's title read in German, while the tape, the entry, the settings and the
# messages the program records (its own English data) are byte for byte the English run's.
# The financial calculator's labels read in German and in French, and the blocks it prints
# onto the tape are the English run's, byte for byte.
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

# A loan's payment, then an investment's amount today, each printed onto the tape.
FINANCIAL_SCRIPT = """answer No
menu mnuWinFinCalcLoan
window frmAnnuity
set txtNper 360
set txtRate 6.5
set txtPV 200000
set txtFV 0
click cmdCalculate
click cmdPrintToTape
window frmAnnuity
answer No
click cmdRotateLabels
click cmdClearAll
click optNper(1)
set txtNper 10
set txtRate 5
set txtPmt 100
set txtFV 17,175.24
click cmdCalculate
click cmdPrintToTape
"""

# The investment's labels, as the financial calculator shows them last.
FINANCIAL_LABELS = {
    "de": {"Label2": "&Laufzeit:", "Label3": "Jahres&zins:", "Label4": "Monatliche &Sparrate:",
           "Label5": "&Heute angelegt:", "Label6": "&Endwert:",
           "lblResultType": "Heute angelegt ="},
    "fr": {"Label2": "&Durée :", "Label3": "&Taux annuel :", "Label4": "&Versement mensuel :",
           "Label5": "Placé au&jourd'hui :", "Label6": "Valeur &future :",
           "lblResultType": "Placé aujourd'hui ="},
}
LOCALES = {"de": {"LANG": "de_DE.UTF-8", "LANGUAGE": "de"},
           "fr": {"LANG": "fr_FR.UTF-8", "LANGUAGE": "fr"}}
ENGLISH = {"LANG": "C.UTF-8"}

GERMAN_MENUS = {
    "mnuFile": "&Datei",
    "mnuEdit": "&Bearbeiten",
    "mnuWindow": "&Fenster",
    "mnuHelp": "&Hilfe",
    "mnuEditCopyTape": "Ganzen &Streifen kopieren",
    "mnuWinPadTape": "Streifen &auffüllen",
}


def run(tool, language, script=SCRIPT):
    environment = dict(os.environ)
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        environment.pop(name, None)
    environment.update(language)
    result = subprocess.run([tool], input=script.encode(), capture_output=True,
                            env=environment, check=True)
    return json.loads(result.stdout.decode().splitlines()[-1])


def financial_failures(tool):
    failures = []
    english = run(tool, ENGLISH, FINANCIAL_SCRIPT)
    tape = english["windows"]["frmCalc"]["controls"]["txtTape"]["text"]
    for printed in ("Monthly Payment  =", "Dollars Invested Today =", "Length of Time:"):
        if printed not in tape:
            failures.append(f"the English run printed no {printed!r}: {tape!r}")
    for language, labels in FINANCIAL_LABELS.items():
        translated = run(tool, LOCALES[language], FINANCIAL_SCRIPT)
        controls = translated["windows"]["frmAnnuity"]["controls"]
        for name, caption in labels.items():
            if controls[name]["caption"] != caption:
                failures.append(f"{language}: {name} reads {controls[name]['caption']!r}, "
                                f"not {caption!r}")
        ours = translated["windows"]["frmCalc"]["controls"]["txtTape"]["text"]
        if ours.encode() != tape.encode():
            failures.append(f"{language}: the printed tape {ours!r} != {tape!r}")
        if translated.get("messages") != english.get("messages"):
            failures.append(f"{language}: messages differ")
    return failures


def main():
    tool = sys.argv[1]
    english = run(tool, ENGLISH)
    german = run(tool, LOCALES["de"])
    failures = financial_failures(tool)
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
