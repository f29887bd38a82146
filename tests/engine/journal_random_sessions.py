#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random sessions from the soak's action generator, fed to journal_session_check.

Only the main window's actions are kept; a restart ends a session and begins the next.
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "soak"))
from soak_actions import ActionGenerator  # noqa: E402

MAIN_WINDOW_STEPS = {"type", "key", "click", "menu", "clipboard", "focus", "caret", "select", "set"}


def sessions_text(seed, sessions, actions):
    lines = []
    for index in range(sessions):
        generator = ActionGenerator("%s:%d" % (seed, index))
        lines.append("session %d" % generator.rng.randint(0, 1))
        for _ in range(actions):
            current = generator.current if generator.calc_open else None
            line = generator.next_action()
            word = line.partition(" ")[0]
            if word == "restart":
                lines.append("session %d" % generator.rng.randint(0, 1))
            elif current == "frmCalc" and word in MAIN_WINDOW_STEPS:
                lines.append(line)
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--checker", required=True)
    parser.add_argument("--seed", default="1")
    parser.add_argument("--sessions", type=int, default=200)
    parser.add_argument("--actions", type=int, default=400)
    args = parser.parse_args()
    text = sessions_text(args.seed, args.sessions, args.actions)
    result = subprocess.run([args.checker], input=text.encode("utf-8"), check=False)
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
