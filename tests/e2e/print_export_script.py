#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Print Tape and Export Tape through tallyrow-script: a three-page tape printed to PDF and
read back with pdftotext, one line of the tape a printed line, each page with the date and
its number; the CSV export read with Python's csv module, row by row against the tape, and
written back byte for byte; the plain export exactly the tape; and an export into a folder
that is not there refused with the program's message, the file already there untouched.
Usage: print_export_script.py TALLYROW_SCRIPT"""

import csv
import datetime
import io
import json
import os
import re
import subprocess
import sys
import tempfile

tool = sys.argv[1]
work = tempfile.mkdtemp()
pdf, csv_file, text_file = (os.path.join(work, name) for name in ("tape.pdf", "tape.csv", "tape.txt"))
blocked = os.path.join(work, "not-a-folder")
with open(blocked, "w") as f:
    f.write("kept")

steps = ["menu mnuWinPadTape", "type " + "1+" * 150, "click cmdEquals", "type 1234.5+",
         "click cmdEquals", "type 5/0", "click cmdEquals",
         f"print {pdf}", "key Ctrl+P", f"export csv {csv_file}", "menu mnuFileExportTape",
         f"export text {text_file}", "menu mnuFileExportTape",
         f"export text {blocked}/tape.txt", "menu mnuFileExportTape", "dump"]
before = datetime.date.today()
out = subprocess.run([tool], input="\n".join(steps) + "\n", capture_output=True, text=True, check=True)
dates = {before.isoformat(), datetime.date.today().isoformat()}
snapshot = json.loads(out.stdout.splitlines()[0])
tape = snapshot["windows"]["frmCalc"]["controls"]["txtTape"]["text"]
lines = tape.split("\r\n")
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


# The PDF, page by page: the body lines, then the footer.
text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                      check=True).stdout
pages = [page for page in text.split("\f") if page.strip()]
check(len(pages) == 3, f"3 pages expected, got {len(pages)}")
body = []
for number, page in enumerate(pages, 1):
    # pdftotext lays words out again: runs of blanks inside a line come back as it judges.
    printed = [" ".join(line.split()) for line in page.splitlines() if line.strip()]
    footer = re.fullmatch(r"(\S+)\s+Page (\d+) of (\d+)", printed[-1])
    check(footer is not None and footer.group(1) in dates
          and footer.groups()[1:] == (str(number), str(len(pages))),
          f"page {number} footer: {printed[-1]!r}")
    body += printed[:-1]
tape_lines = [" ".join(line.split()) for line in lines if line.strip()]
check(body == tape_lines, "printed lines differ from the tape: " +
      str([(a, b) for a, b in zip(body, tape_lines) if a != b][:3]) + f" {len(body)} {len(tape_lines)}")

# The CSV: a header row, then one row a line that is neither the header nor blank.
with open(csv_file, newline="", encoding="utf-8") as f:
    raw = f.read()
rows = list(csv.reader(io.StringIO(raw, newline="")))
check(rows[0] == ["amount", "mark", "total", "text"], f"header row {rows[0]}")
expected = []
for line in lines[1:]:
    if not line.strip():
        continue
    match = re.fullmatch(r" *(-?[\d,]*\.?\d+) ([-+X/S*]) ", line) or re.fullmatch(r" *(-?[\d,]*\.?\d+)  ?(\s?)", line)
    if match:
        amount, mark = match.group(1).replace(",", ""), match.group(2).strip()
        expected.append([amount, mark, "yes" if mark == "*" else "no", line.strip()])
    else:
        expected.append(["", "", "no", line.strip()])
check(rows[1:] == expected, "CSV rows differ from the tape:\n" +
      "\n".join(f"{a} != {b}" for a, b in zip(rows[1:], expected) if a != b))
check(['1234.50', '', 'no', '1,234.50'] in rows, f"the grouped amount's row: {rows[-5:]}")
check(['', '', 'no', 'Error: divide by zero.'] in rows, "the error line's row")
again = io.StringIO(newline="")
csv.writer(again, lineterminator="\r\n").writerows(rows)
check(again.getvalue() == raw, "the CSV does not come back byte for byte through csv.writer")

with open(text_file, newline="", encoding="utf-8") as f:
    check(f.read() == tape, "the plain export is not the tape")
with open(blocked) as f:
    check(f.read() == "kept", "the file in the way was changed")
messages = [m["text"] for m in snapshot["messages"] if m["title"] == "Tallyrow"]
check(any(m.startswith(f"The tape could not be saved to {blocked}/tape.txt (") for m in messages),
      f"no message for the refused export: {messages}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
