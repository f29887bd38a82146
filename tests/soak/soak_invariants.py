# SPDX-License-Identifier: GPL-3.0-or-later
"""What must hold between two consecutive snapshots of tallyrow-script, whatever was done.

Each snapshot follows one action. The checker knows only the action's script line and the
snapshot before it, so every rule is stated in what a person sees: the tape, the entry box,
the messages and the settings file.
"""

import re

TAPE_HEADERS = ("Top", "Top" + " " * 20 + "Top")
ENTRY_MAX_LENGTH = 20
# An entry as the formatter leaves it: digit groups of three, no exponent.
FORMATTED_ENTRY = re.compile(r"-?(\d{1,3}(,\d{3})*)?(\.\d*)?")

# The program's own message texts, as it shows them.
FIXED_MESSAGES = {
    "The entry caused an error:  divide by zero.",
    "The entry caused an error:  result too large",
    "There must be an entry before running a square root function.",
    "Pasted entry is not a valid number.",
    "Note: If pasting to a text file this option will work better if the Win | Pad Tape "
    "choice is selected from the main menu.  This choice must be selected before keying in "
    "the numbers.",
    "Note: This option will work better if the Win | Pad Tape choice is selected from the "
    "main menu.  This choice must be selected before keying in the numbers.",
    "This option copies the Tape Display to the clipboard and executes Notepad.  If you would "
    "like to use another program other than Notepad choose Edit from the main menu and then "
    "Copy Entire Tape.  Do you wish to continue?",
    "Changing the padding works best when the tape is cleared first.",
    "On the next screen choose the color you would like as the background color for the "
    "text boxes. Choose Cancel on the next screen to quit.",
    "You may want to turn off the \"Always on Top\" since this next screen is run "
    "independently.",
    "One of the boxes must be left blank while the others must contain numbers.",
    "Either the Payment or Present Value must contain a number for this calculation and zero "
    "is allowed for one or the other but not both. ",
    "For this action to work correctly you must first reload Tallyrow then execute this "
    "again.  Do you wish to reload Tallyrow?",
    "Note: The Monthly Payment amount and the Balloon Payment amount (if any) are set to be "
    "negatively signed in the background.\r\rDo you wish to see this message again?",
    "Note: The Monthly Investment amount and the Dollars Invested Today are set to be "
    "negatively signed in the background.\r\rDo you wish to see this message again?",
    "Note: \rEach cash OUTFLOW amount needs to be entered as a negative number.  Examples "
    "include: payments, monthly deposits, monthly investments, or initial cash outlays. "
    "\r\rEach cash INFLOW amount needs to entered as a positive number. Examples include:  "
    "loan amounts, dividend checks, and future available account balances.\r\rDo you wish "
    "to see this message again?",
}

# Run-time failures: the number with its description, and in the financial calculator a
# second line when the numbers, not the program, are at fault.
FAILURES = "|".join([
    r"5 Invalid procedure call or argument",
    r"6 Overflow",
    r"11 Division by zero",
    r"13 Type mismatch",
])
NOT_OBTAINABLE = re.escape(
    "The answer is not obtainable using the current variables, try adjusting one or more of "
    "the numbers significantly.")
MESSAGE_PATTERNS = [
    re.compile(r"Error:(?:%s)(?:\r%s)?" % (FAILURES, NOT_OBTAINABLE)),
    # The entry is quoted as the box holds it: what was typed or pasted, or what the
    # formatter made of it, which its digit groups and places may make longer.
    re.compile(re.escape("Since you are in \"Add Mode\" you must first hit the plus or minus "
                         "key for the current entry which is ")
               + r"(?:[^\r\n]{0,%d}|%s)" % (ENTRY_MAX_LENGTH, FORMATTED_ENTRY.pattern)
               + re.escape(".  If you do not want the current entry then enter zero and "
                           "click plus and then click equals.")),
    # The programs looked for are named as this system has them (MSINFO32.EXE and
    # NotePad.exe on Windows).
    re.compile(re.escape("Cannot Find The External Program For System Information (")
               + r"(MSINFO32\.EXE|hardinfo, kinfocenter, gnome-system-monitor or lshw-gtk|"
                 r"hardinfo|kinfocenter|gnome-system-monitor|lshw-gtk)\)"),
    re.compile(r"Error finding or displaying [^\r\n]+"),
    re.compile(re.escape("The tape could not be written to a file for the text editor (")
               + r"[^\r\n]+"
               + re.escape(").  The tape is on the clipboard: paste it into the editor of your "
                           "choice.")),
]
MESSAGE_TITLES = {"Tallyrow", "Save Tape Display", "Print Tape Display",
                  "Loan Annuity Information", "Investment Annuity Information",
                  "Standard Annuity Information"}

# The tape's print and export dialogs, recorded like message boxes.
TAPE_DIALOG_TITLES = {"Print Tape", "Export Tape"}

ANNUITY_FIELDS = ("txtNper", "txtRate", "txtPmt", "txtPV", "txtFV")
FIN_CALC_MENUS = ("menu mnuWinFinCalcLoan", "menu mnuWinFinCalcInv", "menu mnuFinCalcStandard")
CALC_TOGGLES = ("chkShiftDec", "chkTapeOff", "chkFloatingDec")
# Keys that edit the box they reach; in the tape they are the user's own edits.
EDITING_KEYS = {"key Backspace", "key Delete", "key Enter", "key Ctrl+X", "key Ctrl+V",
                "key Ctrl+Z", "key Shift+Insert", "key Ctrl+Shift+Insert", "key Shift+Delete",
                "key Ctrl+Backspace", "key Ctrl+Delete", "key Keypad.", "key Keypad,"}


def is_known_message(text):
    return text in FIXED_MESSAGES or any(p.fullmatch(text) for p in MESSAGE_PATTERNS)


def as_the_engine_reads(text):
    """The runner shows a box's text as the engine reads it, where half a surrogate pair
    (which the box's own editing can leave) is a "?"; the settings show it as stored."""
    if text is None:
        return None
    return "".join("?" if 0xD800 <= ord(c) <= 0xDFFF else c for c in text)


def is_splice(old, new, middle):
    """new is old with one stretch of it (the selection) replaced by middle."""
    start = new.find(middle)
    while start != -1:
        left, right = new[:start], new[start + len(middle):]
        if len(left) + len(right) <= len(old) and old.startswith(left) and old.endswith(right):
            return True
        start = new.find(middle, start + 1)
    return False


def controls(snapshot, window):
    return snapshot["windows"][window]["controls"]


def text_of(snapshot, window, control):
    return controls(snapshot, window)[control].get("text")


class SnapshotChecker:
    """Checks each snapshot against the one before it; a fresh program comes first."""

    def __init__(self):
        self.previous = None

    def check(self, action, snapshot):
        problems = []
        problems += self.check_shape(snapshot)
        if problems:
            return problems
        problems += self.check_messages(snapshot)
        problems += self.check_entry(action, snapshot)
        problems += self.check_tape(action, snapshot)
        problems += self.check_settings_written(action, snapshot)
        problems += self.check_settings_restored(action, snapshot)
        self.previous = snapshot
        return problems

    @staticmethod
    def check_shape(snapshot):
        settings = snapshot.get("settings")
        if not isinstance(settings, dict):
            return ["the snapshot has no settings object"]
        for section, keys in settings.items():
            if not isinstance(keys, dict) or not all(isinstance(v, str) for v in keys.values()):
                return ["settings section %r does not read back as texts: %r" % (section, keys)]
        if not isinstance(snapshot.get("windows"), dict):
            return ["the snapshot has no windows object"]
        return []

    @staticmethod
    def check_messages(snapshot):
        problems = []
        for message in snapshot.get("messages", []):
            if message.get("title") in TAPE_DIALOG_TITLES:
                # The soak answers no print or export dialog: each one is cancelled.
                if message.get("text") != "" or message.get("answer") != "Cancel":
                    problems.append("a tape dialog not cancelled: %r" % message)
                continue
            if not is_known_message(message.get("text", "")):
                problems.append("message not of the program's own: %r" % message.get("text"))
            if message.get("title") not in MESSAGE_TITLES:
                problems.append("message title not of the program's own: %r" % message.get("title"))
        return problems

    def check_entry(self, action, snapshot):
        """No more than 20 characters can be typed or pasted into the entry box.

        A pasted or dropped text longer than that is refused whole, never cut. What the
        formatter shows may be longer: the digit groups and places of a pasted number, a
        total, the sign put in front, and what re-formatting makes of a value the program
        put there unformatted (a recalled memory in exponent form or without its digit
        groups). So typing is held to the limit only from an entry as the formatter leaves
        it.
        """
        if "frmCalc" not in snapshot["windows"]:
            return []
        entry = text_of(snapshot, "frmCalc", "txtEntry")
        before = ""
        if self.previous is not None and "frmCalc" in self.previous["windows"]:
            before = text_of(self.previous, "frmCalc", "txtEntry")
        replaced_by = self.replacing_text(action, before)
        # A paste key that reached no paste (the main window not the active one, for
        # instance) leaves the entry as it was.
        unchanged_by_paste = not action.startswith("set ") and entry == before
        if (replaced_by is not None and len(replaced_by) > ENTRY_MAX_LENGTH and entry != ""
                and not unchanged_by_paste):
            return ["a replaced entry of %d characters was not refused: %r"
                    % (len(replaced_by), entry[:200])]
        if len(entry) <= ENTRY_MAX_LENGTH or replaced_by is not None:
            return []
        typed = (re.fullmatch(r"type [0-9.,]+", action) is not None
                 or re.fullmatch(r"click cmd(Number\(\d\)|Period)", action) is not None)
        if (typed and FORMATTED_ENTRY.fullmatch(before) and len(before) <= ENTRY_MAX_LENGTH
                and not self.shifts_entry(snapshot)):
            return ["typing took the entry box from %r to %d characters: %r"
                    % (before, len(entry), entry)]
        return []

    def replacing_text(self, action, before):
        """The text that replaced the whole entry, when the action was a mouse edit that
        changed it or a paste while the entry box had the focus; None for anything else."""
        if action.startswith("set txtEntry "):
            text = action[len("set txtEntry "):]
            # The same text again is no edit: the box keeps what it showed.
            return None if text == before else text
        if (action in ("key Ctrl+V", "menu mnuEditPaste") and not self.under_modal()
                and self.previous_focus() == "frmCalc.txtEntry"):
            return self.previous.get("clipboard", "") if self.previous is not None else ""
        return None

    @staticmethod
    def shifts_entry(snapshot):
        """Stationary decimal reads the whole entry again after every key, even a refused
        one, and may write it back longer than what was typed (and shifted once more)."""
        window = controls(snapshot, "frmCalc")
        return window["chkShiftDec"]["value"] == 1 and window["chkFloatingDec"]["value"] == 0

    def previous_tape(self, tape):
        if self.previous is None:
            # A fresh program: the header its store asks for.
            return TAPE_HEADERS[1] if tape.startswith(TAPE_HEADERS[1]) else TAPE_HEADERS[0]
        if "frmCalc" not in self.previous["windows"]:
            return None
        return text_of(self.previous, "frmCalc", "txtTape")

    def previous_focus(self):
        return "frmCalc.txtEntry" if self.previous is None else self.previous.get("focus", "")

    def under_modal(self):
        return self.previous is not None and "frmAbout" in self.previous["windows"]

    def check_tape(self, action, snapshot):
        if "frmCalc" not in snapshot["windows"]:
            return []
        tape = text_of(snapshot, "frmCalc", "txtTape")
        before = self.previous_tape(tape)
        if action == "restart" or before is None:
            # A main window loaded afresh starts with nothing but a header.
            return [] if tape in TAPE_HEADERS else ["a fresh tape is not a header: %r" % tape[:200]]
        if self.is_tape_edit(action, tape):
            return []
        if action in ("click cmdClearTape", "click cmdClearAll"):
            if self.previous_focus().startswith("frmCalc.") and not self.under_modal():
                return [] if tape in TAPE_HEADERS else ["C Tape or C All left %r" % tape[:200]]
        if action == "menu mnuWinPadTape" and before in TAPE_HEADERS:
            return [] if tape in TAPE_HEADERS else ["Pad Tape on a header left %r" % tape[:200]]
        if action == "menu mnuWinPadTape" and tape != before:
            return ["Pad Tape changed a tape with lines"]
        if not tape.startswith(before):
            return ["the tape lost text: it was %r, it is %r" % (before[-300:], tape[-300:])]
        # Every line is appended after a line break, so the lines before it stay whole.
        if len(tape) > len(before) and not tape.startswith("\r\n", len(before)):
            return ["the tape grew by %r, not after a line break" % tape[len(before):][:200]]
        return []

    def is_tape_edit(self, action, tape):
        """The user's own typing, cutting and pasting in the tape box."""
        if action.startswith("set txtTape ") and self.previous_focus().startswith("frmCalc."):
            return True
        if self.under_modal():
            return False
        if self.previous_focus() == "frmCalc.txtTape":
            return (action.startswith("type ") or action in EDITING_KEYS
                    or action in ("menu mnuEditCut", "menu mnuEditPaste"))
        # While another window is current the snapshot does not say which box of the main
        # window has the focus, yet its Cut and Paste act there: the tape may have it.
        if not self.previous_focus().startswith("frmCalc."):
            before = self.previous_tape(tape)
            if action == "menu mnuEditCut":
                return is_splice(before, tape, "")
            if action == "menu mnuEditPaste":
                return is_splice(before, tape, self.previous.get("clipboard", ""))
        return False

    def check_settings_written(self, action, snapshot):
        """A window that closes writes what it showed, and the file reads it back."""
        before = self.previous
        if before is None:
            return []
        problems = []
        closes_annuity = (action == "restart"
                          or (action == "close frmAnnuity" or action in FIN_CALC_MENUS)
                          and not self.under_modal())
        if closes_annuity and "frmAnnuity" in before["windows"]:
            stored = snapshot["settings"].get("Annuity", {})
            for field in ANNUITY_FIELDS:
                shown = text_of(before, "frmAnnuity", field)
                if as_the_engine_reads(stored.get(field)) != shown:
                    problems.append("%s was %r and reads back as %r"
                                    % (field, shown, stored.get(field)))
                if action in FIN_CALC_MENUS and "frmAnnuity" in snapshot["windows"]:
                    reopened = text_of(snapshot, "frmAnnuity", field)
                    if reopened != shown:
                        problems.append("%s was %r and reopens as %r" % (field, shown, reopened))
        closes_calc = (action == "restart"
                       or action in ("close frmCalc", "menu mnuFileExit") and not self.under_modal())
        if closes_calc and "frmCalc" in before["windows"]:
            window = before["windows"]["frmCalc"]
            stored = snapshot["settings"].get("Settings", {})
            if window["minimized"]:
                old = before["settings"].get("Settings", {})
                for key in set(old) | set(stored):
                    if key.startswith("frmCalc") and old.get(key) != stored.get(key):
                        problems.append("closed minimized, yet %s changed from %r to %r"
                                        % (key, old.get(key), stored.get(key)))
            else:
                expected = {"frmCalctxtDec": window["controls"]["txtDec"]["text"],
                            "frmCalcmintMode": str(window["state"]["mintMode"])}
                for toggle in CALC_TOGGLES:
                    expected["frmCalc" + toggle] = str(window["controls"][toggle]["value"])
                for key, value in expected.items():
                    if stored.get(key) != value:
                        problems.append("%s was %r and reads back as %r"
                                        % (key, value, stored.get(key)))
        return problems

    def check_settings_restored(self, action, snapshot):
        """A restart shows what the store holds."""
        if action != "restart" or "frmCalc" not in snapshot["windows"]:
            return []
        problems = []
        stored = snapshot["settings"].get("Settings", {})
        window = snapshot["windows"]["frmCalc"]
        places = stored.get("frmCalctxtDec", "2")
        if re.fullmatch("[0-9]", places) and window["controls"]["txtDec"]["text"] != places:
            problems.append("places stored as %r start as %r"
                            % (places, window["controls"]["txtDec"]["text"]))
        mode = stored.get("frmCalcmintMode", "1")
        if mode in ("0", "1") and window["state"]["mintMode"] != int(mode):
            problems.append("mode stored as %r starts as %r" % (mode, window["state"]["mintMode"]))
        for toggle in CALC_TOGGLES:
            value = stored.get("frmCalc" + toggle, "0")
            if value in ("0", "1") and window["controls"][toggle]["value"] != int(value):
                problems.append("%s stored as %r starts as %r"
                                % (toggle, value, window["controls"][toggle]["value"]))
        return problems
