// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, Copy and Paste, and the checks on a pasted entry.

#include "key_script.h"

namespace tallyrow::testing {
namespace {

// Drives Paste, Cut and Copy through an in-memory window and compares the boxes, tape, clipboard,
// messages and beeps afterwards. The table rows set the options, type 99, fill the clipboard and
// paste, so a refusal shows as an emptied box together with this message. The tests after the
// table follow a paste with further keys, or send the same commands while the places box, the tape
// or a key button has the focus.
const std::string kNotANumber = "Pasted entry is not a valid number.";

struct PasteCase {
    std::string name;
    Options options;
    std::string clipboard;
    // Text expected after cutting, shifting and grouping. Refused rows expect an empty box, not
    // the 99 typed before.
    std::string entry;
    bool refused;
};

// GoogleTest finds this through the namespace of PasteCase, so the two must stay together; without
// it a failing row is printed as raw bytes.
void PrintTo(const PasteCase& pasteCase, std::ostream* out) {
    *out << pasteCase.name;
}

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, ValidatesTheWholeEntry) {
    const PasteCase& paste = GetParam();
    MemoryCalcWindow window;
    apply(window, paste.options);
    // Fills the box first: a paste that appended would show 993.14 instead of 3.14, and a refusal
    // that changed nothing would leave 99.
    run(window, "99");
    window.clipboard.setText(paste.clipboard);
    run(window, "<mnuEditPaste>");
    EXPECT_EQ(window.entry(), paste.entry);
    EXPECT_EQ(messageTexts(window),
              paste.refused ? std::vector<std::string>{kNotANumber} : std::vector<std::string>{});
    // The box is wide while it shows more than 19 characters, as a long total makes it.
    EXPECT_EQ(window.txtEntry.width(), window.entry().size() > 19 ? kWideEntryWidth : kEntryWidth);
}

// Exponents are refused when counting decimals would damage them: at two places 1.5E-07 would be
// cut to 1.5E-, and 1.23E5 to 1.23; at three places 1.2e10 would become 1.2e1, which is 12. In
// 1.E5 only two characters follow the point, so it passes. The length limit of 20 applies to the
// pasted text, before grouping: 16 digits pass and then show as 21 characters. The binary row
// passes its length explicitly, because the string would otherwise end at the zero byte and leave
// a valid 1. Row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Entries, Paste,
    ::testing::Values(
        PasteCase{"CutsExcessDecimals", Options{}, "3.14159", "3.14", false},
        PasteCase{"CutsPointWithZeroPlaces", Options{.places = "0"}, "7.9", "7", false},
        PasteCase{"StationaryIsNotShifted", Options{.stationary = true}, "12.5", "12.5", false},
        PasteCase{"GroupsPastedAmount", Options{}, "1234567", "1,234,567", false},
        PasteCase{"ReadsTrailingMinus", Options{}, "5-", "-5", false},
        PasteCase{"FloatingKeepsDecimals", Options{.floating = true}, "3.14159", "3.14159", false},
        PasteCase{"RefusesLetters", Options{}, "abc", "", true},
        PasteCase{"RefusesEmptyClipboard", Options{}, "", "", true},
        PasteCase{"RefusesBinaryJunk", Options{}, std::string("1\0\xff\x80", 4), "", true},
        PasteCase{"RefusesBeyondDouble", Options{.floating = true}, "1E999", "", true},
        PasteCase{"RefusesMoreThanTheBoxHolds", Options{}, "123456789012345678901", "", true},
        PasteCase{"RefusesLongTextOfASmallNumber", Options{}, "000000000000000000001", "", true},
        PasteCase{"TakesTwentyCharacters", Options{}, "00000000000000000001", "1", false},
        // The formatter's digit groups and places may make the shown entry longer than
        // what was pasted, as they do for typed entries.
        PasteCase{"KeepsWhatGroupingLengthens", Options{}, "1000000000000000",
                  "1,000,000,000,000,000", false},
        PasteCase{"KeepsGroupedLongAmount", Options{}, "10000000000000000",
                  "10,000,000,000,000,000", false},
        PasteCase{"KeepsGroupedNegativeDecimals", Options{}, "-1234567890123.45",
                  "-1,234,567,890,123.45", false},
        PasteCase{"FloatingKeepsWhatGroupingLengthens", Options{.floating = true},
                  "1000000000000000", "1,000,000,000,000,000", false},
        PasteCase{"StationaryKeepsShiftedLongAmount", Options{.stationary = true},
                  "1000000000000000", "10,000,000,000,000.00", false},
        PasteCase{"FitsWithinNineteen", Options{}, "123456789012345", "123,456,789,012,345", false},
        PasteCase{"RefusesExponentThatCuttingBreaks", Options{}, "1.5E-07", "", true},
        // The decimals counted run into the exponent: cutting them makes another number.
        PasteCase{"RefusesExponentThatCuttingChanges", Options{}, "1.23E5", "", true},
        PasteCase{"RefusesSmallExponentThatCuttingChanges", Options{.places = "3"}, "1.2e10", "",
                  true},
        PasteCase{"TakesExponentWithinThePlaces", Options{}, "1.E5", "100,000.00", false},
        PasteCase{"RefusesANovel", Options{}, std::string(100000, '7'), "", true}),
    [](const ::testing::TestParamInfo<PasteCase>& row) { return row.param.name; });

// The pasted 3.14159 is cut to 3.14, so the keyed 5 would be a third decimal and is refused. The
// single beep belongs to that key; the cut itself makes no sound.
TEST(Paste, LaterDigitsFollowTheKeyedPointRules) {
    MemoryCalcWindow window;
    window.clipboard.setText("3.14159");
    run(window, "<mnuEditPaste>5");
    EXPECT_EQ(window.entry(), "3.14");
    EXPECT_EQ(window.dialogs.beeps, 1);

    // The point in the pasted text ends shifting just as a keyed one does, so the 3 is appended as
    // the second decimal.
    MemoryCalcWindow stationary;
    apply(stationary, Options{.stationary = true});
    stationary.clipboard.setText("12.5");
    run(stationary, "<mnuEditPaste>3");
    EXPECT_EQ(stationary.entry(), "12.53");
}

TEST(Paste, LongPastedNumberIsKeptWideAndTheBoxNarrowsWithIt) {
    MemoryCalcWindow window(0);
    window.clipboard.setText("1000000000000000");
    run(window, "{Ctrl+V}");
    EXPECT_EQ(window.entry(), "1,000,000,000,000,000");
    EXPECT_EQ(window.txtEntry.width(), kWideEntryWidth);
    // Removing one zero leaves 15 digits and four commas, exactly 19 characters, the longest entry
    // that still has the normal width.
    run(window, "{Backspace}");
    EXPECT_EQ(window.entry(), "100,000,000,000,000");
    EXPECT_EQ(window.txtEntry.width(), kEntryWidth);
    run(window, "+");
    EXPECT_EQ(window.tape(), tapeOf({"Top", "100,000,000,000,000.00 + "}));
}

// Here the text reaches the box without a key or menu command. Sixteen digits are accepted
// although grouping makes them 21 characters, while 21 digits are refused before any grouping.
TEST(Paste, MouseEditIsHeldToTheSameLengthRule) {
    MemoryCalcWindow window;
    window.txtEntry.mouseEdit("1000000000000000");
    EXPECT_EQ(window.entry(), "1,000,000,000,000,000");
    EXPECT_TRUE(window.dialogs.messages.empty());
    window.txtEntry.mouseEdit("100000000000000000000");
    EXPECT_EQ(window.entry(), "");
    EXPECT_EQ(messageTexts(window), std::vector<std::string>{kNotANumber});
}

// After 5+ the box still shows the total. The second tape line proves that the paste replaced it
// and counted as a newly entered amount.
TEST(Paste, PastedEntryIsNewAfterATotal) {
    MemoryCalcWindow window(0);
    run(window, "5+");
    window.clipboard.setText("7");
    run(window, "{Ctrl+V}+");
    EXPECT_EQ(window.tape(), tapeOf({"Top", "5.00 + ", "7.00 + "}));
}

TEST(Paste, PlacesBoxTakesOneDigitAndLeavesEntryAlone) {
    MemoryCalcWindow window;
    run(window, "12[txtDec]");
    window.clipboard.setText("5");
    window.menu("mnuEditPaste");
    EXPECT_EQ(window.txtDec.text(), "5");
    EXPECT_EQ(window.entry(), "12");
    EXPECT_TRUE(window.dialogs.messages.empty());

    // Selects the digit so that an accepted x would replace it; the unchanged 5 therefore shows a
    // refusal, not a lack of room.
    window.txtDec.setSelStart(0);
    window.txtDec.setSelLength(1);
    window.clipboard.setText("x");
    window.menu("mnuEditPaste");
    EXPECT_EQ(window.txtDec.text(), "5");
    EXPECT_EQ(window.dialogs.beeps, 1);
}

// Tape text is not checked as a number, so letters are accepted. The paste lands at the end of the
// tape, and its leading line break puts the note on a line of its own.
TEST(Paste, TapeIsEditedInPlace) {
    MemoryCalcWindow window(0);
    run(window, "5+[txtTape]");
    window.clipboard.setText("\r\nnote");
    window.menu("mnuEditPaste");
    EXPECT_EQ(window.tape(), tapeOf({"Top", "5.00 + ", "note"}));
}

// Copy runs first because it leaves the selection in place for Cut. Cut takes the three letters
// but not the line break after them, so an empty first line remains.
TEST(CutCopy, WorkOnTheFocusedBoxOnly) {
    MemoryCalcWindow window(0);
    run(window, "5+[txtTape]");
    window.txtTape.setSelStart(0);
    window.txtTape.setSelLength(3);
    window.menu("mnuEditCopy");
    EXPECT_EQ(window.clipboard.text(), "Top");
    window.menu("mnuEditCut");
    EXPECT_EQ(window.tape(), tapeOf({"", "5.00 + "}));

    // With a key button focused there is no box to work on.
    run(window, "[cmdTimes]");
    // A marker for both commands: a stray Copy would overwrite it, and a stray Paste would disturb
    // the 5 that the total left in the entry box.
    window.clipboard.setText("kept");
    window.menu("mnuEditCopy");
    window.menu("mnuEditPaste");
    EXPECT_EQ(window.clipboard.text(), "kept");
    EXPECT_EQ(window.entry(), "5");
}

} // namespace
} // namespace tallyrow::testing
