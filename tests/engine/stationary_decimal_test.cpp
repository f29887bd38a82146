// SPDX-License-Identifier: GPL-3.0-or-later
// The stationary decimal's shift, path by path: the shift itself happens for every value,
// zero included; only the count of the trailing zeros to put back depends on the value.

#include "key_script.h"

namespace tallyrow::testing {
namespace {

const Options kShift{.mode = 0, .stationary = true};
const Options kShift5{.mode = 0, .places = "5", .stationary = true};
const Options kShift0{.mode = 0, .places = "0", .stationary = true};

class StationaryShift : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StationaryShift, ShowsAndPostsTheShiftedEntry) {
    expectCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StationaryShift,
    ::testing::Values(
        // A zero value is shifted too: the sign put in front of a recalled empty memory
        // goes, and the digits keyed after it make a positive amount.
        KeyCase{"SignedZeroShiftsToZero", kShift, "[cmdMemRecall]N", {"Top"}, "0"},
        KeyCase{"SignedZeroThenDigitsPostPositive",
                kShift,
                "[cmdMemRecall]N1734+",
                {"Top", "17.34 + "},
                "17.34",
                17.34},
        KeyCase{"SignedZeroFivePlaces", kShift5, "[cmdMemRecall]N", {"Top"}, "0"},
        // Deleting the only digit before the point leaves a zero value: it is shown as 0,
        // not as 0.00, and the next digit shifts in from the right.
        KeyCase{"DeletedLeadingDigitShowsZero", kShift, "100{Home}{Delete}", {"Top"}, "0"},
        KeyCase{"DigitAfterDeletedLeadingDigitShifts",
                kShift,
                "100{Home}{Delete}5+",
                {"Top", "0.50 + "},
                "0.50",
                0.5},
        KeyCase{"ZerosKeyedFirstShowZero", kShift, "00", {"Top"}, "0"},
        // A point at the very start is not the shifted one and stays.
        KeyCase{"PointAtTheStartIsKept", kShift, "105{Home}{Delete}", {"Top"}, "0.00"},
        KeyCase{"NegativeAmountKeepsItsZeros", kShift, "5N0", {"Top"}, "-0.50"},
        // A keyed point ends the shift, also for a zero value; deleting it starts it again.
        KeyCase{"KeyedPointAfterZero", kShift, "0.5", {"Top"}, "0.5"},
        KeyCase{"DeletedKeyedPointShiftsAgain", kShift, "12.{Backspace}3", {"Top"}, "1.23"},
        // A shown total is never shifted, a zero one neither.
        KeyCase{"ZeroTotalIsNotShifted", kShift, "0+", {"Top", "0.00 + "}, "0.00", 0.0},
        // With no places to shift into, the text is left as it is, sign included.
        KeyCase{"NoPlacesLeavesSignedZero",
                kShift0,
                "[cmdMemRecall]N1734+",
                {"Top", "-1,734 + "},
                "-1,734",
                -1734.0}),
    caseName);

} // namespace
} // namespace tallyrow::testing
