// SPDX-License-Identifier: GPL-3.0-or-later
// Memory, percent, square root, change sign and the clear keys.

#include "key_script.h"

namespace tallyrow::testing {
namespace {

// Types scripted keys into an in-memory window and compares what the engine leaves behind with
// expected values. The table rows go through expectCase with kAdd (adding machine) or kCalc
// (calculator). The memory and overflow tests drive a MemoryCalcWindow themselves, because they
// also look at the memory amount, the key's colour and the entry flag. State carries over between
// run() calls on one window, so the order of the calls within a test matters.
const Options kAdd{.mode = 0};
const Options kCalc{.mode = 1};

class SecondaryKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SecondaryKeys, ProduceTapeAndEntry) {
    expectCase(GetParam());
}

// A row holds name, options, keys, tape lines and entry text, then where needed the total and the
// messages. In 16+9 with the square root key, the pending sum is posted first as 25.00 *, and only
// then is the root taken, giving 25.00 S and 5.00 *. In 200+*15p the * opens a temporary
// calculation on the total 200, p turns 15 into 0.15 and finishes it as 30.00 *, and the total
// ends at 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, SecondaryKeys,
    ::testing::Values(
        KeyCase{"RecallShowsSumUnformatted",
                kCalc,
                "12.5[cmdMemPlus]7.5[cmdMemPlus][cmdMemRecall]",
                {"Top"},
                "20"},
        KeyCase{"SquareRoot", kCalc, "9[cmdSquareRoot]", {"Top", "9.00 S ", "3.00 * ", ""}, "3"},
        KeyCase{"SquareRootFinishesPendingCalculation",
                kCalc,
                "16+9[cmdSquareRoot]",
                {"Top", "16.00   ", "9.00 + ", "25.00 * ", "", "25.00 S ", "5.00 * ", ""},
                "5"},
        KeyCase{"SquareRootNeedsEntry",
                kCalc,
                ".[cmdSquareRoot]",
                {"Top"},
                ".",
                0,
                {"There must be an entry before running a square root function."}},
        KeyCase{"SquareRootOfNegativeIsReported",
                kCalc,
                "4n[cmdSquareRoot]",
                {"Top", "-4.00  ", "0.00 * ", ""},
                "0",
                0,
                {"Error:5 Invalid procedure call or argument"}},
        KeyCase{"PercentRescalesInCalculatorMode", kCalc, "15p", {"Top"}, "0.15"},
        KeyCase{"PercentFinishesTemporaryCalculation",
                kAdd,
                "200+*15p",
                {"Top", "200.00 + ", "0.15 X ", "30.00 * ", ""},
                "30",
                0},
        KeyCase{"ChangeSignOnEmptyDoesNothing", kCalc, "[cmdChangeSign]", {"Top"}, ""},
        KeyCase{"ChangeSignAddsMinus", kCalc, "5[cmdChangeSign]", {"Top"}, "-5"},
        KeyCase{"ChangeSignRemovesMinus", kCalc, "5[cmdChangeSign][cmdChangeSign]", {"Top"}, "5"},
        KeyCase{"ChangeSignKeyKeepsZeroNegative", kCalc, "0.0n5", {"Top"}, "-0.05"},
        KeyCase{"ClearEntryKeepsTotal", kAdd, "5+7[cmdClearCurrent]", {"Top", "5.00 + "}, "", 5},
        KeyCase{"ClearAllResetsTapeEntryTotal", kAdd, "5+7+[cmdClearAll]", {"Top"}, "", 0}),
    caseName);

// The green colour does not mirror the memory amount: memory is 0 after both steps, yet only the
// add turns the key green and marks the entry as used.
TEST(MemoryKeys, StoreOfZeroDoesNothingButAddOfZeroPointShowsGreen) {
    MemoryCalcWindow window;
    run(window, "0[cmdMemStore]");
    EXPECT_EQ(window.engine().calcState().mdblMemory, 0);
    EXPECT_EQ(window.button("cmdMemPlus").backColor(), kButtonFaceColor);
    EXPECT_FALSE(window.engine().calcState().mblnEntryUsed);

    // The 0 is still an open entry here, so it is cleared before 0.00 is keyed.
    run(window, "[cmdClearCurrent]0.00[cmdMemPlus]");
    EXPECT_EQ(window.engine().calcState().mdblMemory, 0);
    EXPECT_EQ(window.button("cmdMemPlus").backColor(), kGreen);
    EXPECT_TRUE(window.engine().calcState().mblnEntryUsed);
}

// Store overwrites, so 12 followed by a stored 3 leaves 3 and not 15. It also closes the entry:
// the next 4 shows as 4, not 34.
TEST(MemoryKeys, StoreReplacesClearResetsAndNextDigitStartsNewEntry) {
    MemoryCalcWindow window;
    run(window, "12[cmdMemPlus]3[cmdMemStore]");
    EXPECT_EQ(window.engine().calcState().mdblMemory, 3);
    run(window, "4");
    EXPECT_EQ(window.entry(), "4");
    run(window, "[cmdMemClear]");
    EXPECT_EQ(window.engine().calcState().mdblMemory, 0);
    EXPECT_EQ(window.button("cmdMemPlus").backColor(), kButtonFaceColor);
    // Digits after a recall extend the recalled amount.
    CalcEngineTestAccess::setMemory(window.engine(), 7);
    run(window, "[cmdMemRecall]5");
    EXPECT_EQ(window.entry(), "75");
}

// The header must come back in its padded form, since clearing does not switch padding off.
TEST(MemoryKeys, ClearAllKeepsMemoryAndPaddedHeader) {
    MemoryCalcWindow window(0);
    apply(window, Options{.mode = 0, .padded = true});
    run(window, "5[cmdMemStore]+[cmdClearAll]");
    EXPECT_EQ(window.tape(), "Top                    Top");
    EXPECT_EQ(window.engine().calcState().mdblMemory, 5);
    EXPECT_EQ(window.engine().calcState().mdblTotal, 0);
    EXPECT_EQ(window.entry(), "");
}

TEST(MemoryKeys, OverflowIsReportedNotStored) {
    MemoryCalcWindow window;
    apply(window, Options{.floating = true});
    CalcEngineTestAccess::setMemory(window.engine(), 1e308);
    // Recall puts 1e308 in the entry and the add doubles it; 2e308 is beyond the largest double,
    // about 1.8e308.
    run(window, "[cmdMemRecall][cmdMemPlus]");
    EXPECT_EQ(messageTexts(window), std::vector<std::string>{"Error:6 Overflow"});
    EXPECT_EQ(window.engine().calcState().mdblMemory, 1e308);
    // The indicator turned green before the sum failed.
    EXPECT_EQ(window.button("cmdMemPlus").backColor(), kGreen);
}

TEST(ArithmeticFailures, OverflowingProductIsReported) {
    MemoryCalcWindow window;
    apply(window, Options{.floating = true});
    CalcEngineTestAccess::setMemory(window.engine(), 1e300);
    run(window, "[cmdMemRecall]*[cmdMemRecall]=");
    // This has to stop the test, because front() on an empty list is undefined.
    ASSERT_FALSE(window.dialogs.messages.empty());
    EXPECT_EQ(window.dialogs.messages.front().text, "Error:6 Overflow");
    // The product would be 1e600, so the total keeps the first operand.
    EXPECT_EQ(window.engine().calcState().mdblTotal, 1e300);
}

} // namespace
} // namespace tallyrow::testing
