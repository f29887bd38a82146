// SPDX-License-Identifier: GPL-3.0-or-later
// The operator keys in both modes, key by key.

#include "key_script.h"

namespace tallyrow::testing {
namespace {

// The message quotes the current entry, so this text fits only a row that shows 5. The row that
// presses equals on a cleared total spells out its own, with 0.
const std::string kAddModeMessage =
    "Since you are in \"Add Mode\" you must first hit the plus or minus key for the current "
    "entry which is 5.  If you do not want the current entry then enter zero and click plus "
    "and then click equals.";

// Adding-machine mode: plus or minus posts the amount before it at once, and equals prints the
// total and sets it back to 0. The other options keep their defaults, so amounts print with two
// decimals.
const Options kAdd{.mode = 0};
// Calculator mode: an operator waits for the next amount, and equals keeps the result as the
// total. Operators run in the order keyed, without precedence: 5+3*2 is 8, then 16.
const Options kCalc{.mode = 1};

// Holds no state of its own. expectCase builds a new window for each row, so rows can be added,
// removed or moved without changing the others.
class OperationCycle : public ::testing::TestWithParam<KeyCase> {};

TEST_P(OperationCycle, ProducesTapeEntryAndTotal) {
    // A row's messages and beeps default to none, so a row that leaves them out still asserts that
    // the window stayed silent. Only the total may be left unchecked, and the rows below all give
    // one.
    expectCase(GetParam());
}

// An empty string at the end of a tape stands for the line break after a total. In
// AddTemporaryMultiplication the running sum 4 + 6 = 10 becomes the first factor, 10 times 3
// prints 30, and the total returns to 0. The rows with fifteen nines mark the range: that amount
// plus 0 is accepted, plus 1 is an error, and with a floating decimal the same sum goes through.
INSTANTIATE_TEST_SUITE_P(
    Keys, OperationCycle,
    ::testing::Values(
        KeyCase{"AddPostsAmount", kAdd, "125+", {"Top", "125.00 + "}, "125", 125},
        KeyCase{"AddRunningSum", kAdd, "125+75+", {"Top", "125.00 + ", "75.00 + "}, "200", 200},
        KeyCase{"AddTotalClearsAccumulator",
                kAdd,
                "125+75+=",
                {"Top", "125.00 + ", "75.00 + ", "200.00 * ", ""},
                "200",
                0},
        KeyCase{"AddPlusAfterTotalAddsShownTotal",
                kAdd,
                "125+75+=+",
                {"Top", "125.00 + ", "75.00 + ", "200.00 * ", "", "200.00 + "},
                "200",
                200},
        KeyCase{"AddTemporaryMultiplication",
                kAdd,
                "4+6+*3=",
                {"Top", "4.00 + ", "6.00 + ", "3.00 X ", "30.00 * ", ""},
                "30",
                0},
        KeyCase{"CalcChainsPendingOperators",
                kCalc,
                "5+3*2=",
                {"Top", "5.00   ", "3.00 + ", "2.00 X ", "16.00 * ", ""},
                "16",
                16},
        KeyCase{"AddEqualsNeedsPosting", kAdd, "5=", {"Top"}, "5", 0, {kAddModeMessage}, 1},
        KeyCase{"AddSecondPlusRepeats", kAdd, "5++", {"Top", "5.00 + ", "5.00 + "}, "10", 10},
        KeyCase{"AddEqualsTwicePrintsZeroTotal",
                kAdd,
                "5+==",
                {"Top", "5.00 + ", "5.00 * ", "", "0.00 * ", ""},
                "0",
                0},
        KeyCase{"CalcDivideByZeroText",
                kCalc,
                "8/0=",
                {"Top", "8.00   ", "Error: divide by zero.", "", "0.00 * ", ""},
                "0",
                0,
                {"The entry caused an error:  divide by zero."}},
        KeyCase{"CalcDivideByZeroValueIsReported",
                kCalc,
                "8/0.00=",
                {"Top", "8.00   ", "0.00   ", "8.00 * ", ""},
                "8",
                8,
                {"Error:11 Division by zero"}},
        // The error line is written once: the next calculation posts its own lines.
        KeyCase{"CalcAfterErrorPostsNormally",
                kCalc,
                "8/0=2+3=",
                {"Top", "8.00   ", "Error: divide by zero.", "", "0.00 * ", "", "2.00   ",
                 "3.00 + ", "5.00 * ", ""},
                "5",
                5,
                {"The entry caused an error:  divide by zero."}},
        KeyCase{"CalcResultTooLarge",
                kCalc,
                "999999999999999+1=",
                {"Top", "999,999,999,999,999.00   ", "Error: result too large", "", "0.00 * ", ""},
                "0",
                0,
                {"The entry caused an error:  result too large"}},
        KeyCase{"CalcLargestAmountAccepted",
                kCalc,
                "999999999999999+0=",
                {"Top", "999,999,999,999,999.00   ", "0.00 + ", "999,999,999,999,999.00 * ", ""},
                "999,999,999,999,999",
                999999999999999},
        KeyCase{"CalcFloatingHasNoRangeLimit",
                Options{.mode = 1, .floating = true},
                "999999999999999+1=",
                {"Top", "999,999,999,999,999   ", "1 + ", "1,000,000,000,000,000 * ", ""},
                "1,000,000,000,000,000",
                1e15},
        KeyCase{"AddTimesAfterTotalRepostsTotal",
                kAdd,
                "5+=[cmdTimes]2=",
                {"Top", "5.00 + ", "5.00 * ", "", "5.00 + ", "2.00 X ", "10.00 * ", ""},
                "10",
                0},
        KeyCase{"EmptyEntryPlusDoesNothing", kCalc, "+", {"Top"}, "", 0},
        KeyCase{"PointAlonePlusIsCleared", kCalc, ".+", {"Top"}, "", 0},
        KeyCase{
            "ClearTotalPrintsZeroTotal", kAdd, "[cmdClearCalc]", {"Top", "0.00 * ", ""}, "0", 0},
        KeyCase{"EqualsAfterClearTotalNeedsPosting",
                kAdd,
                "[cmdClearCalc]=",
                {"Top", "0.00 * ", ""},
                "0",
                0,
                {"Since you are in \"Add Mode\" you must first hit the plus or minus key for the "
                 "current entry which is 0.  If you do not want the current entry then enter "
                 "zero and click plus and then click equals."},
                1},
        KeyCase{"AddMinusSubtracts", kAdd, "10+3-", {"Top", "10.00 + ", "3.00 - "}, "7", 7},
        KeyCase{"CalcDivides",
                kCalc,
                "10/4=",
                {"Top", "10.00   ", "4.00 / ", "2.50 * ", ""},
                "2.5",
                2.5}),
    caseName);

// The mode may change only between calculations. The first posting closes the menu, and its
// caption tells the user how to open it again; the total does so and marks the start of a new
// calculation.
TEST(OperationCycle, ModesMenuClosesDuringCalculationAndReopensAtTotal) {
    MemoryCalcWindow window(0);
    run(window, "5+");
    EXPECT_FALSE(window.mnuWinModes.isEnabled());
    EXPECT_EQ(window.mnuWinModes.caption(), "Modes (equals to enable)");
    run(window, "=");
    EXPECT_TRUE(window.mnuWinModes.isEnabled());
    EXPECT_EQ(window.mnuWinModes.caption(), "Modes");
    EXPECT_TRUE(window.engine().calcState().mblnNewCalc);
}

TEST(OperationCycle, TemporaryCalculationReturnsToAddingMachine) {
    MemoryCalcWindow window(0);
    run(window, "4+[cmdTimes]");
    // The mode reads 1 here just as if the user had chosen the calculator. Only mblnTempCalc tells
    // the two apart, and it is what lets equals go back to mode 0, so both fields are checked at
    // each step.
    EXPECT_EQ(window.engine().calcState().mintMode, 1);
    EXPECT_TRUE(window.engine().calcState().mblnTempCalc);
    run(window, "3=");
    EXPECT_EQ(window.engine().calcState().mintMode, 0);
    EXPECT_FALSE(window.engine().calcState().mblnTempCalc);
    // The next amount starts a fresh running total.
    run(window, "2+");
    // The product 4 times 3 = 12 was shown but not carried over; a total of 14 here would mean
    // that it had been.
    EXPECT_DOUBLE_EQ(window.engine().calcState().mdblTotal, 2);
}

TEST(OperationCycle, FocusReturnsToEntryAfterKeys) {
    MemoryCalcWindow window(1);
    run(window, "[cmdNumber(4)][cmdPlus][cmdNumber(2)][cmdEquals]");
    // A click can leave the focus on the button, as the second window below shows, so finding it
    // in the entry box means that the keys gave it back.
    EXPECT_TRUE(window.txtEntry.hasFocus());
    // The colours are checked along with the focus, because a return that skipped the focus
    // handling would leave the wrong box highlighted.
    EXPECT_EQ(window.txtEntry.backColor(), window.state().glngTextBackColor);
    EXPECT_EQ(window.txtTape.backColor(), kWindowBackgroundColor);
    // Times in adding-machine mode posts nothing, so the focus stays on the clicked key.
    MemoryCalcWindow adding(0);
    run(adding, "4+[cmdTimes]");
    EXPECT_TRUE(adding.button("cmdTimes").focused());
}

} // namespace
} // namespace tallyrow::testing
