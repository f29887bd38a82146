// SPDX-License-Identifier: GPL-3.0-or-later
// Keying amounts in the three decimal modes, and the decimal-mode controls.

#include "key_script.h"

#include <limits>

namespace tallyrow::testing {
namespace {

// Types key scripts into an in-memory window and checks how the entry is formatted, limited and
// refused in fixed, stationary and floating mode. The table covers the plain keying rules under
// the option sets below, and separate tests cover the caret, the length limits and a pasted
// exponent. The last group works the toggles, their menu items and the places box, which must
// agree whichever one is used. With no option set, entries are fixed at two decimals.
const Options kFixed{};
const Options kFixed0{.places = "0"};
const Options kStationary{.stationary = true};
// Designated initializers must follow the order in which Options declares its members, so places
// stands before stationary.
const Options kStationary5{.places = "5", .stationary = true};
const Options kFloating{.floating = true};

class EntryEditing : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EntryEditing, ShowsEntry) {
    expectCase(GetParam());
}

// In stationary mode digits enter from the right: 1, 12 and 123 show 0.01, 0.12 and 1.23. A keyed
// point ends this, so 12 followed by a point turns from 0.12 into 12. with the point kept, and
// later digits are ordinary decimals up to the places. A total is not shifted again: 123+ leaves
// 1.23. A refused key does not stop the script, so 1.2.3 loses its second point and ends as 1.23.
// The closing number in a row counts refused keys: the floating length row types 22 characters,
// keeps 19 and expects 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, EntryEditing,
    ::testing::Values(
        KeyCase{"FixedKeepsKeyedDecimals", kFixed, "1.23", {"Top"}, "1.23"},
        KeyCase{"FixedRefusesDecimalBeyondPlaces",
                kFixed,
                "1.234",
                {"Top"},
                "1.23",
                std::nullopt,
                {},
                1},
        KeyCase{"FixedKeepsPointVisible", kFixed, "1.", {"Top"}, "1."},
        KeyCase{"FixedGroupsWholeNumber", kFixed, "1234567", {"Top"}, "1,234,567"},
        KeyCase{"FixedZeroPlacesRefusesPoint", kFixed0, "1.", {"Top"}, "1", std::nullopt, {}, 1},
        KeyCase{"FixedRefusesLetters", kFixed, "1a", {"Top"}, "1", std::nullopt, {}, 1},
        KeyCase{"StationaryOneDigit", kStationary, "1", {"Top"}, "0.01"},
        KeyCase{"StationaryTwoDigits", kStationary, "12", {"Top"}, "0.12"},
        KeyCase{"StationaryThreeDigits", kStationary, "123", {"Top"}, "1.23"},
        KeyCase{"StationaryKeepsTrailingZero", kStationary, "1230", {"Top"}, "12.30"},
        KeyCase{"StationaryTwoTrailingZeros", kStationary, "1200", {"Top"}, "12.00"},
        KeyCase{"StationaryZeroFirst", kStationary, "0", {"Top"}, "0"},
        KeyCase{"StationaryKeyedPointEndsShift", kStationary, "12.", {"Top"}, "12."},
        KeyCase{"StationaryDigitsAfterKeyedPoint", kStationary, "12.5", {"Top"}, "12.5"},
        KeyCase{"StationaryKeyedPointLimitsDecimals",
                kStationary,
                "12.567",
                {"Top"},
                "12.56",
                std::nullopt,
                {},
                1},
        KeyCase{"StationaryFivePlaces", kStationary5, "1", {"Top"}, "0.00001"},
        KeyCase{"StationaryFivePlacesTwoDigits", kStationary5, "12", {"Top"}, "0.00012"},
        KeyCase{"StationaryGroupsLargeAmounts", kStationary, "1234567", {"Top"}, "12,345.67"},
        KeyCase{"StationaryTotalIsNotShifted",
                Options{.mode = 0, .stationary = true},
                "123+",
                {"Top", "1.23 + "},
                "1.23"},
        KeyCase{"FloatingGroupsWhileKeying", kFloating, "1234.5678", {"Top"}, "1,234.5678"},
        KeyCase{
            "FloatingRefusesSecondPoint", kFloating, "1.2.3", {"Top"}, "1.23", std::nullopt, {}, 1},
        KeyCase{"FloatingLengthLimit",
                kFloating,
                "0.12345678901234567890",
                {"Top"},
                "0.12345678901234567",
                std::nullopt,
                {},
                3}),
    caseName);

// Five keys produce six characters because of the comma. A caret that merely counted keys would
// stand at 5, before the last digit, and the next digit would go in the wrong place.
TEST(EntryEditing, CaretStaysAfterLastDigitWhileGrouping) {
    MemoryCalcWindow window;
    apply(window, kFloating);
    run(window, "12345");
    EXPECT_EQ(window.entry(), "12,345");
    EXPECT_EQ(window.txtEntry.selStart(), 6u);
}

// The distance is counted in characters, commas included: four stand to the right of the caret
// before the key, and 6 - 4 puts it at 2 afterwards.
TEST(EntryEditing, CaretKeepsItsDistanceFromTheEndInTheMiddle) {
    MemoryCalcWindow window;
    run(window, "1234");
    window.txtEntry.setSelStart(1); // 1|,234
    run(window, "5");               // 15,234 -> 15,234 with the caret after the 5
    EXPECT_EQ(window.entry(), "15,234");
    EXPECT_EQ(window.txtEntry.selStart(), 2u);
}

// Keying is stricter than pasting. A sixteenth digit would make 21 characters once grouped and is
// refused here, while a pasted 16-digit number is accepted and shown in full.
TEST(EntryEditing, FixedLengthRuleRefusesTheTwentiethCharacter) {
    MemoryCalcWindow window;
    run(window, "1234567890123456");
    // 15 digits make 19 characters with their commas; the next one is refused.
    EXPECT_EQ(window.entry(), "123,456,789,012,345");
    EXPECT_EQ(window.dialogs.beeps, 1);
}

// The value is .00000015, written with 14 decimals and no leading zero. Floating mode has no
// places to cut to, so the exponent that fixed mode refuses is accepted here.
TEST(EntryEditing, FloatingExponentFormIsWrittenOut) {
    MemoryCalcWindow window;
    apply(window, kFloating);
    window.clipboard.setText("1.5E-07");
    run(window, "{Ctrl+V}");
    EXPECT_EQ(window.entry(), ".00000015000000");
}

// Floating mode does not use a fixed number of places, so the stationary toggle and the places box
// are disabled with it. The focus returns to the entry box so that typing can go on.
TEST(DecimalControls, FloatingToggleLocksStationaryAndPlaces) {
    MemoryCalcWindow window;
    window.click("chkFloatingDec");
    EXPECT_TRUE(window.mnuEditFloatingDecimal.isChecked());
    EXPECT_FALSE(window.chkShiftDec.isEnabled());
    EXPECT_FALSE(window.mnuEditStationaryDecimal.isEnabled());
    EXPECT_FALSE(window.txtDec.isEnabled());
    EXPECT_EQ(window.txtDec.backColor(), kButtonFaceColor);
    EXPECT_TRUE(window.txtEntry.hasFocus());

    // Switches back through the menu what the toggle switched on, which shows that both act on one
    // setting and that the locked controls are released again.
    window.menu("mnuEditFloatingDecimal");
    EXPECT_EQ(window.chkFloatingDec.value(), 0);
    EXPECT_FALSE(window.mnuEditFloatingDecimal.isChecked());
    EXPECT_TRUE(window.chkShiftDec.isEnabled());
    EXPECT_TRUE(window.mnuEditStationaryDecimal.isEnabled());
    EXPECT_TRUE(window.txtDec.isEnabled());
    EXPECT_EQ(window.txtDec.backColor(), kWindowBackgroundColor);
}

TEST(DecimalControls, StationaryMenuFlipsTheToggle) {
    MemoryCalcWindow window;
    window.menu("mnuEditStationaryDecimal");
    EXPECT_EQ(window.chkShiftDec.value(), 1);
    EXPECT_TRUE(window.mnuEditStationaryDecimal.isChecked());
    // Uses the other route to undo the menu's change; the check mark has to follow the toggle even
    // when the menu was not used.
    window.click("chkShiftDec");
    EXPECT_EQ(window.chkShiftDec.value(), 0);
    EXPECT_FALSE(window.mnuEditStationaryDecimal.isChecked());
    EXPECT_TRUE(window.txtEntry.hasFocus());
}

TEST(DecimalControls, OneKeystrokeSetsThePlaces) {
    MemoryCalcWindow window;
    run(window, "[txtDec]");
    EXPECT_EQ(window.txtEntry.backColor(), kWhite);
    EXPECT_EQ(window.txtDec.backColor(), window.state().glngTextBackColor);
    // The old digit is selected on entry, so the next key replaces it instead of making a
    // two-digit number.
    EXPECT_EQ(window.txtDec.selectedText(), "2");
    run(window, "4");
    EXPECT_EQ(window.txtDec.text(), "4");
    EXPECT_TRUE(window.txtEntry.hasFocus());
    EXPECT_EQ(window.txtDec.backColor(), kWindowBackgroundColor);
    // These keys name no box: they reach the entry only because the 4 sent the focus back. All
    // four decimals stay, where two places would have refused the last two.
    run(window, "1.2345");
    EXPECT_EQ(window.entry(), "1.2345");
}

TEST(DecimalControls, PlacesBoxRefusesNonDigitsAndNeverStaysEmpty) {
    MemoryCalcWindow window;
    run(window, "[txtDec]x");
    EXPECT_EQ(window.txtDec.text(), "2");
    EXPECT_EQ(window.dialogs.beeps, 1);
    // Backspace deletes the selected digit. The box must not stay empty, since the entry rules
    // need a number of places; 0 means that a point is refused.
    run(window, "[txtDec]{Backspace}");
    // Backspace passes, then the focus leaves and the empty box becomes 0.
    EXPECT_EQ(window.txtDec.text(), "0");
}

// Both windows stop typing at the entry box's limit with this one rule: the selection gives
// up its characters, and a longer text the program wrote takes nothing more.
TEST(EntryEditing, TypingLimitCountsWhatTheSelectionGivesUp) {
    // The largest possible length tests the arithmetic at its edge: one character more than this
    // would wrap round to 0 and seem to fit.
    constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
    // The rule is length - selected + typed against maxLength. With 20 characters and 3 selected,
    // typing 3 gives 20 and fits, while typing 4 gives 21 and does not. A text of 22 is already
    // too long, yet replacing it whole leaves 1 and fits.
    const struct {
        std::size_t length, selected, typed, maxLength;
        bool fits;
    } cases[] = {
        {19, 0, 1, kEntryMaxLength, true},    {20, 0, 1, kEntryMaxLength, false},
        {20, 3, 3, kEntryMaxLength, true},    {20, 3, 4, kEntryMaxLength, false},
        {22, 0, 1, kEntryMaxLength, false},   {22, 22, 1, kEntryMaxLength, true},
        {0, 0, 21, kEntryMaxLength, false},   {1, 0, 1, 1, false},
        {kNoLimit - 1, 0, 1, kNoLimit, true}, {kNoLimit, 0, 1, kNoLimit, false},
    };
    for (const auto& c : cases) {
        // The rows have no names, so the four inputs are printed to identify the one that failed.
        EXPECT_EQ(typedTextFits(c.length, c.selected, c.typed, c.maxLength), c.fits)
            << c.length << " " << c.selected << " " << c.typed << " " << c.maxLength;
    }
}

} // namespace
} // namespace tallyrow::testing
