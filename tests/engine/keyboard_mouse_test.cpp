// SPDX-License-Identifier: GPL-3.0-or-later
// The entry box's key map, key-up formatting, mouse edits and focus colours.

#include "key_script.h"

namespace tallyrow::testing {
namespace {

// Enter is written as {Enter} because the script turns a plain = into a click, which would leave
// the keyboard's way to the total untested. The typed tape is checked against literal lines and
// the clicked window against the typed one.
TEST(Keyboard, TypedKeysMatchClickedKeys) {
    MemoryCalcWindow typed(1);
    run(typed, "12+3{Enter}");
    MemoryCalcWindow clicked(1);
    run(clicked, "[cmdNumber(1)][cmdNumber(2)][cmdPlus][cmdNumber(3)][cmdEquals]");
    EXPECT_EQ(typed.tape(), tapeOf({"Top", "12.00   ", "3.00 + ", "15.00 * ", ""}));
    EXPECT_EQ(clicked.tape(), typed.tape());
    EXPECT_EQ(clicked.entry(), typed.entry());
    EXPECT_EQ(clicked.engine().calcState().mdblTotal, typed.engine().calcState().mdblTotal);
}

TEST(Keyboard, KeyMapRunsTheKeys) {
    struct Row {
        std::string keys;
        int mode;
        std::vector<std::string> tape;
        std::string entry;
    };
    // In calculator mode the first amount is posted with no operator, and the operator keyed after
    // it is printed beside the second amount. S posts the 9 and then its root, 3, as a total. N
    // and P change only the entry, so their tape stays at "Top": 50P gives 0.5.
    const Row rows[] = {
        {"6*7{Enter}", 1, {"Top", "6.00   ", "7.00 X ", "42.00 * ", ""}, "42"},
        {"8/2{Enter}", 1, {"Top", "8.00   ", "2.00 / ", "4.00 * ", ""}, "4"},
        {"9-4{Enter}", 1, {"Top", "9.00   ", "4.00 - ", "5.00 * ", ""}, "5"},
        {"9S", 1, {"Top", "9.00 S ", "3.00 * ", ""}, "3"},
        {"9s", 1, {"Top", "9.00 S ", "3.00 * ", ""}, "3"},
        {"5N", 1, {"Top"}, "-5"},
        {"50P", 1, {"Top"}, "0.5"},
    };
    for (const Row& row : rows) {
        MemoryCalcWindow window(row.mode);
        run(window, row.keys);
        EXPECT_EQ(window.tape(), tapeOf(row.tape)) << row.keys;
        EXPECT_EQ(window.entry(), row.entry) << row.keys;
        EXPECT_EQ(window.dialogs.beeps, 0) << row.keys;
    }
}

TEST(Keyboard, SquareRootLetterIsRefusedInAddingMachineMode) {
    MemoryCalcWindow window(0);
    run(window, "9S");
    EXPECT_EQ(window.entry(), "9");
    EXPECT_EQ(window.dialogs.beeps, 1);
    EXPECT_EQ(window.tape(), "Top");
}

TEST(Keyboard, BackspaceAfterCommaTakesTheDigitBeforeIt) {
    MemoryCalcWindow window;
    run(window, "1234");
    ASSERT_EQ(window.entry(), "1,234");
    // Puts the caret just after the comma in "1,234". Removing the comma alone would leave 1234,
    // which the formatting would turn straight back into 1,234, so the key takes the 1 as well and
    // 234 remains.
    window.txtEntry.setSelStart(2);
    run(window, "{Backspace}");
    EXPECT_EQ(window.entry(), "234");
}

TEST(Keyboard, CaretKeysDoNotClearOrReformat) {
    MemoryCalcWindow window(0);
    run(window, "125+7");
    EXPECT_EQ(window.entry(), "7"); // a digit after a total starts a new entry

    // The 125 shown here is a total, which the digit in the case above replaced. A caret key must
    // not count as the start of a new entry.
    MemoryCalcWindow total(0);
    run(total, "125+{Left}");
    EXPECT_EQ(total.entry(), "125");
    run(total, "{End}{Backspace}");
    EXPECT_EQ(total.entry(), "12"); // Backspace edits the shown total instead of clearing it

    MemoryCalcWindow recalled;
    // Recall shows the value without a thousands comma, which makes any reformatting visible.
    // Left, Home and End leave it so; Delete at the end has nothing to remove, yet its key-up
    // formatting adds the comma.
    CalcEngineTestAccess::setMemory(recalled.engine(), 1234.5);
    run(recalled, "[cmdMemRecall]{Left}{Home}{End}");
    EXPECT_EQ(recalled.entry(), "1234.5");
    run(recalled, "{Delete}");
    EXPECT_EQ(recalled.entry(), "1,234.5");
}

TEST(Keyboard, ControlCharactersAreRefusedButEditShortcutsRun) {
    MemoryCalcWindow window;
    run(window, "12{Ctrl+B}");
    EXPECT_EQ(window.dialogs.beeps, 1);
    EXPECT_EQ(window.entry(), "12");

    window.txtEntry.setSelStart(0);
    window.txtEntry.setSelLength(2);
    run(window, "{Ctrl+C}");
    EXPECT_EQ(window.clipboard.text(), "12");
    // The key-up formatting of Ctrl+C put the caret back, so select again.
    window.txtEntry.setSelStart(0);
    window.txtEntry.setSelLength(2);
    run(window, "{Ctrl+X}");
    EXPECT_EQ(window.entry(), "");
    window.clipboard.setText("3.5");
    run(window, "{Ctrl+V}");
    EXPECT_EQ(window.entry(), "3.5");
    // Still the one beep from Ctrl+B, so copy, cut and paste were not refused as control
    // characters.
    EXPECT_EQ(window.dialogs.beeps, 1);
}

TEST(Keyboard, MisplacedMinusLosesTheFirstCharacter) {
    MemoryCalcWindow window;
    // The text is set directly because typing a minus would run the minus key. {Right} then adds
    // no character, so the change from "12-" to "2-" comes from the key's handling alone.
    window.txtEntry.setText("12-");
    run(window, "{Right}");
    EXPECT_EQ(window.entry(), "2-");
}

TEST(Mouse, DroppedTextIsValidatedAsAPaste) {
    MemoryCalcWindow window;
    window.txtEntry.mouseEdit("abc");
    EXPECT_EQ(messageTexts(window),
              std::vector<std::string>{"Pasted entry is not a valid number."});
    EXPECT_EQ(window.entry(), "");

    window.txtEntry.mouseEdit("3.14159");
    EXPECT_EQ(window.entry(), "3.14");
    EXPECT_TRUE(window.engine().calcState().mblnPointKeyed);
    // The one message is from "abc". The number raised none, though it was cut from 3.14159 to
    // 3.14.
    EXPECT_EQ(window.dialogs.messages.size(), 1u);
}

TEST(Mouse, ClickWithoutChangeLeavesEntryAlone) {
    MemoryCalcWindow window(0);
    run(window, "5+");
    // The box already shows 5 as the running total, so the edit changes nothing. Treating it as a
    // paste would clear the used flag and make the total look like a newly entered amount.
    window.txtEntry.mouseEdit("5");
    EXPECT_TRUE(window.engine().calcState().mblnEntryUsed);
    EXPECT_TRUE(window.dialogs.messages.empty());
}

TEST(Focus, BoxesTakeTheFocusColour) {
    ProgramState state;
    // A colour unlike the two resting colours, so a box that failed to change would show. The
    // boxes rest differently: the entry box in white, the tape in the window background colour.
    state.glngTextBackColor = 0x123456;
    MemoryCalcWindow window(state);
    run(window, "[txtTape]");
    EXPECT_EQ(window.txtEntry.backColor(), kWhite);
    EXPECT_EQ(window.txtTape.backColor(), 0x123456u);
    // The caret goes to the end of the tape when it takes the focus.
    EXPECT_EQ(window.txtTape.selStart(), window.tape().size());
    run(window, "[txtEntry]");
    EXPECT_EQ(window.txtEntry.backColor(), 0x123456u);
    EXPECT_EQ(window.txtTape.backColor(), kWindowBackgroundColor);
}

} // namespace
} // namespace tallyrow::testing
