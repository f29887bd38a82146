#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# No text a user reads in the windows escapes Qt's translation system. What counts: a string
# literal among the arguments of a call that puts text on the screen (setText,
# setWindowTitle, setToolTip, setAccessibleName, addMenu, addAction, a label's, button's or
# frame's constructor, a message box, and the windows' own helpers that pass their arguments
# on to those) that is not inside tr(), QCoreApplication::translate() or a QT_TR*_NOOP mark.
# Allowed as they are: object names (mnuFile, cmdNumber(%1), Label1), resource paths and
# icon names, texts without letters ("+", "<-", "2"), and the machine's key legends, which
# the keyboard letters in the help name and which stay the same in every language.
# Usage: untranslated_text_check.py [SOURCE_DIR]
import pathlib
import re
import sys

FOLDERS = ["mainwindow", "annuity/window", "gui", "app"]
CALLS = ["setText", "setPlainText", "setWindowTitle", "setToolTip", "setStatusTip",
         "setWhatsThis", "setAccessibleName", "setAccessibleDescription",
         "setPlaceholderText", "setTitle", "addMenu", "addAction", "messageBox",
         "QLabel", "QPushButton", "QGroupBox", "QRadioButton", "QCheckBox", "QAction",
         "QMenu", "addKey", "tooltip", "toggle", "label", "addField", "addPictureButton",
         "add", "offerTapeToNotepad"]
WRAPPERS = re.compile(r"\b(tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TRANSLATE_NOOP3)\s*\(")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
OBJECT_NAME = re.compile(r"^(mnu|cmd|txt|lbl|chk|opt|fra|pic|Label|Line|frm|client)"
                         r"[A-Za-z0-9]*(\((%1|\d+)\))?$")
KEY_LEGENDS = {"CE&ntry", "CTa&pe", "C&Total", "C&All", "M&C", "M&R", "M&S", "&M +", "sqrt"}


def allowed(text):
    return (OBJECT_NAME.match(text) or text.startswith(":/") or
            re.fullmatch(r"[a-z]+(-[a-z]+)+", text) or  # icon theme names: edit-undo
            re.fullmatch(r"[a-z_]+", text) or           # picture names: rotate, clear
            re.fullmatch(r"((Ctrl|Shift|Alt)\+)+[A-Z0-9]", text) or  # shortcuts
            not re.search(r"[A-Za-z]", text) or text in KEY_LEGENDS)


def closing_paren(source, start):
    depth = 0
    i = start
    while i < len(source):
        c = source[i]
        if c == '"':
            i = LITERAL.match(source, i).end()
            continue
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return len(source)


def wrapped_spans(arguments, offset):
    spans = []
    for match in WRAPPERS.finditer(arguments):
        start = match.end() - 1
        spans.append((offset + start, offset + closing_paren(arguments, start)))
    return spans


def check(path, source, findings):
    # Comments say nothing to the user.
    source = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), source)
    call = re.compile(r"\b(%s)\s*\(" % "|".join(CALLS))
    for match in call.finditer(source):
        start = match.end() - 1
        end = closing_paren(source, start)
        arguments = source[start:end + 1]
        spans = wrapped_spans(arguments, start)
        for literal in LITERAL.finditer(arguments):
            position = start + literal.start()
            if any(a <= position <= b for a, b in spans) or allowed(literal.group(1)):
                continue
            line = source.count("\n", 0, position) + 1
            findings.add(f"{path}:{line}: {match.group(1)}(\"{literal.group(1)}\") is not translated")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    findings = set()
    files = [p for folder in FOLDERS for p in sorted((root / folder).rglob("*"))
             if p.suffix in (".cpp", ".h")]
    if not files:
        print("no window code found", file=sys.stderr)
        return 1
    for path in files:
        check(path.relative_to(root), path.read_text(encoding="utf-8"), findings)
    for finding in sorted(findings):
        print(finding, file=sys.stderr)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
