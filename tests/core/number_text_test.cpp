// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include "core/runtime_failure.h"
#include "tests/support/failure_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace tallyrow {
namespace {

using testing::failureOf;

constexpr const char* kGrouped = "###,###,###,###,##0";
constexpr const char* kGroupedPoint = "###,###,###,###,##0.";
constexpr const char* kFixed1 = "###,###,###,###,##0.0";
constexpr const char* kFixed2 = "###,###,###,###,##0.00";
constexpr const char* kExponentEntry = "###.00000000000000";

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kMinDenormal = std::numeric_limits<double>::denorm_min();

std::string repeat(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

std::string withZeros(std::string_view before, std::size_t zeros, std::string_view after) {
    std::string out(before);
    out.append(zeros, '0');
    out += after;
    return out;
}

// ---------------------------------------------------------------------------------------------

TEST(ValueOfText, ReadsNumbers) {
    // 1 + 2^-53 lies exactly halfway between 1 and the next double; only a non-zero digit far
    // beyond the digits that are usually looked at decides that it is above the half.
    const std::string half = "1.00000000000000011102230246251565404236316680908203125";
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"1,2,3", 123},
        {"12,34.5", 1234.5},
        {"1,234.5", 1234.5},
        {"1,", 1},
        {"1,.5", 1.5},
        {"1,e2", 100},
        {".5", 0.5},
        {"5.", 5},
        {"-0.5", -0.5},
        {"+7", 7},
        {"-.25", -0.25},
        {"5-", -5},
        {"1.5E-07-", -1.5e-7},
        {"  42  ", 42},
        {"1.5E-05", 1.5e-5},
        {"1e5", 1e5},
        {"2E+3", 2000},
        {"5.E3", 5000},
        {".5e1", 5},
        {"007", 7},
        {"0.1", 0.1},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.00000000001E311", 1e300},
        {"-0", -0.0},
        {"0,000", 0},
        {"0E99999999999999", 0},
        {"1E-99999999999999999999", 0},
        {"-1E-400", -0.0},
        {"2E-324", 0}, // below half the smallest double
        {"4.9406564584124654E-324", kMinDenormal},
        {"2.2250738585072014E-308", kMinNormal},
        {"1.7976931348623157E308", kMax},
        {"1.7976931348623158E308", kMax}, // still rounds down to the largest double
        {half, 1.0},                      // a tie goes to the even neighbour
        {withZeros(half, 1000, "1"), std::nextafter(1.0, 2.0)},
        {withZeros("1", 999'999, "E-999999"), 1.0},
        {withZeros("0.", 999'999, "1E1000000"), 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const double value = valueOfText(c.text);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
        EXPECT_TRUE(isNumber(c.text));
        EXPECT_EQ(tryValueOfText(c.text), c.value);
    }
}

TEST(ValueOfText, RejectsWhatIsNotANumber) {
    const std::string cases[] = {
        "",
        " ",
        "-",
        "+",
        ".",
        "-.",
        ",234",
        "-,5",
        "E5",
        ".E5",
        "1E",
        "1E+",
        "1e-",
        "--5",
        "-5-",
        "+5-",
        "5--",
        "5 -",
        "- 5",
        "1 2",
        "1.2.3",
        "1.2,3",
        "1E1,0",
        "1e5.5",
        "1E5E5",
        "\t5",
        "5\n",
        "$5",
        "(5)",
        "0x1A",
        "inf",
        "nan",
        "12a",
        "\xc3\xa9",
        "5\xff",
        std::string("5\0", 2),
        repeat("Call me Ishmael. ", 60'000),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_EQ(failureOf([&] { valueOfText(text); }), RuntimeFailure::TypeMismatch);
        EXPECT_FALSE(isNumber(text));
        EXPECT_EQ(tryValueOfText(text), std::nullopt);
    }
}

TEST(ValueOfText, FailsWithOverflowBeyondTheLargestDouble) {
    const std::string cases[] = {
        "1E309", "1.8E308", "-1E400", "1E99999999999999999999", "0.001E312", repeat("1,", 500'000),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_EQ(failureOf([&] { valueOfText(text); }), RuntimeFailure::Overflow);
        EXPECT_FALSE(isNumber(text));
        EXPECT_EQ(tryValueOfText(text), std::nullopt);
    }
}

// ---------------------------------------------------------------------------------------------

TEST(DefaultText, RoundsTo15DigitsInTheShorterForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.00001, "-1E-05"},
        {0.000123456, "0.000123456"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"}, // the exponent is taken after rounding
        {1e15, "1E+15"},
        {1.5e15, "1.5E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {-1234.5, "-1234.5"},
        {100, "100"},
        {0.25, "0.25"},
        {12345678901234.5, "12345678901234.5"},
        {123456789012345.6, "123456789012346"},
        {1e100, "1E+100"},
        {1e-100, "1E-100"},
        {kMinNormal, "2.2250738585072E-308"},
        {kMinDenormal, "4.94065645841247E-324"},
        {-kMax, "-1.79769313486232E+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(defaultText(c.value), c.text);
    }
}

TEST(DefaultText, PlainVariantIsAlwaysPositional) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1e-05, "0.00001"},
        {-1.2e-08, "-0.000000012"},
        {1.5e15, "1500000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1.0 / 3, "0.333333333333333"},
        {1234.5, "1234.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plainDecimalText(c.value), c.text);
    }
    EXPECT_EQ(plainDecimalText(1e300), withZeros("1", 300, ""));
}

TEST(DefaultText, ReadsBackAsTheSameValue) {
    for (const double value : {0.1, 1234.56, -1e-5, 1.5e15, 123456789012345.0, 2.2250738585072e-308,
                               -0.333333333333333, 9.87654321e200}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(valueOfText(defaultText(value)), value);
        EXPECT_EQ(valueOfText(plainDecimalText(value)), value);
    }
}

// ---------------------------------------------------------------------------------------------

// Exact decimal expansions of the doubles nearest 1E+300 and of the largest double.
constexpr const char* k1e300Grouped =
    "1,000,000,000,000,000,052,504,760,255,204,420,248,704,468,581,108,159,154,915,854,115,511,802,"
    "457,988,908,195,786,371,375,080,447,864,043,704,443,832,883,878,176,942,523,235,360,430,575,"
    "644,792,184,786,706,982,848,387,200,926,575,803,737,830,233,794,788,090,059,368,953,234,970,"
    "799,945,081,119,038,967,640,880,074,652,742,780,142,494,579,258,788,820,056,842,838,115,669,"
    "472,196,386,865,459,400,540,160.00";
constexpr const char* kMaxGrouped =
    "179,769,313,486,231,570,814,527,423,731,704,356,798,070,567,525,844,996,598,917,476,803,157,"
    "260,780,028,538,760,589,558,632,766,878,171,540,458,953,514,382,464,234,321,326,889,464,182,"
    "768,467,546,703,537,516,986,049,910,576,551,282,076,245,490,090,389,328,944,075,868,508,455,"
    "133,942,304,583,236,903,222,948,165,808,559,332,123,348,274,797,826,204,144,723,168,738,177,"
    "180,919,299,881,250,404,026,184,124,858,368";

TEST(FormatNumber, AppliesThePattern) {
    const struct {
        double value;
        std::string pattern;
        std::string text;
    } cases[] = {
        // The engine's own patterns.
        {1234.5, kGrouped, "1,235"},
        {1234, kGroupedPoint, "1,234."},
        {1234.567, kFixed2, "1,234.57"},
        {0.5, kFixed2, "0.50"},
        {-1234.5, kFixed1, "-1,234.5"},
        {0.000015, kExponentEntry, ".00001500000000"},
        {1.5e20, kExponentEntry, "150000000000000000000.00000000000000"},
        {0.5, kExponentEntry, ".50000000000000"},
        {123456789012345, kGrouped, "123,456,789,012,345"},
        {999999999999999.5, kGrouped, "1,000,000,000,000,000"},
        {0.4, kGrouped, "0"},
        {1e300, kFixed2, k1e300Grouped},
        {kMax, kGrouped, kMaxGrouped},

        // Halves of values exact in binary go away from zero.
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-1.5, "0", "-2"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {0.9999, "#.00", "1.00"},
        {9.9951, "0.00", "10.00"},
        // These doubles lie just below the half, so they round down.
        {1.005, "0.00", "1.00"},
        {2.675, "0.00", "2.67"},
        {9.995, "0.00", "9.99"},
        // Digits beyond the 17th are those of the double's exact value.
        {0.1, "0.000000000000000000000000000000", "0.100000000000000005551115123126"},
        {0.1, withZeros("0.", 60, ""),
         "0.100000000000000005551115123125782702118158340454101562500000"},
        {1e-300, "0", "0"},

        // The sign stays when the value rounds to zero, and for -0.0.
        {-0.001, kFixed2, "-0.00"},
        {-0.0, kFixed2, "-0.00"},
        {-0.0, kGrouped, "-0"},

        // Literals: before, after and inside the number; the sign goes before them all.
        {1199.10105, "$ ###,###,###,##0.00", "$ 1,199.10"},
        {0, "$ ###,###,###,##0.00", "$ 0.00"},
        {-1199.10105, "$ ###,###,###,##0.00", "-$ 1,199.10"},
        {-5, "(0.00)", "-(5.00)"},
        {1234, "0-00", "12-34"},
        {123456, "0-00", "1234-56"},
        {5, "0-00", "0-05"},
        {5, "#x##", "x5"}, // a literal meant for more digits than there are comes first
        {1.25, "0.0x0", "1.2x5"},
        {1.5, "0.#x#", "1.5x"},
        {1, "0.#x#", "1.x"},
        {1.234, "0.00.0", "1.23.4"}, // only the first point is the point
        {5, "0x.0", "5x.0"},
        {0.5, "$.00", "$.50"},

        // Percent.
        {0.06, "####0.00### %", "6.00 %"},
        {0.0599999183, "####0.00### %", "5.99999 %"},
        {0.0725, "####0.00### %", "7.25 %"},
        {0.5, "%0", "%50"},
        {-0.125, "0.0%", "-12.5%"},

        // Fraction "#" places drop trailing zeros; the point always shows.
        {220.271307, "####0.##", "220.27"},
        {360.00088, "####0.##", "360."},
        {360, "####0", "360"},
        {1.5, "0.#0#", "1.50"},
        {1.05, "0.#0#", "1.05"},

        // Minimum integer digits and grouping.
        {42, "00000", "00042"},
        {5, "#0#", "05"}, // digits fill from the right: the "#" after a "0" shows too
        {0.4, "###", ""},
        {1234567, "#,##0", "1,234,567"},
        {1234, ",##0", "1234"}, // a comma outside the placeholders is dropped, no grouping
        {1234, "##0,", "1234"},
        {1.25, "0.0,0", "1.25"},
        {12, "0,000", "0,012"},

        // No digit placeholders: a whole number without minimum digits after the literals.
        {12.6, "$", "$13"},
        {0, "$", "$"},
        {12.6, "$.", "$13."},
        // An empty pattern asks for the default text.
        {1e20, "", "1E+20"},
        {0.25, "", "0.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern + " " + std::to_string(c.value));
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text);
    }
}

TEST(FormatNumber, HandlesExtremePatterns) {
    // Every fraction digit of the smallest double, then zeros: reading it back gives it again.
    const std::string allDigits = formatNumber(kMinDenormal, withZeros("0.", 1200, ""));
    EXPECT_EQ(allDigits.size(), 1202U);
    EXPECT_EQ(valueOfText(allDigits), kMinDenormal);

    // A pasted text without pattern characters is all literal. (Compared as a Boolean to
    // keep a megabyte out of the failure message.)
    const std::string novel = repeat("Call me Ishmael; ", 60'000);
    EXPECT_TRUE(formatNumber(5, novel + "0" + novel) == novel + "5" + novel);
}

TEST(NumberText, ValuesBeyondTheDoublesOverflow) {
    const std::vector<std::function<void()>> calls = {
        [] { defaultText(kInf); },         [] { defaultText(kNaN); },
        [] { plainDecimalText(-kInf); },   [] { formatNumber(kInf, kGrouped); },
        [] { formatNumber(-kInf, ""); },   [] { formatNumber(kNaN, kFixed2); },
        [] { formatNumber(1e307, "0%"); }, // the percent scaling itself overflows
        [] { formatText("1E308", "0%"); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(failureOf(calls[i]), RuntimeFailure::Overflow);
    }
}

TEST(FormatText, FormatsTheValueOrReturnsTheTextUnchanged) {
    const struct {
        std::string text;
        const char* pattern;
        std::string result;
    } cases[] = {
        {"", kGrouped, ""},
        {".", kGroupedPoint, "."},
        {"12a", kFixed2, "12a"},
        {"  ", kFixed2, "  "},
        {"1E400", kFixed2, "1E400"}, // beyond a double is not a number either
        {"1,234.5", kGrouped, "1,235"},
        {"5-", kFixed2, "-5.00"},
        {" 1.5E-05 ", kExponentEntry, ".00001500000000"},
        {"-0", kFixed2, "-0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatText(c.text, c.pattern), c.result);
    }
}

} // namespace
} // namespace tallyrow
