// The accumulator and its operators in both modes: + - x / and = and C Total.

#include "core/checked_arithmetic.h"
#include "core/number_text.h"
#include "engine/calc_engine.h"

namespace tallyrow {

namespace {
constexpr double kLargestAmount = 999999999999999.0;
constexpr std::string_view kAddModeMessageStart =
    "Since you are in \"Add Mode\" you must first hit the plus or minus key for the current "
    "entry which is ";
constexpr std::string_view kAddModeMessageEnd =
    ".  If you do not want the current entry then enter zero and click plus and then click "
    "equals.";
} // namespace

void CalcEngine::ApplyOperator() {
    try {
        const std::string entry = c_.txtEntry.text();
        const double v = valueOfText(entry);
        if (mintMode == 0) {
            mblnNewCalc = false;
            if (mstrOperator == "+") {
                mdblTotal = checkedSum(mdblTotal, v);
                mstrTapeMark = "+";
            } else if (mstrOperator == "-") {
                mdblTotal = checkedSum(mdblTotal, checkedProduct(v, -1.0));
                mstrTapeMark = "-";
            }
        } else if (mstrOperator != "S" && mblnNewCalc) {
            mblnNewCalc = false;
            mdblTotal = v;
            mstrTapeMark = " ";
            mstrPendingOp = mstrOperator;
        } else {
            if (mstrPendingOp == "+") {
                mdblTotal = checkedSum(mdblTotal, v);
            } else if (mstrPendingOp == "-") {
                mdblTotal = checkedDifference(mdblTotal, v);
            } else if (mstrPendingOp == "X") {
                mdblTotal = checkedProduct(mdblTotal, v);
            } else if (mstrPendingOp == "/") {
                if (entry.empty() || entry == "0") {
                    c_.txtEntry.setText("Error");
                    mstrErrorText = " divide by zero.";
                } else {
                    mdblTotal = checkedQuotient(mdblTotal, v);
                }
            } else if (mstrPendingOp == "S") {
                mdblTotal = checkedSquareRoot(v);
            }
            mstrTapeMark = mstrPendingOp;
            mstrPendingOp = mstrOperator;
        }
        // Beyond fifteen digits the fixed-decimal tape could no longer show every digit.
        if (!floatingDecimal() && (mdblTotal < -kLargestAmount || mdblTotal > kLargestAmount)) {
            c_.txtEntry.setText("Error");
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
    if (entry == ".") {
        c_.txtEntry.setText("");
    } else if (!entry.empty()) {
        ApplyOperator();
        WriteTape();
    }
    c_.txtEntry.setFocus();
}

void CalcEngine::cmdPlus_Click() {
    mstrOperator = "+";
    EnterOperator();
    FormatEntry();
    caretToEnd();
}

void CalcEngine::cmdMinus_Click() {
    mstrOperator = "-";
    EnterOperator();
    FormatEntry();
    caretToEnd();
}

void CalcEngine::cmdTimes_Click() {
    if (mintMode == 0) {
        startTemporaryCalculation("X");
        return;
    }
    mstrOperator = "X";
    EnterOperator();
    FormatEntry();
    caretToEnd();
}

void CalcEngine::cmdDivide_Click() {
    if (mintMode == 0) {
        startTemporaryCalculation("/");
        return;
    }
    mstrOperator = "/";
    EnterOperator();
    FormatEntry();
    caretToEnd();
}

// x and / in adding-machine mode: the running total becomes the first operand of one
// calculator-mode calculation, which = ends.
void CalcEngine::startTemporaryCalculation(std::string_view op) {
    if (!mblnEntryPosted) {
        cmdPlus_Click();
    }
    if (mblnEntryPosted && mblnNewCalc) {
        cmdPlus_Click();
    }
    mintMode = 1;
    mblnTempCalc = true;
    mstrPendingOp = op;
}

void CalcEngine::cmdEquals_Click() {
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
        if (mstrTapeMark == "*") {
            c_.txtEntry.setText("0");
            mdblTotal = 0;
        }
        mstrTapeMark = "*";
        WriteTape();
        if (mintMode == 0) {
            mdblTotal = 0;
        }
    } else {
        if (mintMode == 1) {
            ApplyOperator();
            WriteTape();
        }
        if (mstrTapeMark != "*") {
            mstrTapeMark = "*";
            FormatEntry();
            WriteTape();
        }
    }
    FormatEntry();
    caretToEnd();
    mstrPendingOp.clear();
    if (mblnTempCalc) {
        mintMode = 0;
        mdblTotal = 0;
        mblnTempCalc = false;
    }
}

void CalcEngine::cmdClearCalc_Click() {
    c_.txtEntry.setText("0");
    c_.txtEntry.setFocus();
    if (mblnTempCalc) {
        mintMode = 0;
        mblnTempCalc = false;
    }
    mdblTotal = 0;
    RestoreModesMenu();
    mstrTapeMark = "*";
    WriteTape();
    mblnEntryPosted = false;
}

} // namespace tallyrow
