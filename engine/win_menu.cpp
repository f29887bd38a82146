// SPDX-License-Identifier: GPL-3.0-or-later
// The Win menu's commands that change the machine: the mode and Pad Tape.

#include "engine/calc_engine.h"

namespace tallyrow {

void CalcEngine::mnuWinMode_Click(std::int16_t Index) {
    c_.mnuWinMode[0]->setChecked(Index == 0);
    c_.mnuWinMode[1]->setChecked(Index == 1);
    mintMode = Index;
    if (Index == 0) {
        c_.caption.setCaption("Add Mode, Tallyrow");
        c_.cmdSquareRoot.setVisible(false);
    } else {
        c_.caption.setCaption("Calc Mode, Tallyrow");
        c_.cmdSquareRoot.setVisible(true);
    }
    mdblTotal = 0;
    if (mblnTempCalc) {
        mblnTempCalc = false;
    }
    journalModeChosen();
}

void CalcEngine::mnuWinPadTape_Click() {
    c_.mnuWinPadTape.setChecked(!c_.mnuWinPadTape.isChecked());
    ApplyPadTape();
    journalOptions();
}

void CalcEngine::ApplyPadTape() {
    const std::string tape = c_.txtTape.text();
    if (tape != kTapeHeader && tape != kPaddedTapeHeader) {
        // Lines already written keep their padding; warn once for each changed tape.
        if (tape != mstrTapeAtPadChange) {
            c_.dialogs.messageBox("Changing the padding works best when the tape is cleared first.",
                                  kAppTitle);
        }
    } else {
        c_.txtTape.setText(tapeHeader());
    }
    // Padded lines line up at their left; plain ones at the right, under their amounts.
    c_.txtTape.setAlignment(tapePadded() ? TextAlignment::Left : TextAlignment::Right);
    mstrTapeAtPadChange = c_.txtTape.text();
}

} // namespace tallyrow
