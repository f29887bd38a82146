// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad's typed keys, the decimal-mode toggles with their menu mirrors and the
// decimal places box.

#include "core/keys.h"
#include "engine/calc_engine.h"

namespace tallyrow {

// The keypad's digit, point and backspace keys type into the entry box, so they follow
// exactly the rules of the keyboard.
void CalcEngine::cmdNumber_Click(int Index) {
    c_.txtEntry.setFocus();
    c_.keyboard.typeCharacter(static_cast<char>('0' + Index));
}

void CalcEngine::cmdPeriod_Click() {
    c_.txtEntry.setFocus();
    c_.keyboard.typeCharacter('.');
}

void CalcEngine::cmdArrow_Click() {
    c_.txtEntry.setFocus();
    c_.keyboard.typeBackspace();
}

void CalcEngine::chkFloatingDec_Click() {
    c_.mnuEditFloatingDecimal.setChecked(!c_.mnuEditFloatingDecimal.isChecked());
    if (floatingDecimal()) {
        c_.chkShiftDec.setEnabled(false);
        c_.mnuEditStationaryDecimal.setEnabled(false);
        c_.txtDec.setEnabled(false);
        c_.txtDec.setBackColor(kButtonFaceColor);
    } else {
        c_.chkShiftDec.setEnabled(true);
        c_.mnuEditStationaryDecimal.setEnabled(true);
        c_.chkShiftDec.setCaption("");
        c_.txtDec.setEnabled(true);
        c_.txtDec.setBackColor(kWindowBackgroundColor);
    }
    journalOptions();
    c_.txtEntry.setFocus();
}

void CalcEngine::chkShiftDec_Click() {
    c_.mnuEditStationaryDecimal.setChecked(!c_.mnuEditStationaryDecimal.isChecked());
    journalOptions();
    c_.txtEntry.setFocus();
}

void CalcEngine::mnuEditFloatingDecimal_Click() {
    if (c_.chkFloatingDec.value() == 0) {
        c_.chkFloatingDec.setValue(1);
        c_.mnuEditStationaryDecimal.setEnabled(false);
    } else {
        c_.chkFloatingDec.setValue(0);
        c_.mnuEditStationaryDecimal.setEnabled(true);
    }
}

void CalcEngine::mnuEditStationaryDecimal_Click() {
    c_.chkShiftDec.setValue(c_.chkShiftDec.value() == 0 ? 1 : 0);
}

void CalcEngine::txtDec_GotFocus() {
    c_.txtEntry.setBackColor(kWhite);
    c_.txtDec.setBackColor(state_.glngTextBackColor);
    // The first character is selected so that the next digit replaces it.
    c_.txtDec.setSelStart(0);
    c_.txtDec.setSelLength(1);
}

void CalcEngine::txtDec_KeyPress(int& KeyAscii) {
    if (KeyAscii == CharCode::Backspace) {
        return;
    }
    if (KeyAscii < '0' || KeyAscii > '9') {
        KeyAscii = 0;
        c_.dialogs.beep();
    }
}

// One keystroke sets the number of places; the entry box takes the focus back at once.
void CalcEngine::txtDec_KeyUp(int /*KeyCode*/, int /*Shift*/) {
    journalOptions();
    c_.txtEntry.setFocus();
}

void CalcEngine::txtDec_LostFocus() {
    c_.txtDec.setBackColor(kWindowBackgroundColor);
    if (c_.txtDec.text().empty()) {
        c_.txtDec.setText("0");
    }
    journalOptions();
}

} // namespace tallyrow
