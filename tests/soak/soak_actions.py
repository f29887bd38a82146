# SPDX-License-Identifier: GPL-3.0-or-later
"""Random user actions for tallyrow-script, weighted towards the way people use Tallyrow.

The same seed always gives the same actions: every choice comes from one random.Random
seeded with a text, whose seeding does not depend on the interpreter's hash seed.

The generator keeps a model of which windows are open and which one later steps act on,
because a step that names a window that is not open is a malformed script. Where it cannot
know (a Print to Tape that may reload the main window) it states the window again or
restarts, so that every step it writes is one the runner accepts.
"""

import random

CALC_BUTTONS = (
    ["cmdNumber(%d)" % i for i in range(10)]
    + ["cmdPeriod", "cmdPlus", "cmdMinus", "cmdTimes", "cmdDivide", "cmdEquals",
       "cmdPercent", "cmdSquareRoot", "cmdChangeSign", "cmdArrow", "cmdClearCurrent",
       "cmdClearCalc", "cmdMemClear", "cmdMemRecall", "cmdMemStore", "cmdMemPlus"]
)
CALC_RARE_BUTTONS = ["cmdClearTape", "cmdClearAll", "chkShiftDec", "chkFloatingDec",
                     "chkTapeOff", "Label1", "txtEntry", "txtTape", "txtDec"]
CALC_TEXT_BOXES = ["txtEntry", "txtTape", "txtDec"]

ANNUITY_FIELDS = ["txtNper", "txtRate", "txtPmt", "txtPV", "txtFV"]
ANNUITY_BUTTONS = ["cmdCalculate", "cmdPrintToTape", "cmdRotateLabels", "cmdClearAll",
                   "cmdHelp", "optNper(0)", "optNper(1)", "optDue(0)", "optDue(1)"]
ANNUITY_OTHER_CONTROLS = ["Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                          "Label7", "Label8", "fraDueBy", "lblAnswer", "lblResultType"]

ABOUT_CONTROLS = ["cmdSysInfo", "txtEmail", "picIcon", "lblTitle", "lblVersion",
                  "lblDescription", "Line1"]

FIN_CALC_MENUS = ["mnuWinFinCalcLoan", "mnuWinFinCalcInv", "mnuFinCalcStandard"]
OPTION_MENUS = ["mnuWinMode(0)", "mnuWinMode(1)", "mnuWinPadTape", "mnuWinTapeOff",
                "mnuWinAlwaysOnTop", "mnuWinMicroWindow", "mnuEditFloatingDecimal",
                "mnuEditStationaryDecimal"]
EDIT_MENUS = ["mnuEditCut", "mnuEditCopy", "mnuEditPaste", "mnuEditCopyTape",
              "mnuEditTapeToNotepad"]
QUESTION_MENUS = ["mnuFileSave", "mnuFilePrint"]
OTHER_MENUS = ["mnuHelpContents", "mnuFile", "mnuEdit", "mnuWindow", "mnuWinModes",
               "mnuWinFinancialCalc", "mnuHelp", "mnuEsep1", "mnuEsep2", "mnuHsep1"]

NAMED_KEYS = ["Enter", "Backspace", "Tab", "Escape", "Delete", "Left", "Right", "Up",
              "Down", "Home", "End"]
CTRL_KEYS = ["Ctrl+%s" % chr(c) for c in range(ord("A"), ord("Z") + 1)]
# The keys X delivers for editing besides the Ctrl letters: paste, copy and cut, undo and
# redo, word moves and deletions, Insert and the keypad's decimal key of either layout.
EDIT_CHORDS = ["Shift+Insert", "Ctrl+Shift+Insert", "Ctrl+Insert", "Shift+Delete",
               "Ctrl+Shift+Z", "Alt+Backspace", "Ctrl+Backspace", "Ctrl+Delete", "Ctrl+Left",
               "Ctrl+Right", "Insert", "Keypad.", "Keypad,"]
PASTE_KEYS = ["key Ctrl+V", "key Shift+Insert", "key Ctrl+Shift+Insert"]

# Texts no number parser should choke on. Script lines hold no control characters, so the
# junk is made of everything else: lone marks, exponents beyond a double, other scripts'
# digits, invisible characters, characters outside the basic plane.
HOSTILE_TEXTS = [
    "1E+400", "-1E+400", "1e-400", "9.99999999999999E+307", "1E308", "1.7976931348623157E+308",
    "4.9E-324", "NaN", "nan", "Infinity", "-inf", "1e", "E5", "1E+", ".", "-", "--5", "5-",
    "+5", "1,2,3", ",,,", "1..2", "1.2.3", "$5", "5%", "(5)", "0x1F", "&H10", "1d5", "1D+3",
    "   5   ", " ", "\u00a05", "5\u00a0", "\ufeff5", "\u200b7", "\u2028", "\u00bd",
    "\uff11\uff12\uff13", "\u0661\u0662", "\u096a\u096b", "\u2212" "5", "5\u0301", "\u202e123",
    "\U0001F4B0", "\U0001D7D9", "\ufffd", "\uffff", "\ue000", "ÄÖÜß", "日本語", "ﷺ",
    "999999999999999999999", "0.000000000000000000001", "123456789012345678901234567890",
    "-0", "0-", "00000000000000000000001", "1,234,567,890,123,456.78", "1 234", "1'234",
    "12e3", "12E-3", "1.5E+15", "-1.5E-15", "Error", "Top", "True", "#", "\\", "\"", "'",
    "<b>5</b>", "%s%n%x", "{}", "[]", "NUL",
]


class ActionGenerator:
    """Writes one action at a time; the model follows every step it writes."""

    def __init__(self, seed_text):
        self.rng = random.Random(seed_text)
        # False also while a Print to Tape may have reloaded it: it is not used until a restart.
        self.calc_open = True
        self.annuity_open = False
        self.about_open = False
        self.current = "frmCalc"
        self.actions_since_restart = 0
        self.pending = []  # the rest of a sequence of actions already chosen

    # --- texts -----------------------------------------------------------------------------

    def number_text(self):
        r = self.rng
        digits = "".join(r.choice("0123456789") for _ in range(r.choice([1, 1, 2, 2, 3, 3, 4, 5, 7, 9, 12, 16])))
        roll = r.random()
        if roll < 0.3:
            cut = r.randint(0, len(digits))
            digits = digits[:cut] + "." + digits[cut:]
        elif roll < 0.4:
            digits = "{:,}".format(int(digits))
        if r.random() < 0.08:
            digits = "-" + digits
        return digits

    def hostile_text(self):
        r = self.rng
        roll = r.random()
        if roll < 0.55:
            return r.choice(HOSTILE_TEXTS)
        if roll < 0.7:
            return "".join(r.choice("0123456789.,-+eE ") for _ in range(r.randint(1, 40)))
        if roll < 0.8:
            return r.choice("0123456789") * r.choice([21, 25, 100, 1000, 5000])
        if roll < 0.9:
            return "".join(chr(r.randint(0x20, 0x7E)) for _ in range(r.randint(1, 60)))
        # Anything of the basic plane and beyond except controls and lone surrogates.
        chars = []
        while len(chars) < r.randint(1, 30):
            c = r.randint(0xA0, 0x10FFFF)
            if 0xD800 <= c <= 0xDFFF:
                continue
            chars.append(chr(c))
        return "".join(chars)

    def typed_text(self):
        r = self.rng
        roll = r.random()
        if roll < 0.45:
            return self.number_text()
        if roll < 0.6:
            return self.number_text() + r.choice("+-*/")
        if roll < 0.75:
            return r.choice("+-*/nNpPsS")
        if roll < 0.85:
            return "".join(r.choice("0123456789.+-*/=nNpPsSxX,%") for _ in range(r.randint(1, 12)))
        return self.hostile_text()

    def clipboard_text(self):
        r = self.rng
        if r.random() < 0.5:
            return self.number_text()
        return r.choice([self.hostile_text(), ""])

    def annuity_value(self, field):
        r = self.rng
        roll = r.random()
        if roll < 0.12:
            return ""
        if roll < 0.2:
            return "0"
        if roll < 0.3:
            return self.hostile_text()
        if field == "txtNper":
            return str(r.choice([1, 12, 30, 60, 120, 240, 360, r.randint(1, 1200)]))
        if field == "txtRate":
            return r.choice(["7.5", "5", "0.5", "12", "3.25", "0", str(round(r.uniform(0, 40), 3))])
        amount = r.choice([150000, 1000, 250, 99.99, 1e6, r.randint(1, 10 ** r.randint(1, 15))])
        text = "{:,}".format(amount) if r.random() < 0.5 else str(amount)
        return ("-" + text) if r.random() < 0.1 else text

    # --- actions ---------------------------------------------------------------------------

    def next_action(self):
        """The next script line; each is one action, to be followed by a dump."""
        if self.pending:
            line = self.pending.pop(0)
        else:
            line = self.choose()
        self.follow(line)
        return line

    def choose(self):
        r = self.rng
        if not self.calc_open and not self.annuity_open:
            return "restart"
        if self.current is None:
            return "window " + ("frmAnnuity" if self.annuity_open else "frmCalc")
        # Keep the tape and the JSON small: the program starts again every few hundred actions.
        if r.random() < 1 / 300 or self.actions_since_restart > 1500:
            return "restart"
        if self.current == "frmAbout":
            return self.about_action()
        if self.current == "frmAnnuity":
            return self.annuity_action()
        return self.calc_action()

    def queue(self, lines):
        self.pending.extend(lines[1:])
        return lines[0]

    def calc_action(self):
        r = self.rng
        roll = r.random()
        if roll < 0.30:
            return "type " + self.typed_text()
        if roll < 0.50:
            return "click " + r.choice(CALC_BUTTONS)
        if roll < 0.56:
            return "key " + r.choice(NAMED_KEYS + ["Enter", "Enter", "Backspace"])
        if roll < 0.59:
            return "key " + r.choice(CTRL_KEYS + EDIT_CHORDS)
        if roll < 0.61:
            return "click " + r.choice(CALC_RARE_BUTTONS)
        if roll < 0.65:
            return "menu " + r.choice(OPTION_MENUS)
        if roll < 0.67:
            return "menu " + r.choice(EDIT_MENUS)
        if roll < 0.68:
            return self.queue(["answer " + r.choice(["Yes", "No"]), "menu " + r.choice(QUESTION_MENUS)])
        if roll < 0.685:
            return "menu " + r.choice(OTHER_MENUS)
        if roll < 0.72:
            paste = r.choice(PASTE_KEYS + ["menu mnuEditPaste"])
            return self.queue(["clipboard " + self.clipboard_text(), "focus txtEntry", paste])
        if roll < 0.735:
            return self.queue(["clipboard " + self.clipboard_text(), "focus txtDec", r.choice(PASTE_KEYS)])
        if roll < 0.76:
            return self.queue(["focus txtEntry", self.caret_or_select(),
                               r.choice(["type " + self.typed_text(), "key Backspace", "key Delete",
                                         "key Ctrl+X", "key Ctrl+C", "key Ctrl+V"] +
                                        ["key " + chord for chord in EDIT_CHORDS])])
        if roll < 0.77:
            return self.tape_edit()
        if roll < 0.785:
            box = r.choice(CALC_TEXT_BOXES + ["txtEntry", "txtEntry"])
            text = self.number_text() if r.random() < 0.5 else self.hostile_text()
            return "set %s %s" % (box, text)
        if roll < 0.795:
            return self.queue(["focus txtDec", "type " + r.choice("0123456789" * 3 + "x.-")])
        if roll < 0.80:
            color = r.choice(["color %06X" % r.randint(0, 0xFFFFFF), "color 000000", "color cancel"])
            return self.queue([color, "dblclick Label1"])
        if roll < 0.815:
            return self.window_action("frmCalc")
        if roll < 0.855:
            return self.open_annuity()
        if roll < 0.86:
            return "menu mnuHelpAbout"
        if roll < 0.862:
            return r.choice(["close frmCalc", "menu mnuFileExit"])
        return "type " + self.number_text() + r.choice(["+", "-", "", "*", "/"])

    def caret_or_select(self):
        r = self.rng
        if r.random() < 0.5:
            return "caret %d" % r.randint(0, 22)
        return "select %d %d" % (r.randint(0, 20), r.randint(0, 22))

    def tape_edit(self):
        r = self.rng
        lines = ["focus txtTape", self.caret_or_select()]
        lines.append(r.choice(["type " + self.typed_text(), "key Backspace", "key Delete",
                               "key Enter", "key Ctrl+X", "key Ctrl+C", "key Ctrl+V",
                               "menu mnuEditCut", "menu mnuEditPaste", "key Ctrl+Z"] +
                              ["key " + chord for chord in EDIT_CHORDS]))
        lines.append("focus txtEntry")
        return self.queue(lines)

    def window_action(self, name):
        r = self.rng
        roll = r.random()
        if roll < 0.3:
            return self.queue(["minimize " + name, "restore " + name])
        if roll < 0.5:
            return "minimize " + name
        if roll < 0.7:
            return "restore " + name
        if roll < 0.85:
            return "resize %d %d" % (r.randint(0, 12000), r.randint(0, 9000))
        return "move %d %d" % (r.randint(-3000, 20000), r.randint(-3000, 15000))

    def open_annuity(self):
        r = self.rng
        lines = ["answer " + r.choice(["Yes", "Yes", "No"]), "menu " + r.choice(FIN_CALC_MENUS)]
        # Most sessions fill the problem in, solve it and print it, as a person does.
        fields = ANNUITY_FIELDS[:]
        blank = r.choice(fields)
        for field in fields:
            value = "" if field == blank else self.annuity_value(field)
            if r.random() < 0.5:
                lines.append("set %s %s" % (field, value))
            else:
                lines.append("focus " + field)
                lines.append("type " + value if value else "key Backspace")
        if r.random() < 0.3:
            lines.append("click " + r.choice(["optNper(0)", "optNper(1)", "optDue(0)", "optDue(1)"]))
        lines.append("click cmdCalculate")
        if r.random() < 0.7:
            lines.append("click cmdPrintToTape")
        return self.queue(lines)

    def annuity_action(self):
        r = self.rng
        roll = r.random()
        if roll < 0.2:
            field = r.choice(ANNUITY_FIELDS)
            return "set %s %s" % (field, self.annuity_value(field))
        if roll < 0.35:
            return self.queue(["focus " + r.choice(ANNUITY_FIELDS),
                               "type " + (self.number_text() if r.random() < 0.6 else self.hostile_text())])
        if roll < 0.42:
            return self.queue(["focus " + r.choice(ANNUITY_FIELDS), self.caret_or_select(),
                               r.choice(["key Backspace", "key Delete", "key Ctrl+X", "key Ctrl+V",
                                         "key Ctrl+C", "key Ctrl+Z", "type ,", "type -", "type ."] +
                                        ["key " + chord for chord in EDIT_CHORDS])])
        if roll < 0.55:
            return "click " + r.choice(ANNUITY_BUTTONS)
        if roll < 0.62:
            return "click " + r.choice(["cmdCalculate", "cmdPrintToTape"])
        if roll < 0.68:
            return "key " + r.choice(NAMED_KEYS + CTRL_KEYS)
        if roll < 0.7:
            return "click " + r.choice(ANNUITY_OTHER_CONTROLS)
        if roll < 0.72:
            return "clipboard " + self.clipboard_text()
        if roll < 0.75:
            return self.window_action("frmAnnuity")
        if roll < 0.78 and self.calc_open:
            return "menu " + r.choice(OPTION_MENUS + FIN_CALC_MENUS + EDIT_MENUS)
        if roll < 0.80 and self.calc_open:
            return "close frmCalc"
        if roll < 0.9:
            return "close frmAnnuity"
        if self.calc_open:
            return "window frmCalc"
        return "click cmdPrintToTape"

    def about_action(self):
        r = self.rng
        roll = r.random()
        if roll < 0.4:
            return r.choice(["click cmdOK", "key Escape", "key Enter", "close frmAbout"])
        if roll < 0.55:
            return "click " + r.choice(ABOUT_CONTROLS)
        if roll < 0.7:
            return "key " + r.choice(NAMED_KEYS + CTRL_KEYS)
        if roll < 0.8:
            return "menu " + r.choice(OPTION_MENUS + EDIT_MENUS + ["mnuHelpAbout"])
        if roll < 0.9:
            # Under a modal window every step aimed at the main window does nothing.
            return self.queue(["window frmCalc",
                               r.choice(["click cmdPlus", "type 5+", "menu mnuWinPadTape",
                                         "key Ctrl+N", "close frmCalc", "click cmdClearAll"]),
                               "window frmAbout"])
        return "move %d %d" % (r.randint(-3000, 20000), r.randint(-3000, 15000))

    # --- the model -------------------------------------------------------------------------

    def follow(self, line):
        word, _, argument = line.partition(" ")
        self.actions_since_restart += 1
        if word == "restart":
            self.calc_open = True
            self.annuity_open = self.about_open = False
            self.current = "frmCalc"
            self.actions_since_restart = 0
            self.pending = []
        elif word == "window":
            self.current = argument
        elif word == "menu" and self.calc_open and not self.about_open:
            if argument in FIN_CALC_MENUS:
                # A window opened afresh under the same name need not become current.
                self.annuity_open = True
                self.pending.insert(0, "window frmAnnuity")
            elif argument == "mnuHelpAbout":
                self.about_open = True
                self.current = "frmAbout"
                self.pending = []
            elif argument == "mnuFileExit":
                self.close_calc()
        elif word == "close":
            if argument == "frmCalc" and not self.about_open:
                self.close_calc()
            elif argument == "frmAnnuity":
                self.annuity_open = False
                self.current = None
                self.pending = []
            elif argument == "frmAbout":
                self.close_about()
        elif self.current == "frmAbout" and line in ("click cmdOK", "key Escape"):
            self.close_about()
        elif self.current == "frmAbout" and line == "key Enter":
            # Enter presses the button that has the focus, which need not be OK; Escape
            # then closes the box if it is still open and is a refused key if not.
            self.close_about()
            self.pending = ["key Escape"]
        elif line == "click cmdPrintToTape" and not self.calc_open and self.current == "frmAnnuity":
            # Yes to the reload question opens the main window, which becomes current.
            self.current = None
            self.pending = []

    def close_calc(self):
        self.calc_open = False
        self.current = None
        self.pending = []

    def close_about(self):
        self.about_open = False
        self.current = None
        self.pending = []


def generate(seed_text, count):
    """count actions for the seed, as script lines, each followed by a dump."""
    generator = ActionGenerator(seed_text)
    lines = []
    for _ in range(count):
        lines.append(generator.next_action())
        lines.append("dump")
    return lines
