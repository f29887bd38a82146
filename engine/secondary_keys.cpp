// SPDX-License-Identifier: GPL-3.0-or-later
// Memory, percent, square root, change sign, C Entry and C All.

#include "core/checked_arithmetic.h"
#include "core/number_text.h"
#include "engine/calc_engine.h"

namespace tallyrow {

namespace {
// Runs key handlers that read the entry box as text, convert it with valueOfText, and put the
// result back in the box or in mdblMemory. M+ and MS first ask holdsAmount, which turns away an
// empty box and the exact text "0". The colour of cmdMemPlus goes along with the memory: kGreen
// once an amount goes in, kButtonFaceColor after a clear. Percent and square root leave the final
// step to cmdEquals_Click. Apart from change sign, the handlers open a JournalScope before they
// touch the entry or the memory.
bool holdsAmount(std::string_view entry) {
    return !entry.empty() && entry != "0";
}
} // namespace

void CalcEngine::cmdMemPlus_Click() {
    const JournalScope journal(*this, "memplus");
    try {
        const std::string entry = c_.txtEntry.text();
        if (holdsAmount(entry)) {
            c_.cmdMemPlus.setBackColor(kGreen);
            // The assignment comes last, so if valueOfText or checkedSum throws, mdblMemory keeps
            // its former value.
            mdblMemory = checkedSum(mdblMemory, valueOfText(entry));
            mblnEntryUsed = true;
        }
        c_.txtEntry.setFocus();
    } catch (const RuntimeFailure& failure) {
        ReportError(failure);
    }
}

// An entry of 0 stores nothing: MC is the key that clears the memory.
void CalcEngine::cmdMemStore_Click() {
    const JournalScope journal(*this, "memstore");
    try {
        const std::string entry = c_.txtEntry.text();
        if (holdsAmount(entry)) {
            c_.cmdMemPlus.setBackColor(kGreen);
            mdblMemory = valueOfText(entry);
            mblnEntryUsed = true;
        }
        c_.txtEntry.setFocus();
    } catch (const RuntimeFailure& failure) {
        ReportError(failure);
    }
}

// The recalled value is shown unformatted and stays open for more digits.
void CalcEngine::cmdMemRecall_Click() {
    const JournalScope journal(*this, "memrecall");
    try {
        c_.txtEntry.setText(defaultText(mdblMemory));
        // Unlike M+ and MS, which mark the entry as used, recall clears the flag.
        mblnEntryUsed = false;
        c_.txtEntry.setFocus();
    } catch (const RuntimeFailure& failure) {
        ReportError(failure);
    }
}

void CalcEngine::cmdMemClear_Click() {
    const JournalScope journal(*this, "memclear");
    mdblMemory = 0;
    c_.cmdMemPlus.setBackColor(kButtonFaceColor);
    c_.txtEntry.setFocus();
}

void CalcEngine::cmdPercent_Click() {
    const JournalScope journal(*this, "percent");
    try {
        const std::string entry = c_.txtEntry.text();
        if (!entry.empty()) {
            // The result replaces the entry as text: 25 becomes 0.25, which FormatEntry then works
            // on and cmdEquals_Click may pick up.
            c_.txtEntry.setText(defaultText(valueOfText(entry) * 0.01));
            FormatEntry();
            // A percentage keyed after x or / in adding-machine mode finishes the calculation.
            if (mblnTempCalc) {
                cmdEquals_Click();
            }
        }
        c_.txtEntry.setFocus();
        caretToEnd();
    } catch (const RuntimeFailure& failure) {
        ReportError(failure);
    }
}

void CalcEngine::cmdSquareRoot_Click() {
    const JournalScope journal(*this, "sqrt");
    const std::string entry = c_.txtEntry.text();
    // A lone point has no digits to take a root of, so it is refused along with an empty box,
    // before any operator state changes.
    if (entry == "." || entry.empty()) {
        c_.dialogs.messageBox("There must be an entry before running a square root function.",
                              kAppTitle);
        return;
    }
    // A pending operation has to be finished first, because mstrPendingOp is overwritten just
    // below and the operation would be lost.
    if (mstrPendingOp != Operation::Total && mstrPendingOp != Operation::None) {
        cmdEquals_Click();
    }
    mstrOperator = Operation::SquareRoot;
    mstrPendingOp = Operation::SquareRoot;
    EnterOperator();
    FormatEntry();
    // Runs with SquareRoot pending, so both operator members must be set before this call.
    cmdEquals_Click();
}

// The sign is expected in front: a minus anywhere takes the first character away.
void CalcEngine::cmdChangeSign_Click() {
    std::string entry = c_.txtEntry.text();
    if (entry.find('-') == std::string::npos) {
        if (!entry.empty()) {
            c_.txtEntry.setText("-" + entry);
        }
    } else {
        c_.txtEntry.setText(entry.substr(1));
    }
    c_.txtEntry.setFocus();
}

void CalcEngine::cmdClearCurrent_Click() {
    const JournalScope journal(*this, "clearentry");
    c_.txtEntry.setText("");
    c_.txtEntry.setFocus();
}

void CalcEngine::cmdClearAll_Click() {
    const JournalScope journal(*this, "clearall");
    // Each of these can also be run by itself; the scope above is opened before the first of them.
    cmdClearCalc_Click();
    cmdClearCurrent_Click();
    cmdClearTape_Click();
}

} // namespace tallyrow
