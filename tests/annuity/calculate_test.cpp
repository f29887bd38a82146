// SPDX-License-Identifier: GPL-3.0-or-later
// The Calculate command: answers and captions, the messages, the error reporter and the
// answer formats.

#include "annuity/calculate.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyrow {
namespace {

// Runs the annuity calculation on the texts a user would leave in the five fields and compares
// everything that comes back. Helpers build an input and return altered copies, so they can be
// nested inside a table row. Each table goes through one loop that prints the row's label when a
// check fails. An outcome is expected in one of three forms: an answer with its caption, a message
// about the blank fields, or a failure with a number and a report. The last tests call the error
// text, sign factor and answer format functions directly, with values that the full calculation
// would reach only by chance.
constexpr std::int16_t kLoan = 1;
constexpr std::int16_t kInvestment = 2;
constexpr std::int16_t kStandard = 3;

constexpr const char* kInvalid = "Invalid procedure call or argument";

// The arguments follow the order term, rate, payment, present value, future value, and an empty
// text marks the unknown. The sign factors are looked up from the configuration, so a row cannot
// combine one configuration with the signs of another. Members not set here keep their defaults.
CalculateInput fields(std::int16_t configuration, std::string term, std::string rate,
                      std::string payment, std::string presentValue, std::string futureValue) {
    CalculateInput input;
    input.term = std::move(term);
    input.rate = std::move(rate);
    input.payment = std::move(payment);
    input.presentValue = std::move(presentValue);
    input.futureValue = std::move(futureValue);
    input.configuration = configuration;
    const SignFactors signs = annuitySignFactors(configuration);
    input.pvSign = signs.pv;
    input.pmtSign = signs.pmt;
    input.fvSign = signs.fv;
    return input;
}

// The flag affects both directions: a typed term of "30" gives the same payment as 360 months, and
// a term that is solved for comes back split into years and months.
CalculateInput inYears(CalculateInput input) {
    input.months = false;
    return input;
}

// Paying at the start of each month saves one month's interest. At 6 percent a year that is a
// factor of 1.005, so 1,199.10 becomes 1,193.14.
CalculateInput atTheBeginning(CalculateInput input) {
    input.due = 1;
    return input;
}

// The failure table uses this to show that the report loses its second sentence once an answer is
// on display.
CalculateInput withAnswerShown(CalculateInput input) {
    input.printToTapeVisible = true;
    return input;
}

TEST(Calculate, AnswersWithTheirCaptions) {
    const struct {
        const char* what;
        CalculateInput input;
        const char* answer;
        const char* caption;
        // True where a payment of "0" counts as the blank field and the box is to be emptied.
        bool clearsPayment;
    } cases[] = {
        {"payment", fields(kLoan, "360", "6", "", "200,000", "0"), "$ 1,199.10",
         "Monthly Payment equals:", false},
        {"payment at the beginning", atTheBeginning(fields(kLoan, "360", "6", "", "200,000", "0")),
         "$ 1,193.14", "Monthly Payment equals:", false},
        {"payment, term in years", inYears(fields(kLoan, "30", "6", "", "200,000", "0")),
         "$ 1,199.10", "Monthly Payment equals:", false},
        {"payment typed as 0", fields(kLoan, "360", "6", "0", "200,000", "0"), "$ 1,199.10",
         "Monthly Payment equals:", true},
        {"rate", fields(kLoan, "360", "", "1,199.10", "200,000", "0"), "5.99999 %",
         "Interest Rate equals:", false},
        {"term in months", fields(kLoan, "", "6", "1,500", "200,000", "0"), "220.27  Months",
         "Length of Time equals:", false},
        {"term in years", inYears(fields(kLoan, "", "6", "1,500", "200,000", "0")),
         "18  Years\r\n4.27  Months", "Length of Time equals:", false},
        {"standard term in months", fields(kStandard, "", "6", "-1,199.10", "200,000", "0"),
         "360.  Months", "Term equals:", false},
        {"standard term in years", inYears(fields(kStandard, "", "6", "-1,199.10", "200,000", "0")),
         "30  Years\r\n0  Months", "Term equals:", false},
        {"loan amount", fields(kLoan, "360", "6", "1,199.10", "", "0"), "$ 199,999.82",
         "Loan Amount equals:", false},
        {"balloon payment", fields(kLoan, "60", "6", "1,199.10", "200,000", ""), "$ 186,108.79",
         "Balloon Payment equals:", false},
        {"future value of an investment", fields(kInvestment, "120", "5", "100", "1,000", ""),
         "$ 17,175.24", "Future Value equals:", false},
        // The captions of the other configurations.
        {"monthly investment", fields(kInvestment, "120", "5", "", "1,000", "17,175.24"),
         "$ 100.00", "Monthly Investment equals:", false},
        {"dollars invested today", fields(kInvestment, "120", "5", "100", "", "17,175.24"),
         "$ 1,000.00", "Dollars Invested Today =", false},
        {"investment term", fields(kInvestment, "", "5", "100", "1,000", "17,175.24"),
         "120.  Months", "Length of Time equals:", false},
        {"standard present value", fields(kStandard, "360", "6", "-1,199.10", "", "0"),
         "$ 199,999.82", "Present Value equals:", false},
        {"standard future value", fields(kStandard, "120", "5", "-100", "-1,000", ""),
         "$ 17,175.24", "Future Value equals:", false},
        {"standard payment", fields(kStandard, "360", "6", "", "200,000", "0"), "-$ 1,199.10",
         "Monthly Payment equals:", false},
        {"investment rate", fields(kInvestment, "120", "", "100", "1,000", "17,175.24"), "5.00 %",
         "Interest Rate equals:", false},
        // A sign after the digits and blanks around them read as numbers.
        {"trailing minus", fields(kStandard, "360", "6", "", "200,000-", " 0 "), "$ 1,199.10",
         "Monthly Payment equals:", false},
    };
    for (const auto& c : cases) {
        const CalculateOutcome outcome = calculate(c.input);
        // The report is read only when this check fails, which is when a failure exists. The
        // assertion also ends the test, so later rows do not run.
        ASSERT_FALSE(outcome.failure) << c.what << ": " << outcome.failure->report;
        EXPECT_EQ(outcome.message, "") << c.what;
        EXPECT_EQ(outcome.answer, c.answer) << c.what;
        EXPECT_EQ(outcome.resultType, c.caption) << c.what;
        EXPECT_TRUE(outcome.showPrintToTape) << c.what;
        EXPECT_EQ(outcome.clearPayment, c.clearsPayment) << c.what;
    }
}

TEST(Calculate, MessagesForTheWrongBlankFields) {
    const std::string m1(kMessageOneBlank);
    const std::string m2(kMessagePaymentOrPresentValue);
    EXPECT_EQ(m1, "One of the boxes must be left blank while the others must contain numbers.");
    // The blank after the last sentence belongs to the expected text.
    EXPECT_EQ(m2, "Either the Payment or Present Value must contain a number for this "
                  "calculation and zero is allowed for one or the other but not both. ");
    // A payment of "0" is emptied when another field is the unknown, which can make a second blank
    // and so lead to the first message. With the future value blank it stays as typed, hence false
    // in the row where both amounts are "0".
    const struct {
        const char* what;
        CalculateInput input;
        std::string message;
        bool clearsPayment;
    } cases[] = {
        {"all five filled", fields(kLoan, "360", "6", "1,199.10", "200,000", "0"), m1, false},
        {"all five blank", fields(kLoan, "", "", "", "", ""), m1, false},
        {"future value and term blank", fields(kLoan, "", "6", "100", "1,000", ""), m1, false},
        {"future value and payment blank", fields(kLoan, "360", "6", "", "1,000", ""), m1, false},
        {"payment and present value 0", fields(kLoan, "360", "6", "0", "0", ""), m2, false},
        // The payment "0" is emptied first; the field stays empty with the message.
        {"payment 0 and the rate blank", fields(kLoan, "360", "", "0", "200,000", "0"), m1, true},
        {"two blank", fields(kLoan, "", "", "1,199.10", "200,000", "0"), m1, false},
        // Blanks are empty texts; a blank typed in is not blank.
        {"a space is not blank", fields(kLoan, "360", "6", " ", "200,000", "0"), m1, false},
    };
    for (const auto& c : cases) {
        const CalculateOutcome outcome = calculate(c.input);
        // Wrong blanks are reported through the message, not as a run-time failure.
        EXPECT_FALSE(outcome.failure) << c.what;
        EXPECT_EQ(outcome.message, c.message) << c.what;
        EXPECT_EQ(outcome.answer, "") << c.what;
        EXPECT_FALSE(outcome.showPrintToTape) << c.what;
        EXPECT_EQ(outcome.clearPayment, c.clearsPayment) << c.what;
    }
}

TEST(Calculate, FutureValueCaseCountsOnlyTheTextZeroAsZero) {
    // "0.0" is a number, not the text "0": the future value of nothing is computed.
    const CalculateOutcome outcome = CalcFutureValue(fields(kLoan, "360", "6", "0.0", "0", ""));
    EXPECT_EQ(outcome.answer, "$ 0.00");
    EXPECT_EQ(outcome.resultType, "Balloon Payment equals:");
    // The same fields with the payment as the plain text "0" are refused.
    EXPECT_EQ(CalcFutureValue(fields(kLoan, "360", "6", "0", "0", "")).message,
              std::string(kMessagePaymentOrPresentValue));
}

// In the first row, interest on 200,000 at 0.5 percent a month is 1,000, so a payment of 500 never
// reduces the debt. The row with 1e308 years overflows when the term is multiplied by 12. Numbers
// 5 and 6 get the extra sentence unless an answer is on display; 13 goes without it.
TEST(Calculate, RunTimeFailures) {
    const std::string notObtainable = "\r" + std::string(kNotObtainable);
    const struct {
        const char* what;
        CalculateInput input;
        int number;
        std::string report;
        bool clearsPayment;
    } cases[] = {
        {"a term the payment never reaches", fields(kLoan, "", "6", "500", "200,000", "0"), 5,
         std::string("Error:5 ") + kInvalid + notObtainable, false},
        {"the same with an answer on display",
         withAnswerShown(fields(kLoan, "", "6", "500", "200,000", "0")), 5,
         std::string("Error:5 ") + kInvalid, false},
        {"a lone minus", fields(kLoan, "360", "-", "", "200,000", "0"), 13,
         "Error:13 Type mismatch", false},
        {"a lone point", fields(kLoan, "360", "6", "", ".", "0"), 13, "Error:13 Type mismatch",
         false},
        {"a number beyond a double", fields(kLoan, "360", "6", "", "1e400", "0"), 6,
         "Error:6 Overflow" + notObtainable, false},
        {"no rate solves it", fields(kStandard, "120", "", "100", "1,000", "1,000"), 5,
         std::string("Error:5 ") + kInvalid + notObtainable, false},
        {"a payment over no term", fields(kLoan, "0", "6", "", "200,000", "0"), 5,
         std::string("Error:5 ") + kInvalid + notObtainable, false},
        {"the future value beyond a double", fields(kLoan, "1e6", "6", "1", "1", ""), 6,
         "Error:6 Overflow" + notObtainable, false},
        {"a term in years beyond a double", inYears(fields(kLoan, "1e308", "6", "", "1", "0")), 6,
         "Error:6 Overflow" + notObtainable, false},
        // The payment "0" is emptied before the other fields are read.
        {"payment 0 and a bad rate", fields(kLoan, "360", "x", "0", "200,000", "0"), 13,
         "Error:13 Type mismatch", true},
        // The rate is read before the term.
        {"bad rate and term", fields(kLoan, "1e400", "-", "", "200,000", "0"), 13,
         "Error:13 Type mismatch", false},
    };
    for (const auto& c : cases) {
        const CalculateOutcome outcome = calculate(c.input);
        // This must be an assertion that stops the test, because the next lines dereference the
        // failure.
        ASSERT_TRUE(outcome.failure) << c.what << " gave " << outcome.answer;
        EXPECT_EQ(outcome.failure->number, c.number) << c.what;
        EXPECT_EQ(outcome.failure->report, c.report) << c.what;
        EXPECT_EQ(outcome.answer, "") << c.what;
        EXPECT_FALSE(outcome.showPrintToTape) << c.what;
        // The flag survives a failure: a payment of "0" has already been emptied by the time a bad
        // rate is read.
        EXPECT_EQ(outcome.clearPayment, c.clearsPayment) << c.what;
    }
}

TEST(Calculate, ErrorReporterText) {
    // The sentence is spelled out here because the failure table builds its expectations from the
    // constant and would not notice a change of wording.
    const std::string second = "\rThe answer is not obtainable using the current variables, try "
                               "adjusting one or more of the numbers significantly.";
    EXPECT_EQ(annuityErrorText(5, kInvalid, false), std::string("Error:5 ") + kInvalid + second);
    EXPECT_EQ(annuityErrorText(6, "Overflow", false), "Error:6 Overflow" + second);
    EXPECT_EQ(annuityErrorText(5, kInvalid, true), std::string("Error:5 ") + kInvalid);
    EXPECT_EQ(annuityErrorText(6, "Overflow", true), "Error:6 Overflow");
    // Other numbers get no advice, even with no answer on display.
    EXPECT_EQ(annuityErrorText(13, "Type mismatch", false), "Error:13 Type mismatch");
    EXPECT_EQ(annuityErrorText(11, "Division by zero", false), "Error:11 Division by zero");
}

// The factors let loan and investment users type plain positive amounts, with money paid out and
// money received given opposite signs. The standard configuration multiplies by 1 throughout, so
// users type the signs themselves.
TEST(Calculate, SignFactorsOfTheConfigurations) {
    const struct {
        std::int16_t configuration;
        float pv, pmt, fv;
    } cases[] = {{kLoan, 1, -1, -1}, {kInvestment, -1, -1, 1}, {kStandard, 1, 1, 1}};
    for (const auto& c : cases) {
        const SignFactors signs = annuitySignFactors(c.configuration);
        // Exact comparison of floats is fine here, as 1 and -1 have no rounding error.
        EXPECT_EQ(signs.pv, c.pv) << c.configuration;
        EXPECT_EQ(signs.pmt, c.pmt) << c.configuration;
        EXPECT_EQ(signs.fv, c.fv) << c.configuration;
    }
}

TEST(AnswerFormats, MoneyAndRates) {
    EXPECT_EQ(moneyAnswer(1199.10105), "$ 1,199.10");
    // The minus goes in front of the currency sign, not between it and the digits.
    EXPECT_EQ(moneyAnswer(-1199.10105), "-$ 1,199.10");
    EXPECT_EQ(moneyAnswer(0), "$ 0.00");
    // Negative zero must not show a minus.
    EXPECT_EQ(moneyAnswer(-0.0), "$ 0.00");
    EXPECT_EQ(moneyAnswer(1234567890123.456), "$ 1,234,567,890,123.46");
    // Only the 15 digits of the default text are formatted: 0.004999999999999999 is
    // 0.005 there, and its half rounds up.
    EXPECT_EQ(moneyAnswer(0.004999999999999999), "$ 0.01");
    // This value fits within 15 digits, so it stays below the half and rounds down.
    EXPECT_EQ(moneyAnswer(0.00499999999999), "$ 0.00");
    EXPECT_EQ(rateAnswer(0.06), "6.00 %");
    // Rates come in as fractions and are shown as percentages with at least two decimals and up to
    // five: 5.99999183 becomes 5.99999, while 6 becomes 6.00.
    EXPECT_EQ(rateAnswer(0.0599999183), "5.99999 %");
    EXPECT_EQ(rateAnswer(0.0725), "7.25 %");
    EXPECT_EQ(rateAnswer(-0.0068844), "-0.68844 %");
}

// A whole number has no decimal point, but 360.00088 keeps a bare one, since its decimals vanish
// only in the rounding to two places. The singular is for 1 alone, including a value that differs
// from it in the last bit; 0 and 0.5 take the plural.
TEST(AnswerFormats, TermInMonths) {
    const struct {
        double months;
        const char* text;
    } cases[] = {
        {220.271307, "220.27  Months"},
        {360, "360  Months"},
        {1, "1  Month"},
        {360.00088, "360.  Months"},
        {0.5, "0.5  Months"},
        {-2.25, "-2.25  Months"},
        {0, "0  Months"},
        {1.0000000000000002, "1  Month"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(termAnswerInMonths(c.months), c.text) << c.months;
    }
}

// Whole years are split off first and the rest is formatted as months: 220.271307 is 18 times 12,
// or 216, plus 4.27. A remainder as small as 0.00088 shows as a plain 0, whereas 3.0045 keeps its
// bare point. The years line appears even when it is 0, as for 11.99 months.
TEST(AnswerFormats, TermInYears) {
    const struct {
        double months;
        const char* text;
    } cases[] = {
        {220.271307, "18  Years\r\n4.27  Months"},
        {360.00088, "30  Years\r\n0  Months"},
        {123.0045, "10  Years\r\n3.  Months"}, // a months part of 3.0045
        {71.996, "5  Years\r\n12  Months"},    // 11.996 months are not carried into a year
        {25, "2  Years\r\n1  Month"},          // the singular for 0.995 < M <= 1
        {18, "1  Year\r\n6  Months"},
        {12.5, "1  Year\r\n0.5  Months"},
        {360, "30  Years\r\n0  Months"},
        {11.99, "0  Years\r\n11.99  Months"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(termAnswerInYears(c.months), c.text) << c.months;
    }
}

} // namespace
} // namespace tallyrow
