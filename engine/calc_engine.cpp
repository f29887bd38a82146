// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calc_engine.h"

#include "core/number_text.h"

#include <cmath>

namespace tallyrow {

namespace {
// Builds a new set because the members are references and can't be rebound later: only the tape
// and the dialogs are replaced, the rest stay the window's own controls.
CalcControls withOwnParts(const CalcControls& controls, Dialogs& dialogs, TextBox& tape) {
    return CalcControls{.txtEntry = controls.txtEntry,
                        .txtTape = tape,
                        .txtDec = controls.txtDec,
                        .chkFloatingDec = controls.chkFloatingDec,
                        .chkShiftDec = controls.chkShiftDec,
                        .chkTapeOff = controls.chkTapeOff,
                        .mnuEditFloatingDecimal = controls.mnuEditFloatingDecimal,
                        .mnuEditStationaryDecimal = controls.mnuEditStationaryDecimal,
                        .mnuWinTapeOff = controls.mnuWinTapeOff,
                        .mnuWinPadTape = controls.mnuWinPadTape,
                        .mnuWinModes = controls.mnuWinModes,
                        .mnuWinMode = controls.mnuWinMode,
                        .cmdMemPlus = controls.cmdMemPlus,
                        .cmdSquareRoot = controls.cmdSquareRoot,
                        .caption = controls.caption,
                        .dialogs = dialogs,
                        .clipboard = controls.clipboard,
                        .keyboard = controls.keyboard};
}
} // namespace

// c_ refers to quietDialogs_ and trackedTape_, so both must stay declared before it in the class:
// members are built in declaration order, whatever the order written here.
CalcEngine::CalcEngine(CalcControls controls, const ProgramState& state)
    : quietDialogs_(controls.dialogs), trackedTape_(controls.txtTape),
      c_(withOwnParts(controls, quietDialogs_, trackedTape_)), state_(state) {}

void CalcEngine::ReportError(const RuntimeFailure& failure) {
    const std::string message =
        "Error:" + std::to_string(failure.number()) + " " + failure.description();
    // Keeps the first failure only, since later ones may merely follow from it. A message is never
    // empty, so an empty string means none was noted.
    if (noteFailures_ && correctionFailure_.empty()) {
        correctionFailure_ = message;
    }
    c_.dialogs.messageBox(message, kAppTitle);
}

void CalcEngine::RestoreModesMenu() {
    c_.mnuWinModes.setEnabled(true);
    c_.mnuWinModes.setCaption("Modes");
    mblnNewCalc = true;
}

std::string_view CalcEngine::tapeHeader() const {
    return tapePadded() ? kPaddedTapeHeader : kTapeHeader;
}

// The places box holds one digit; its value is the number of places. A text that is not a
// number fails here as it would anywhere else a number is read.
int CalcEngine::decimalPlaces() const {
    const double places = std::trunc(valueOfText(c_.txtDec.text()));
    // Clamping comes before the cast because converting a double outside int's range is undefined:
    // "1E10" gives 9, "2.9" gives 2 and "-3" gives 0.
    if (places <= 0) {
        return 0;
    }
    return places >= 9 ? 9 : static_cast<int>(places);
}

void CalcEngine::caretToEnd() {
    c_.txtEntry.setSelStart(c_.txtEntry.length());
}

// The last "0" before the point keeps a digit for values below 1. With 2 places the pattern ends
// in "##0.00", so 1234.5 shows as 1,234.50 and 0.5 as 0.50.
std::string fixedDecimalsPattern(int places) {
    std::string pattern = "###,###,###,###,##0";
    for (int place = 1; place <= places; ++place) {
        // The point comes with the first place, so zero places leave no trailing point.
        pattern += place == 1 ? ".0" : "0";
    }
    return pattern;
}

} // namespace tallyrow
