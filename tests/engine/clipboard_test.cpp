// Cut, Copy and Paste, and the checks on a pasted entry.

#include "key_script.h"

namespace tallyrow::testing {
namespace {

const std::string kNotANumber = "Pasted entry is not a valid number.";

struct PasteCase {
    std::string name;
    Options options;
    std::string clipboard;
    std::string entry;
    bool refused;
};

void PrintTo(const PasteCase& pasteCase, std::ostream* out) {
    *out << pasteCase.name;
}

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, ValidatesTheWholeEntry) {
    const PasteCase& paste = GetParam();
    MemoryCalcWindow window;
    apply(window, paste.options);
    run(window, "99");
    window.clipboard.setText(paste.clipboard);
    run(window, "<mnuEditPaste>");
    EXPECT_EQ(window.entry(), paste.entry);
    EXPECT_EQ(messageTexts(window),
              paste.refused ? std::vector<std::string>{kNotANumber} : std::vector<std::string>{});
    EXPECT_LE(window.entry().size(), kEntryMaxLength);
}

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
        PasteCase{"RefusesWhatGroupingMakesTooLong", Options{}, "12345678901234567", "", true},
        PasteCase{"RefusesExponentThatCuttingBreaks", Options{}, "1.5E-07", "", true},
        PasteCase{"RefusesANovel", Options{}, std::string(100000, '7'), "", true}),
    [](const ::testing::TestParamInfo<PasteCase>& row) { return row.param.name; });

TEST(Paste, LaterDigitsFollowTheKeyedPointRules) {
    MemoryCalcWindow window;
    window.clipboard.setText("3.14159");
    run(window, "<mnuEditPaste>5");
    EXPECT_EQ(window.entry(), "3.14");
    EXPECT_EQ(window.dialogs.beeps, 1);

    MemoryCalcWindow stationary;
    apply(stationary, Options{.stationary = true});
    stationary.clipboard.setText("12.5");
    run(stationary, "<mnuEditPaste>3");
    EXPECT_EQ(stationary.entry(), "12.53");
}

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

    window.txtDec.setSelStart(0);
    window.txtDec.setSelLength(1);
    window.clipboard.setText("x");
    window.menu("mnuEditPaste");
    EXPECT_EQ(window.txtDec.text(), "5");
    EXPECT_EQ(window.dialogs.beeps, 1);
}

TEST(Paste, TapeIsEditedInPlace) {
    MemoryCalcWindow window(0);
    run(window, "5+[txtTape]");
    window.clipboard.setText("\r\nnote");
    window.menu("mnuEditPaste");
    EXPECT_EQ(window.tape(), tapeOf({"Top", "5.00 + ", "note"}));
}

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
    window.clipboard.setText("kept");
    window.menu("mnuEditCopy");
    window.menu("mnuEditPaste");
    EXPECT_EQ(window.clipboard.text(), "kept");
    EXPECT_EQ(window.entry(), "5");
}

} // namespace
} // namespace tallyrow::testing
