// SPDX-License-Identifier: GPL-3.0-or-later
// The Win menu's mode items and Pad Tape, chosen on the in-memory window.

#include "key_script.h"

namespace tallyrow::testing {
namespace {

TEST(ModeCommand, SetsCaptionSquareRootKeyChecksAndClearsTheTotal) {
    struct Row {
        const char* item;
        std::int16_t mode;
        const char* caption;
        bool squareRootShown;
    };
    const Row rows[] = {{"mnuWinMode(0)", 0, "Add Mode, Tallyrow", false},
                        {"mnuWinMode(1)", 1, "Calc Mode, Tallyrow", true}};
    for (const Row& row : rows) {
        // A total opens the Modes menu; in calculator mode it keeps the result as the total.
        const std::pair<int, const char*> starts[] = {{0, "5+="}, {1, "5+3="}};
        for (const auto& [startMode, keys] : starts) {
            MemoryCalcWindow window(startMode);
            run(window, keys + ("<" + std::string(row.item) + ">"));
            const std::string where =
                std::string(row.item) + " from mode " + std::to_string(startMode);
            EXPECT_EQ(window.engine().calcState().mintMode, row.mode) << where;
            EXPECT_EQ(window.caption.caption(), row.caption) << where;
            EXPECT_EQ(window.button("cmdSquareRoot").isVisible(), row.squareRootShown) << where;
            EXPECT_EQ(window.mnuWinMode[0].isChecked(), row.mode == 0) << where;
            EXPECT_EQ(window.mnuWinMode[1].isChecked(), row.mode == 1) << where;
            EXPECT_EQ(window.engine().calcState().mdblTotal, 0) << where;
        }
    }
}

TEST(ModeCommand, DoesNothingWhileACalculationIsOpen) {
    MemoryCalcWindow window(0);
    // x in adding-machine mode opens a calculator-mode calculation on the total.
    run(window, "5*");
    ASSERT_FALSE(window.mnuWinModes.isEnabled());
    run(window, "<mnuWinMode(0)>");
    EXPECT_EQ(window.engine().calcState().mintMode, 1);
    EXPECT_TRUE(window.engine().calcState().mblnTempCalc);
    EXPECT_EQ(window.engine().calcState().mdblTotal, 5);
    EXPECT_EQ(window.caption.caption(), "Add Mode, Tallyrow");
    run(window, "2=");
    EXPECT_EQ(window.tape(), tapeOf({"Top", "5.00 + ", "2.00 X ", "10.00 * ", ""}));
}

TEST(PadTape, OnAnEmptyTapeSwitchesHeaderAndAlignment) {
    MemoryCalcWindow window;
    EXPECT_EQ(window.txtTape.alignment(), TextAlignment::Right);
    run(window, "<mnuWinPadTape>");
    EXPECT_TRUE(window.mnuWinPadTape.isChecked());
    EXPECT_EQ(window.tape(), "Top                    Top");
    EXPECT_EQ(window.txtTape.alignment(), TextAlignment::Left);
    run(window, "<mnuWinPadTape>");
    EXPECT_FALSE(window.mnuWinPadTape.isChecked());
    EXPECT_EQ(window.tape(), "Top");
    EXPECT_EQ(window.txtTape.alignment(), TextAlignment::Right);
    EXPECT_TRUE(window.dialogs.messages.empty());
}

TEST(PadTape, WrittenLinesStayAndEachChangedTapeWarnsOnce) {
    const std::string warning = "Changing the padding works best when the tape is cleared first.";
    MemoryCalcWindow window(0);
    run(window, "5+<mnuWinPadTape>");
    EXPECT_EQ(window.tape(), tapeOf({"Top", "5.00 + "}));
    EXPECT_TRUE(window.mnuWinPadTape.isChecked());
    EXPECT_EQ(messageTexts(window), std::vector<std::string>{warning});

    // The same tape again: the warning has been given for it.
    run(window, "<mnuWinPadTape>");
    EXPECT_EQ(messageTexts(window).size(), 1U);

    // New lines make it another tape; they are written unpadded, as the check now says.
    run(window, "3+<mnuWinPadTape>");
    EXPECT_EQ(window.tape(), tapeOf({"Top", "5.00 + ", "3.00 + "}));
    EXPECT_EQ(messageTexts(window), (std::vector<std::string>{warning, warning}));
    EXPECT_TRUE(window.mnuWinPadTape.isChecked());
}

} // namespace
} // namespace tallyrow::testing
