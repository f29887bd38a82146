// SPDX-License-Identifier: GPL-3.0-or-later
// The paper tape: one line per posting, a total mark after a total, and the error line.

#include "core/number_text.h"
#include "engine/calc_engine.h"

namespace tallyrow {

namespace {
constexpr std::string_view kLineBreak = "\r\n";
} // namespace

void CalcEngine::WriteTape() {
    try {
        if (!mstrErrorText.empty()) {
            // Taken out first: clearing the calculation below posts its own total line.
            std::string errorText;
            errorText.swap(mstrErrorText);
            writeErrorLine(errorText);
        } else {
            writeEntryLine();
        }
    } catch (const RuntimeFailure& failure) {
        ReportError(failure);
        // The line's focus round trip through the tape may have stopped half way: the next
        // keys belong in the entry box, never on the printed tape.
        c_.txtEntry.setFocus();
    }
}

void CalcEngine::writeEntryLine() {
    c_.mnuWinModes.setEnabled(false);
    c_.mnuWinModes.setCaption("Modes (equals to enable)");

    if (c_.txtDec.text().empty()) {
        c_.txtDec.setText("0");
    }
    const std::string pattern = fixedDecimalsPattern(decimalPlaces());
    const std::string entry = c_.txtEntry.text();

    if (tapeOn()) {
        // Floating decimal prints the amount exactly as keyed, fixed decimals as rounded.
        std::string line = floatingDecimal() ? entry : formatText(entry, pattern);
        line += ' ';
        line += tapeText(mstrTapeMark);
        line += ' ';
        if (tapePadded()) {
            if (floatingDecimal()) {
                line.insert(line.begin(), ' ');
            }
            if (line.size() < kPaddedLineWidth) {
                line.insert(0, kPaddedLineWidth - line.size(), ' ');
            }
        }
        c_.txtTape.append(std::string(kLineBreak) + line);
    }

    if (mstrTapeMark == Operation::Total) {
        if (tapeOn()) {
            c_.txtTape.append(tapePadded()
                                  ? std::string(kLineBreak) + std::string(kPaddedLineWidth, ' ')
                                  : std::string(kLineBreak));
        }
        RestoreModesMenu();
    }

    c_.txtTape.setFocus();
    mblnEntryUsed = true;
    mblnPointKeyed = false;
    mdblLastPosted = valueOfText(entry);

    if (stationaryDecimal() && !floatingDecimal()) {
        c_.txtEntry.setText(formatNumber(mdblTotal, pattern));
    } else {
        c_.txtEntry.setText(defaultText(mdblTotal));
    }
    fitEntryWidth();
    mblnEntryPosted = true;
    c_.txtEntry.setFocus();
}

void CalcEngine::writeErrorLine(const std::string& errorText) {
    if (tapeOn()) {
        c_.txtTape.append(std::string(kLineBreak) + "Error:" + errorText + std::string(kLineBreak));
    }
    cmdClearCalc_Click();
    c_.dialogs.messageBox("The entry caused an error: " + errorText, kAppTitle);
    c_.txtTape.setFocus();
    c_.txtEntry.setFocus();
}

void CalcEngine::cmdClearTape_Click() {
    const JournalScope journal(*this, "cleartape");
    c_.txtTape.setText(tapeHeader());
    c_.txtEntry.setFocus();
}

void CalcEngine::chkTapeOff_Click() {
    c_.mnuWinTapeOff.setChecked(!c_.mnuWinTapeOff.isChecked());
    journalOptions();
    c_.txtEntry.setFocus();
}

void CalcEngine::mnuWinTapeOff_Click() {
    c_.chkTapeOff.setValue(c_.chkTapeOff.value() == 0 ? 1 : 0);
}

} // namespace tallyrow
