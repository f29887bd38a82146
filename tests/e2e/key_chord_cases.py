# SPDX-License-Identifier: GPL-3.0-or-later
"""The key chords that text boxes would handle by themselves, typed into each box of the
program: the same table runs through the X server (key_chords_x.py) and through
tallyrow-script (key_chords_script.py), and both must give what each case expects.

A case is its steps and what it expects afterwards. Steps:
  ("type", TEXT)       characters typed into the focused box
  ("key", NAME)        one key, named as tallyrow-script names it (Shift+Insert, Keypad,)
  ("clipboard", TEXT)  the clipboard holds TEXT
  ("focus", BOX)       the box gets the focus as the keyboard gives it: Tab from the entry box
                       to the tape, a field's access key in the financial calculator
  ("dblclick", BOX)    a double click on the box (the places box)
  ("annuity", "")      the financial calculator is opened from its menu (Loan Calc)
  ("layout", NAME)     the keyboard layout (X only; the runner has no layout, its keys name
                       what the layout delivers)
Expected: "entry", "tape" (lines joined by CR LF), "places", "field" (the focused field of
the financial calculator), "clipboard", "beeps", "messages" (texts, in order). A case marked
"x_only" uses the context menu, which only a person's mouse or Menu key opens.
"""

NOT_A_NUMBER = "Pasted entry is not a valid number."

CASES = [
    # The entry box: every paste is the Edit menu's, checked as a replaced entry.
    {"name": "entry_shift_insert_text_refused",
     "steps": [("type", "12+5"), ("clipboard", "abc"), ("key", "Shift+Insert"), ("type", "+"),
               ("key", "Enter")],
     "expect": {"entry": "", "tape": "Top\r\n12.00   ", "messages": [NOT_A_NUMBER],
                "beeps": 0}},
    {"name": "entry_shift_insert_number_cut_to_places",
     "steps": [("type", "5"), ("clipboard", "3.14159"), ("key", "Shift+Insert")],
     "expect": {"entry": "3.14", "messages": [], "beeps": 0}},
    {"name": "entry_ctrl_shift_insert_replaces_entry",
     "steps": [("type", "5"), ("clipboard", "42"), ("key", "Ctrl+Shift+Insert")],
     "expect": {"entry": "42", "messages": [], "beeps": 0}},
    {"name": "entry_ctrl_v_text_refused",
     "steps": [("type", "5"), ("clipboard", "hello, not a number"), ("key", "Ctrl+V")],
     "expect": {"entry": "", "messages": [NOT_A_NUMBER], "beeps": 0}},
    # Copy and Cut are the Edit menu's too: nothing selected puts an empty text.
    {"name": "entry_ctrl_insert_copies_selection",
     "steps": [("clipboard", "x"), ("type", "123"), ("key", "Ctrl+Insert")],
     "expect": {"entry": "123", "clipboard": "", "beeps": 0}},
    {"name": "entry_shift_delete_cuts_selection",
     "steps": [("clipboard", "x"), ("type", "123"), ("key", "Shift+Delete")],
     "expect": {"entry": "123", "clipboard": "", "beeps": 0}},
    # Undo, redo and word deletion are control keys the machine refuses.
    {"name": "entry_ctrl_z_refused",
     "steps": [("type", "12"), ("key", "Ctrl+Z")],
     "expect": {"entry": "12", "beeps": 1, "messages": []}},
    {"name": "entry_ctrl_y_refused",
     "steps": [("type", "12"), ("key", "Ctrl+Y")],
     "expect": {"entry": "12", "beeps": 1}},
    {"name": "entry_ctrl_shift_z_refused",
     "steps": [("type", "12"), ("key", "Ctrl+Shift+Z")],
     "expect": {"entry": "12", "beeps": 1}},
    {"name": "entry_ctrl_backspace_refused",
     "steps": [("type", "1234"), ("key", "Ctrl+Backspace")],
     "expect": {"entry": "1,234", "beeps": 1}},
    {"name": "entry_ctrl_delete_refused",
     "steps": [("type", "1234"), ("key", "Home"), ("key", "Ctrl+Delete")],
     "expect": {"entry": "1,234", "beeps": 1}},
    # Moving by words and Insert change no text.
    {"name": "entry_ctrl_left_moves_by_word",
     "steps": [("type", "1234"), ("key", "Ctrl+Left"), ("type", "5")],
     "expect": {"entry": "15,234", "beeps": 0}},
    {"name": "entry_ctrl_right_moves_by_word",
     "steps": [("type", "1234"), ("key", "Home"), ("key", "Ctrl+Right"), ("type", "5")],
     "expect": {"entry": "15,234", "beeps": 0}},
    {"name": "entry_insert_does_not_overwrite",
     "steps": [("type", "12"), ("key", "Left"), ("key", "Insert"), ("type", "3")],
     "expect": {"entry": "132", "beeps": 0}},
    # The keypad's decimal key is the point, whatever the layout prints on it.
    {"name": "entry_keypad_point",
     "steps": [("type", "12"), ("key", "Keypad."), ("type", "5")],
     "expect": {"entry": "12.5", "beeps": 0}},
    {"name": "entry_keypad_comma_of_german_layout",
     "steps": [("layout", "de"), ("type", "12"), ("key", "Keypad,"), ("type", "5")],
     "expect": {"entry": "12.5", "beeps": 0}},
    # The context menu runs the same commands; it keeps no undo.
    {"name": "entry_menu_paste_refused", "x_only": True,
     "steps": [("type", "5"), ("clipboard", "abc"), ("key", "Menu"), ("key", "p")],
     "expect": {"entry": "", "messages": [NOT_A_NUMBER], "beeps": 0}},
    {"name": "entry_menu_undo_unavailable", "x_only": True,
     "steps": [("type", "12"), ("key", "Menu"), ("key", "u"), ("key", "Escape")],
     "expect": {"entry": "12", "messages": []}},

    # The places box, chosen with the mouse (any key released in it hands the focus back to
    # the entry box): a paste takes one digit; the keys it refuses beep.
    {"name": "places_shift_insert_digit",
     "steps": [("clipboard", "4"), ("dblclick", "txtDec"), ("key", "Shift+Insert")],
     "expect": {"places": "4", "beeps": 0}},
    {"name": "places_shift_insert_text_refused",
     "steps": [("clipboard", "x"), ("dblclick", "txtDec"), ("key", "Shift+Insert")],
     "expect": {"places": "2", "beeps": 0}},
    {"name": "places_ctrl_z_refused",
     "steps": [("dblclick", "txtDec"), ("key", "Ctrl+Z")],
     "expect": {"places": "2", "beeps": 1}},
    {"name": "places_ctrl_backspace_refused",
     "steps": [("dblclick", "txtDec"), ("key", "Ctrl+Backspace")],
     "expect": {"places": "2", "beeps": 1}},

    # The tape is the user's own text: a paste goes in as it is, there is no undo.
    {"name": "tape_shift_insert_pastes",
     "steps": [("type", "12+"), ("focus", "txtTape"), ("clipboard", "x"),
               ("key", "Shift+Insert")],
     "expect": {"tape": "Top\r\n12.00   x", "beeps": 0, "messages": []}},
    {"name": "tape_ctrl_insert_copies_selection",
     "steps": [("focus", "txtTape"), ("clipboard", "x"), ("key", "Ctrl+Insert")],
     "expect": {"clipboard": "", "tape": "Top"}},
    {"name": "tape_menu_paste", "x_only": True,
     "steps": [("focus", "txtTape"), ("clipboard", "x"), ("key", "Menu"), ("key", "p")],
     "expect": {"tape": "Topx", "messages": []}},
    {"name": "tape_ctrl_z_keeps_text",
     "steps": [("focus", "txtTape"), ("type", "x"), ("key", "Ctrl+Z")],
     "expect": {"tape": "Topx", "beeps": 0}},

    # The financial calculator's fields: a paste goes in only as far as typing could.
    {"name": "field_shift_insert_text_refused",
     "steps": [("annuity", ""), ("focus", "txtPmt"), ("clipboard", "abc"),
               ("key", "Shift+Insert")],
     "expect": {"field": "", "beeps": 1}},
    {"name": "field_ctrl_v_text_refused",
     "steps": [("annuity", ""), ("focus", "txtPmt"), ("clipboard", "12abc"), ("key", "Ctrl+V")],
     "expect": {"field": "", "beeps": 1}},
    {"name": "field_shift_insert_number_regrouped",
     "steps": [("annuity", ""), ("focus", "txtPmt"), ("clipboard", "1234.5"),
               ("key", "Shift+Insert")],
     "expect": {"field": "1,234.5", "beeps": 0}},
    {"name": "field_ctrl_backspace_refused",
     "steps": [("annuity", ""), ("focus", "txtPmt"), ("type", "1234"),
               ("key", "Ctrl+Backspace")],
     "expect": {"field": "1,234", "beeps": 1}},
    {"name": "field_ctrl_y_refused",
     "steps": [("annuity", ""), ("focus", "txtNper"), ("type", "12"), ("key", "Ctrl+Y")],
     "expect": {"field": "12", "beeps": 1}},
    {"name": "field_keypad_comma_of_german_layout",
     "steps": [("layout", "de"), ("annuity", ""), ("focus", "txtRate"), ("type", "7"),
               ("key", "Keypad,"), ("type", "5")],
     "expect": {"field": "7.5", "beeps": 0}},
    {"name": "field_menu_paste_refused", "x_only": True,
     "steps": [("annuity", ""), ("focus", "txtPmt"), ("clipboard", "abc"), ("key", "Menu"),
               ("key", "p")],
     "expect": {"field": "", "beeps": 1}},
]
