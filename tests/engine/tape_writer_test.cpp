// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's lines: plain and padded, tape off, C Tape and the error line.

#include "key_script.h"

namespace tallyrow::testing {
namespace {

// Checks the exact text the engine prints on the tape, blanks included, and what posting does to
// the window around it. The table rows go through expectCase; the tests after it drive a window
// directly to read the total, the entry box's width, the focus and the caret. Padded lines are
// filled from the left to 26 characters, the length of k26, which is also how the blank line after
// a padded total looks.
const std::string k26(26, ' ');

class TapeWriter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TapeWriter, WritesLines) {
    expectCase(GetParam());
}

// Padding follows the length of the line: 17 blanks and the 9 characters of 125.00 + make 26, as
// do 20 blanks and the 6 of 1.5 +. The nine-place amount with its mark takes 32 characters, so it
// gets no blanks and is printed whole. The error line and the empty line after it are not padded
// even when padding is on. With the tape off nothing is printed, but a division by zero still
// raises its message.
INSTANTIATE_TEST_SUITE_P(
    Lines, TapeWriter,
    ::testing::Values(
        KeyCase{"Plain",
                Options{.mode = 0},
                "125+75+=",
                {"Top", "125.00 + ", "75.00 + ", "200.00 * ", ""},
                "200"},
        KeyCase{"Padded",
                Options{.mode = 0, .padded = true},
                "125+75+=",
                {"Top                    Top", std::string(17, ' ') + "125.00 + ",
                 std::string(18, ' ') + "75.00 + ", std::string(17, ' ') + "200.00 * ", k26},
                "200"},
        KeyCase{"PaddedFloatingGetsOneMoreBlank",
                Options{.mode = 0, .floating = true, .padded = true},
                "1.5+",
                {"Top                    Top", std::string(20, ' ') + "1.5 + "},
                "1.5"},
        KeyCase{"PaddedLongLineIsNotCut",
                Options{.mode = 0, .places = "9", .padded = true},
                "999999999999999+=",
                {"Top                    Top", "999,999,999,999,999.000000000 + ",
                 "999,999,999,999,999.000000000 * ", k26},
                "999,999,999,999,999"},
        KeyCase{
            "TapeOffWritesNothing", Options{.mode = 0, .tapeOff = true}, "5+=", {"Top"}, "5", 0},
        KeyCase{"FloatingPrintsAsShown",
                Options{.mode = 0, .floating = true},
                "1234.5678+",
                {"Top", "1,234.5678 + "},
                "1,234.5678"},
        KeyCase{"CalcFirstOperandHasBlankMark", Options{.mode = 1}, "5+", {"Top", "5.00   "}, "5"},
        KeyCase{"NextLineFollowsBlankLine",
                Options{.mode = 0},
                "1+=2+",
                {"Top", "1.00 + ", "1.00 * ", "", "2.00 + "},
                "2"},
        KeyCase{"ErrorLineWithTapeOffPrintsNothing",
                Options{.mode = 1, .tapeOff = true},
                "8/0=",
                {"Top"},
                "0",
                0,
                {"The entry caused an error:  divide by zero."}},
        KeyCase{"PaddedErrorLine",
                Options{.mode = 1, .padded = true},
                "8/0=",
                {"Top                    Top", std::string(19, ' ') + "8.00   ",
                 "Error: divide by zero.", "", std::string(19, ' ') + "0.00 * ", k26},
                "0",
                0,
                {"The entry caused an error:  divide by zero."}},
        KeyCase{"ClearTapePadded",
                Options{.mode = 0, .padded = true},
                "5+[cmdClearTape]",
                {"Top                    Top"},
                "5"}),
    caseName);

// Rounding is for print only. With no places, 2.5 prints as 3, where rounding half to even would
// give 2, while the total and the last posted amount keep 2.5.
TEST(TapeWriter, RoundsRecalledMemoryToPlacesButAddsItExactly) {
    MemoryCalcWindow window(0);
    apply(window, Options{.mode = 0, .places = "0"});
    CalcEngineTestAccess::setMemory(window.engine(), 2.5);
    run(window, "[cmdMemRecall]+");
    EXPECT_EQ(window.tape(), tapeOf({"Top", "3 + "}));
    EXPECT_DOUBLE_EQ(window.engine().calcState().mdblTotal, 2.5);
    EXPECT_DOUBLE_EQ(window.engine().calcState().mdblLastPosted, 2.5);
}

TEST(TapeWriter, EntryWidensForLongTexts) {
    // The total is shown as its default text: more than 19 characters widen the box.
    const std::pair<double, int> widths[] = {{1234567890.123456, kEntryWidth},
                                             {-0.000123456789012345, kWideEntryWidth}};
    // The first amount has 17 characters and the second 21, one on each side of the limit. Each
    // pair gets a new window, so a widened box cannot carry over into the next check.
    for (const auto& [memory, width] : widths) {
        MemoryCalcWindow window(1);
        apply(window, Options{.mode = 1, .floating = true});
        CalcEngineTestAccess::setMemory(window.engine(), memory);
        run(window, "[cmdMemRecall]+");
        EXPECT_EQ(window.txtEntry.width(), width) << memory;
    }
}

// The button and the menu item are each used on a window of their own. Either one must set both
// controls and hand the focus back to the entry box, so that typing can go on.
TEST(TapeWriter, TapeOffToggleAndMenuStayInStep) {
    MemoryCalcWindow byButton(0);
    byButton.click("chkTapeOff");
    MemoryCalcWindow byMenu(0);
    byMenu.menu("mnuWinTapeOff");
    // The list holds pointers because a braced list of windows would have to copy them.
    for (MemoryCalcWindow* window : {&byButton, &byMenu}) {
        EXPECT_EQ(window->chkTapeOff.value(), 1);
        EXPECT_TRUE(window->mnuWinTapeOff.isChecked());
        EXPECT_TRUE(window->txtEntry.hasFocus());
    }
}

TEST(TapeWriter, ShowsLastLineAfterEachPosting) {
    MemoryCalcWindow window(0);
    run(window, "5+");
    // A caret position equal to the tape's length lies behind the last character, here at the end
    // of the 5.00 + line.
    EXPECT_EQ(window.txtTape.selStart(), window.tape().size());
}

} // namespace
} // namespace tallyrow::testing
