#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The key chord table (key_chord_cases.py) through tallyrow-script.
Usage: key_chords_script.py TALLYROW_SCRIPT"""

import json
import subprocess
import sys
import tempfile

from key_chord_cases import CASES


def script_of(case):
    lines = []
    for kind, argument in case["steps"]:
        if kind == "annuity":
            lines.append("menu mnuWinFinCalcLoan")
        elif kind == "layout":
            continue  # the runner's keys name what the layout delivers
        elif kind == "clipboard":
            lines.append("clipboard " + argument if argument else "clipboard")
        else:
            lines.append(kind + " " + argument)
    return "\n".join(lines) + "\n"


def observed(snapshot, case):
    calc = snapshot["windows"]["frmCalc"]["controls"]
    seen = {
        "entry": calc["txtEntry"]["text"],
        "tape": calc["txtTape"]["text"],
        "places": calc["txtDec"]["text"],
        "clipboard": snapshot["clipboard"],
        "beeps": snapshot["beeps"],
        "messages": [message["text"] for message in snapshot["messages"]],
    }
    fields = [argument for kind, argument in case["steps"] if kind == "focus"]
    if "frmAnnuity" in snapshot["windows"] and fields:
        seen["field"] = snapshot["windows"]["frmAnnuity"]["controls"][fields[-1]]["text"]
    return seen


def main():
    runner = sys.argv[1]
    failures = 0
    for case in CASES:
        if case.get("x_only"):
            continue
        with tempfile.NamedTemporaryFile("w", suffix=".script") as script:
            script.write(script_of(case))
            script.flush()
            run = subprocess.run([runner, script.name], capture_output=True, text=True,
                                 timeout=60)
        if run.returncode != 0:
            print("FAIL %s: tallyrow-script exited %d: %s" % (case["name"], run.returncode,
                                                              run.stderr.strip()))
            failures += 1
            continue
        seen = observed(json.loads(run.stdout.strip().splitlines()[-1]), case)
        wrong = {key: (value, seen.get(key)) for key, value in case["expect"].items()
                 if seen.get(key) != value}
        if wrong:
            failures += 1
            for key, (want, got) in wrong.items():
                print("FAIL %s: %s is %r, expected %r" % (case["name"], key, got, want))
        else:
            print("ok   %s" % case["name"])
    if failures:
        print("%d case(s) failed" % failures)
        return 1
    print("PASS: every key chord through tallyrow-script")
    return 0


if __name__ == "__main__":
    sys.exit(main())
