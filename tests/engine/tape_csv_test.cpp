// SPDX-License-Identifier: GPL-3.0-or-later
// The tape as comma-separated values: tapes typed on the in-memory window, so that the rows
// follow the lines the engine really prints, and a few tapes given as text for the lines
// the keypad alone does not print.

#include "engine/tape_csv.h"
#include "key_script.h"

namespace tallyrow::testing {
namespace {

// Compares the output of tapeToCsv with complete expected CSV texts. One suite types keys on an
// in-memory window and converts the tape that results; the other hands over tape text directly,
// without a window. Both build the expected text with rows(), so a wrong header, row order or line
// ending fails a case just as a wrong field does.
constexpr std::string_view kHeaderRow = "amount,mark,total,text\r\n";

// The lines are finished CSV rows without their line end, quoting included, and nothing is escaped
// here. An empty list gives the header row alone, which is what a tape without postings must
// produce.
std::string rows(const std::vector<std::string>& lines) {
    std::string csv(kHeaderRow);
    for (const std::string& line : lines) {
        csv += line + "\r\n";
    }
    return csv;
}

struct CsvCase {
    std::string name;
    Options options;
    std::string keys;
    std::vector<std::string> rows;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside CsvCase; failures
// then show the case name instead of the object's bytes.
void PrintTo(const CsvCase& csvCase, std::ostream* out) {
    *out << csvCase.name;
}

class TapeCsvOfKeys : public ::testing::TestWithParam<CsvCase> {};

TEST_P(TapeCsvOfKeys, OneRowAPrintedLine) {
    const CsvCase& csvCase = GetParam();
    MemoryCalcWindow window(csvCase.options.mode);
    apply(window, csvCase.options);
    run(window, csvCase.keys);
    EXPECT_EQ(tapeToCsv(window.tape()), rows(csvCase.rows)) << window.tape();
}

// The amount loses its grouping commas but the text keeps them, so -1,234,567.50 + gives the
// amount -1234567.50 and a text field that needs quotes. Padding and trailing blanks are dropped
// from the text. Total is yes for the lines marked *, and a first operand in calculator mode has
// an empty mark.
INSTANTIATE_TEST_SUITE_P(
    Sessions, TapeCsvOfKeys,
    ::testing::Values(
        CsvCase{"AddingWithTotal",
                Options{.mode = 0},
                "125+75+=",
                {"125.00,+,no,125.00 +", "75.00,+,no,75.00 +", "200.00,*,yes,200.00 *"}},
        CsvCase{"PaddingIsNotPartOfTheText",
                Options{.mode = 0, .padded = true},
                "125+75-=",
                {"125.00,+,no,125.00 +", "75.00,-,no,75.00 -", "50.00,*,yes,50.00 *"}},
        CsvCase{"GroupingDroppedFromTheAmountOnly",
                Options{.mode = 0},
                "1234567.5N+",
                {"-1234567.50,+,no,\"-1,234,567.50 +\""}},
        CsvCase{"FirstOperandHasNoMark",
                Options{.mode = 1},
                "5*3=",
                {"5.00,,no,5.00", "3.00,X,no,3.00 X", "15.00,*,yes,15.00 *"}},
        CsvCase{"SquareRootMark",
                Options{.mode = 1, .places = "0"},
                "9S",
                {"9,S,no,9 S", "3,*,yes,3 *"}},
        CsvCase{"FloatingAmountAsShown",
                Options{.mode = 0, .floating = true},
                "1.2345+0.5-=",
                {"1.2345,+,no,1.2345 +", "0.5,-,no,0.5 -", "0.7345,*,yes,0.7345 *"}},
        CsvCase{"ErrorLineIsTextOnly",
                Options{.mode = 1},
                "5/0=",
                {"5.00,,no,5.00", ",,no,Error: divide by zero.", "0.00,*,yes,0.00 *"}}),
    [](const ::testing::TestParamInfo<CsvCase>& row) { return row.param.name; });

// The tape is given whole, with its Top header line, exactly as the converter receives it.
struct TextCase {
    const char* name;
    std::string tape;
    std::vector<std::string> rows;
};

class TapeCsvOfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TapeCsvOfText, OneRowAPrintedLine) {
    EXPECT_EQ(tapeToCsv(GetParam().tape), rows(GetParam().rows));
}

// Only the first Top is taken as the header; a second one becomes a text row. A line gets an
// amount and a mark only if what stands before the mark is a full number: 1.5E+20 + qualifies, its
// inner plus belonging to the exponent, while 1.2.3 +, - + and 1E + stay text although they end in
// a plus. Blank lines, including one of 26 blanks, give no row.
INSTANTIATE_TEST_SUITE_P(
    Lines, TapeCsvOfText,
    ::testing::Values(
        TextCase{"EmptyTapeIsTheHeaderRowAlone", "Top", {}},
        TextCase{"PaddedEmptyTape", "Top                    Top", {}},
        TextCase{"BlankLinesAfterTotalsAreNoRows",
                 tapeOf({"Top", "2 + ", "2 * ", "", "3 + ", "3 * ", std::string(26, ' ')}),
                 {"2,+,no,2 +", "2,*,yes,2 *", "3,+,no,3 +", "3,*,yes,3 *"}},
        TextCase{"ErrorLine",
                 tapeOf({"Top", "Error: divide by zero.", "", "0.00 * ", ""}),
                 {",,no,Error: divide by zero.", "0.00,*,yes,0.00 *"}},
        TextCase{"FinancialLinesAreTextQuotedWhereTheyHoldCommas",
                 tapeOf({"Top", "Annuity Calculation:      ", "$ 200,000.00 ", "% 6.00 "}),
                 {",,no,Annuity Calculation:", ",,no,\"$ 200,000.00\"", ",,no,% 6.00"}},
        TextCase{
            "QuoteInsideALineIsDoubled", tapeOf({"Top", "say \"5\" "}), {",,no,\"say \"\"5\"\"\""}},
        TextCase{"ExponentAmount", tapeOf({"Top", "1.5E+20 + "}), {"1.5E+20,+,no,1.5E+20 +"}},
        TextCase{"NotQuiteANumber",
                 tapeOf({"Top", "1.2.3 + ", "- + ", "1E + "}),
                 {",,no,1.2.3 +", ",,no,- +", ",,no,1E +"}},
        TextCase{"TopLaterOnIsAnOrdinaryLine", tapeOf({"Top", "Top"}), {",,no,Top"}}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace tallyrow::testing
