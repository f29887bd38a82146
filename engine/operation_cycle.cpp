// SPDX-License-Identifier: GPL-3.0-or-later
// The accumulator and its operators in both modes: + - x / and = and C Total.

#include "core/checked_arithmetic.h"
#include "core/number_text.h"
#include "engine/calc_engine.h"

namespace tallyrow {

namespace {
// Posts entries into the running total mdblTotal and closes calculations. An operator key sets
// mstrOperator, and EnterOperator then runs ApplyOperator for the arithmetic before WriteTape. In
// adding-machine mode (mintMode 0) the key's own sign applies to the amount at once; in calculator
// mode (1) the operator waits in mstrPendingOp for the next amount.
constexpr double kLargestAmount = 999999999999999.0;
constexpr std::string_view kAddModeMessageStart =
    "Since you are in \"Add Mode\" you must first hit the plus or minus key for the current "
    "entry which is ";
constexpr std::string_view kAddModeMessageEnd =
    ".  If you do not want the current entry then enter zero and click plus and then click "
    "equals.";
} // namespace

// When a checked operation throws, its assignment is skipped, so the total, mark and pending
// operator keep their earlier values.
void CalcEngine::ApplyOperator() {
    mstrErrorText.clear();
    try {
        const std::string entry = c_.txtEntry.text();
        const double v = valueOfText(entry);
        if (mintMode == 0) {
            mblnNewCalc = false;
            if (mstrOperator == Operation::Plus) {
                mdblTotal = checkedSum(mdblTotal, v);
                mstrTapeMark = Operation::Plus;
            } else if (mstrOperator == Operation::Minus) {
                mdblTotal = checkedSum(mdblTotal, checkedProduct(v, -1.0));
                mstrTapeMark = Operation::Minus;
            }
        } else if (mstrOperator != Operation::SquareRoot && mblnNewCalc) {
            mblnNewCalc = false;
            mdblTotal = v;
            mstrTapeMark = Operation::FirstOperand;
            mstrPendingOp = mstrOperator;
        } else {
            if (mstrPendingOp == Operation::Plus) {
                mdblTotal = checkedSum(mdblTotal, v);
            } else if (mstrPendingOp == Operation::Minus) {
                mdblTotal = checkedDifference(mdblTotal, v);
            } else if (mstrPendingOp == Operation::Times) {
                mdblTotal = checkedProduct(mdblTotal, v);
            } else if (mstrPendingOp == Operation::Divide) {
                if (entry.empty() || entry == "0") {
                    // The total stays as it was; only the error text is set.
                    mstrErrorText = " divide by zero.";
                } else {
                    mdblTotal = checkedQuotient(mdblTotal, v);
                }
            } else if (mstrPendingOp == Operation::SquareRoot) {
                // The root is taken of the entry and replaces the total.
                mdblTotal = checkedSquareRoot(v);
            }
            // The mark takes the operator just applied before the new key becomes pending. In 2 +
            // 3 x, the x adds 3 to make 5, marks it "+" and leaves Times waiting.
            mstrTapeMark = mstrPendingOp;
            mstrPendingOp = mstrOperator;
        }
        // Beyond fifteen digits the fixed-decimal tape could no longer show every digit.
        if (!floatingDecimal() && (mdblTotal < -kLargestAmount || mdblTotal > kLargestAmount)) {
            mstrErrorText = " result too large";
        }
    } catch (const RuntimeFailure& failure) {
        ReportError(failure);
    }
}

void CalcEngine::EnterOperator() {
    if (mintMode == 0 && mblnEntryPosted && mblnEntryUsed) {
        // Nothing new keyed since the last posting: the same amount goes in again.
        c_.txtEntry.setText(defaultText(mdblLastPosted));
    }
    const std::string entry = c_.txtEntry.text();
    // A lone point or an empty box posts nothing.
    if (entry == ".") {
        c_.txtEntry.setText("");
    } else if (!entry.empty()) {
        ApplyOperator();
        WriteTape();
    }
    c_.txtEntry.setFocus();
}

void CalcEngine::cmdPlus_Click() {
    const JournalScope journal(*this, "plus");
    mstrOperator = Operation::Plus;
    EnterOperator();
    FormatEntry();
    caretToEnd();
}

void CalcEngine::cmdMinus_Click() {
    const JournalScope journal(*this, "minus");
    mstrOperator = Operation::Minus;
    EnterOperator();
    FormatEntry();
    caretToEnd();
}

void CalcEngine::cmdTimes_Click() {
    const JournalScope journal(*this, "times");
    if (mintMode == 0) {
        startTemporaryCalculation(Operation::Times);
        return;
    }
    mstrOperator = Operation::Times;
    EnterOperator();
    FormatEntry();
    caretToEnd();
}

void CalcEngine::cmdDivide_Click() {
    const JournalScope journal(*this, "divide");
    if (mintMode == 0) {
        startTemporaryCalculation(Operation::Divide);
        return;
    }
    mstrOperator = Operation::Divide;
    EnterOperator();
    FormatEntry();
    caretToEnd();
}

// x and / in adding-machine mode: the running total becomes the first operand of one
// calculator-mode calculation, which = ends.
void CalcEngine::startTemporaryCalculation(Operation op) {
    // An unposted entry is added first: with a total of 5 and 3 keyed, x makes 8, and 2 = then
    // gives 16.
    if (!mblnEntryPosted) {
        cmdPlus_Click();
    }
    // Posting clears mblnNewCalc; left set, it would make the next amount replace the total
    // instead of combining with it.
    if (mblnEntryPosted && mblnNewCalc) {
        cmdPlus_Click();
    }
    // The mode changes only now because cmdPlus_Click must still post by adding-machine rules.
    mintMode = 1;
    mblnTempCalc = true;
    mstrPendingOp = op;
}

void CalcEngine::cmdEquals_Click() {
    const JournalScope journal(*this, "equals");
    if (mintMode == 0 && !mblnEntryPosted) {
        c_.dialogs.messageBox(std::string(kAddModeMessageStart) + c_.txtEntry.text() +
                                  std::string(kAddModeMessageEnd),
                              kAppTitle);
        c_.dialogs.beep();
        c_.txtEntry.setFocus();
        return;
    }
    const std::string entry = c_.txtEntry.text();
    if (entry == "." || entry.empty()) {
        c_.txtEntry.setText("");
        c_.txtEntry.setFocus();
        return;
    }
    if (mblnEntryUsed) {
        // A second = in a row clears the finished total to zero.
        if (mstrTapeMark == Operation::Total) {
            c_.txtEntry.setText("0");
            mdblTotal = 0;
        }
        mstrTapeMark = Operation::Total;
        WriteTape();
        // The total is cleared after WriteTape, so it is still there while the line is written.
        if (mintMode == 0) {
            mdblTotal = 0;
        }
    } else {
        // Calculator mode writes two lines here, the last amount with its operator and then the
        // total.
        if (mintMode == 1) {
            ApplyOperator();
            WriteTape();
        }
        if (mstrTapeMark != Operation::Total) {
            mstrTapeMark = Operation::Total;
            FormatEntry();
            WriteTape();
        }
    }
    FormatEntry();
    caretToEnd();
    // The completed operator must not apply to the next amount.
    mstrPendingOp = Operation::None;
    // The temporary calculation ends with a zero total, so its result is not carried into the next
    // addition.
    if (mblnTempCalc) {
        mintMode = 0;
        mdblTotal = 0;
        mblnTempCalc = false;
    }
}

void CalcEngine::cmdClearCalc_Click() {
    const JournalScope journal(*this, "total");
    c_.txtEntry.setText("0");
    c_.txtEntry.setFocus();
    if (mblnTempCalc) {
        mintMode = 0;
        mblnTempCalc = false;
    }
    mdblTotal = 0;
    RestoreModesMenu();
    mstrTapeMark = Operation::Total;
    WriteTape();
    // In adding-machine mode = now shows its message until an amount is posted.
    mblnEntryPosted = false;
}

} // namespace tallyrow
