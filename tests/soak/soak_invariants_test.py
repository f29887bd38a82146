# SPDX-License-Identifier: GPL-3.0-or-later
"""The soak's checker reports what it must and lets through what the program may do."""

import copy
import unittest

import soak_actions
import soak_invariants
from soak_invariants import SnapshotChecker

PADDED = "Top" + " " * 20 + "Top"


def snapshot(tape="Top", entry="", focus="frmCalc.txtEntry", messages=(), about=False,
             annuity=None, minimized=False, settings=None, shift=0, floating=0):
    calc = {
        "minimized": minimized,
        "controls": {
            "txtTape": {"text": tape}, "txtEntry": {"text": entry}, "txtDec": {"text": "2"},
            "chkShiftDec": {"value": shift}, "chkFloatingDec": {"value": floating},
            "chkTapeOff": {"value": 0},
        },
        "state": {"mintMode": 1},
    }
    windows = {"frmCalc": calc}
    if about:
        windows["frmAbout"] = {"controls": {}}
    if annuity is not None:
        windows["frmAnnuity"] = {"controls": {f: {"text": t} for f, t in annuity.items()}}
    return {"messages": list(messages), "windows": windows, "focus": focus,
            "settings": {} if settings is None else settings}


def message(text, title="Tallyrow"):
    return {"text": text, "title": title}


class Checked(unittest.TestCase):
    def problems(self, before, action, after):
        checker = SnapshotChecker()
        self.assertEqual(checker.check("", before), [])
        return checker.check(action, after)

    def assertReported(self, before, action, after):
        self.assertNotEqual(self.problems(before, action, after), [], action)

    def assertAccepted(self, before, action, after):
        self.assertEqual(self.problems(before, action, after), [], action)


class Tape(Checked):
    def test_lines_are_only_appended(self):
        before = snapshot(tape="Top\r\n5.00 + ")
        self.assertAccepted(before, "type 7+", snapshot(tape="Top\r\n5.00 + \r\n7.00 + "))
        self.assertReported(before, "type 7+", snapshot(tape="Top\r\n7.00 + "))
        self.assertReported(before, "click cmdPlus", snapshot(tape="Top"))
        # A line joined onto the last one changes that line.
        self.assertReported(before, "type 7+", snapshot(tape="Top\r\n5.00 + 7.00 + "))

    def test_clear_keys_leave_exactly_a_header(self):
        before = snapshot(tape="Top\r\n5.00 + ")
        for action in ("click cmdClearTape", "click cmdClearAll"):
            self.assertAccepted(before, action, snapshot(tape="Top"))
            self.assertAccepted(before, action, snapshot(tape=PADDED))
            self.assertReported(before, action, snapshot(tape="Top\r\n"))
            # Under the modal about box the click does nothing.
            under_about = snapshot(tape="Top\r\n5.00 + ", focus="frmAbout.cmdOK", about=True)
            self.assertReported(under_about, action, snapshot(tape="Top"))
        # The financial calculator's Clear All is not the main window's.
        in_annuity = snapshot(tape="Top\r\n5.00 + ", focus="frmAnnuity.txtNper", annuity={})
        self.assertReported(in_annuity, "click cmdClearAll", snapshot(tape="Top"))

    def test_pad_tape_changes_only_a_bare_header(self):
        self.assertAccepted(snapshot(tape="Top"), "menu mnuWinPadTape", snapshot(tape=PADDED))
        self.assertAccepted(snapshot(tape=PADDED), "menu mnuWinPadTape", snapshot(tape="Top"))
        self.assertReported(snapshot(tape="Top\r\n5.00 + "), "menu mnuWinPadTape",
                            snapshot(tape=PADDED + "\r\n5.00 + "))

    def test_a_fresh_program_starts_with_a_header(self):
        before = snapshot(tape="Top\r\n5.00 + ")
        written = {"Settings": {"frmCalctxtDec": "2", "frmCalcmintMode": "1",
                                "frmCalcchkShiftDec": "0", "frmCalcchkTapeOff": "0",
                                "frmCalcchkFloatingDec": "0"}}
        self.assertAccepted(before, "restart", snapshot(tape=PADDED, settings=written))
        self.assertReported(before, "restart",
                            snapshot(tape="Top\r\n5.00 + ", settings=written))

    def test_the_user_may_edit_the_tape_itself(self):
        in_tape = snapshot(tape="Top\r\n5.00 + ", focus="frmCalc.txtTape")
        in_entry = snapshot(tape="Top\r\n5.00 + ")
        for action in ("type x", "key Backspace", "key Ctrl+X", "menu mnuEditPaste"):
            self.assertAccepted(in_tape, action, snapshot(tape="To"))
            self.assertReported(in_entry, action, snapshot(tape="To"))
        # Moving the caret edits nothing.
        self.assertReported(in_tape, "key Left", snapshot(tape="To"))
        self.assertAccepted(in_entry, "set txtTape note", snapshot(tape="note"))

    def test_the_main_windows_paste_may_reach_the_tape_from_another_window(self):
        in_annuity = snapshot(tape="Top\r\n5.00 + ", focus="frmAnnuity.txtFV", annuity={})
        in_annuity["clipboard"] = "87"
        self.assertAccepted(in_annuity, "menu mnuEditPaste", snapshot(tape="To87p\r\n5.00 + "))
        self.assertAccepted(in_annuity, "menu mnuEditCut", snapshot(tape="Top\r\n5. + "))
        # Whatever else changed the tape, it was no paste of the clipboard.
        self.assertReported(in_annuity, "menu mnuEditPaste", snapshot(tape="To99p\r\n5.00 + "))
        self.assertReported(in_annuity, "menu mnuEditCut", snapshot(tape="Top\r\n6.00 + "))


class Messages(Checked):
    def test_only_the_programs_own_texts(self):
        accepted = [
            "Pasted entry is not a valid number.",
            "Error:11 Division by zero",
            "Error:6 Overflow\r" + soak_invariants.NOT_OBTAINABLE.replace("\\", ""),
            "Since you are in \"Add Mode\" you must first hit the plus or minus key for the "
            "current entry which is 12.5.  If you do not want the current entry then enter "
            "zero and click plus and then click equals.",
            # A pasted number as the formatter shows it.
            "Since you are in \"Add Mode\" you must first hit the plus or minus key for the "
            "current entry which is 10,000,000,000,000,000.00.  If you do not want the current "
            "entry then enter zero and click plus and then click equals.",
        ]
        for text in accepted:
            self.assertTrue(soak_invariants.is_known_message(text), text)
        reported = [
            "", "Pasted entry is not a valid number", "Error:11 Overflow", "Error:7 Out of memory",
            "Since you are in \"Add Mode\" you must first hit the plus or minus key for the "
            "current entry which is 123456789012345678901.  If you do not want the current "
            "entry then enter zero and click plus and then click equals.",
        ]
        for text in reported:
            self.assertFalse(soak_invariants.is_known_message(text), text)

    def test_a_foreign_text_or_title_is_reported(self):
        self.assertReported(snapshot(), "type 5", snapshot(messages=[message("Oops")]))
        self.assertReported(snapshot(), "type 5", snapshot(
            messages=[message("Pasted entry is not a valid number.", "Qt")]))
        self.assertAccepted(snapshot(), "key Ctrl+V", snapshot(
            messages=[message("Pasted entry is not a valid number.")]))


class Entry(Checked):
    def test_typing_stays_within_twenty_characters(self):
        formatted = snapshot(entry="123,456,789,012,345")
        self.assertReported(formatted, "type 6", snapshot(entry="1,234,567,890,123,456"))
        self.assertAccepted(formatted, "type 6", snapshot(entry="123,456,789,012,345"))
        # Stationary decimal shifts the entry again after every key.
        self.assertAccepted(snapshot(entry="-777,777,777,777,777", shift=1), "type 9",
                            snapshot(entry="-77,777,777,777,777.7", shift=1))
        # A recalled memory in exponent form is the program's own text, re-formatted.
        recalled = snapshot(entry="1.59616883936664E+15")
        self.assertAccepted(recalled, "type 5", snapshot(entry="159,616,883,936,663,995,096,047"))
        # A total may be longer.
        self.assertAccepted(formatted, "type +", snapshot(entry="-999,999,999,999,999.00"))

    def test_a_replaced_entry_longer_than_twenty_characters_is_refused(self):
        refused = snapshot(messages=[message("Pasted entry is not a valid number.")])
        long_text = "1" * 21
        self.assertAccepted(snapshot(), "set txtEntry " + long_text, refused)
        self.assertReported(snapshot(), "set txtEntry " + long_text, snapshot(entry="1" * 20))
        # The same text again is no edit.
        self.assertAccepted(snapshot(entry=long_text), "set txtEntry " + long_text,
                            snapshot(entry=long_text))
        holding = {**snapshot(entry="5"), "clipboard": long_text}
        for paste in ("key Ctrl+V", "menu mnuEditPaste"):
            self.assertAccepted(holding, paste, refused)
            self.assertReported(holding, paste, snapshot(entry="111,111,111,111,111,111,111"))
            # A paste key that reached no paste changes nothing.
            self.assertAccepted(holding, paste, snapshot(entry="5"))
        # A paste into the tape is the tape's own edit.
        in_tape = {**snapshot(entry="5", focus="frmCalc.txtTape"), "clipboard": long_text}
        self.assertAccepted(in_tape, "key Ctrl+V", snapshot(entry="5", focus="frmCalc.txtTape",
                                                             tape="Top" + long_text))

    def test_the_formatter_may_lengthen_what_was_pasted(self):
        grouped = snapshot(entry="1,000,000,000,000,000")
        self.assertAccepted(snapshot(), "set txtEntry 1000000000000000", grouped)
        pasted = {**snapshot(), "clipboard": "1000000000000000"}
        self.assertAccepted(pasted, "key Ctrl+V", grouped)


class Settings(Checked):
    def test_the_settings_must_read_back(self):
        self.assertReported(snapshot(), "type 5", {**snapshot(), "settings": None})
        self.assertReported(snapshot(), "type 5", snapshot(settings={"Settings": {"a": 1}}))

    def test_a_closed_annuity_window_reads_back_its_fields(self):
        fields = {"txtNper": "360", "txtRate": "7.5", "txtPmt": "", "txtPV": "150,000",
                  "txtFV": "0"}
        before = snapshot(annuity=fields)
        kept = snapshot(settings={"Annuity": dict(fields)})
        self.assertAccepted(before, "close frmAnnuity", kept)
        lost = copy.deepcopy(kept)
        lost["settings"]["Annuity"]["txtRate"] = "7"
        self.assertReported(before, "close frmAnnuity", lost)
        # Half a pair reads back as stored; the box's text shows it as the engine reads it.
        damaged = snapshot(annuity={**fields, "txtNper": "36?"})
        stored = snapshot(settings={"Annuity": {**fields, "txtNper": "36\udcec"}})
        self.assertAccepted(damaged, "close frmAnnuity", stored)

    def test_closed_minimized_the_main_window_writes_nothing(self):
        stored = {"Settings": {"frmCalctxtDec": "4"}}
        before = snapshot(minimized=True, settings=stored)
        self.assertAccepted(before, "close frmCalc", snapshot(settings=stored))
        self.assertReported(before, "close frmCalc",
                            snapshot(settings={"Settings": {"frmCalctxtDec": "2"}}))


class Actions(unittest.TestCase):
    def test_a_seed_gives_the_same_actions(self):
        self.assertEqual(soak_actions.generate("1:0", 3000), soak_actions.generate("1:0", 3000))
        self.assertNotEqual(soak_actions.generate("1:0", 300), soak_actions.generate("1:1", 300))

    def test_every_line_is_a_step_the_runner_reads(self):
        words = {"type", "key", "click", "dblclick", "menu", "focus", "caret", "select", "set",
                 "clipboard", "answer", "color", "window", "close", "minimize", "restore",
                 "resize", "move", "restart", "dump"}
        lines = soak_actions.generate("7:3", 20000)
        self.assertEqual(lines[1::2], ["dump"] * 20000)
        for line in lines:
            self.assertIn(line.partition(" ")[0], words, line)
            self.assertFalse(any(ord(c) < 0x20 or 0x7F <= ord(c) <= 0x9F for c in line), line)
            line.encode("utf-8")  # no lone surrogates


if __name__ == "__main__":
    unittest.main()
