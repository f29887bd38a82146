// SPDX-License-Identifier: GPL-3.0-or-later
// The block Print to Tape writes, and the configurations the window rotates through.

#include "annuity/configurations.h"
#include "annuity/print_to_tape.h"
#include "core/runtime_failure.h"

#include <gtest/gtest.h>

namespace tallyrow {
namespace {

// Joins the pieces in the order they are sent. A failure inside printToTape passes through and
// takes the partial text with it, so the test of a failing rate collects its own tape.
std::string printed(const PrintToTapeInput& input) {
    std::string tape;
    printToTape(input, [&tape](const std::string& piece) { tape += piece; });
    return tape;
}

TEST(PrintToTape, LoanExampleFillsTwentySixColumns) {
    PrintToTapeInput loan;
    loan.term = {"Length of &Time:", "360"};
    loan.rate = {"Annual Interest &Rate:", "7.5"};
    // The blank value marks the amount being solved for: the expected block has no row for it, and
    // resultType and answer supply the last row instead.
    loan.payment = {"Monthly P&ayment:", ""};
    loan.presentValue = {"&Loan Amount:", "150,000"};
    loan.futureValue = {"&Balloon Payment:", "0"};
    loan.resultType = "Monthly Payment equals:";
    loan.answer = "$ 1,048.82";
    // Each row is a line break, the label filled with spaces on the right to 26, another break,
    // and the value filled on the left to 26. "$ 1,048.82" and its trailing space take 11 columns,
    // so 15 spaces lead.
    EXPECT_EQ(printed(loan), "\r\nAnnuity Calculation:      "
                             "\r\nLength of Time:           \r\n               360 Months "
                             "\r\nAnnual Interest Rate:     \r\n                   % 7.50 "
                             "\r\nLoan Amount:              \r\n             $ 150,000.00 "
                             "\r\nBalloon Payment:          \r\n                   $ 0.00 "
                             "\r\nMonthly Payment  =        \r\n               $ 1,048.82 \r\n");
}

TEST(PrintToTape, ValueTexts) {
    struct Row {
        std::string rate;
        std::string rateLine;
    };
    // At least two decimals show and a third only when typed; a rate below 1 loses its leading
    // zero, and a minus goes before the percent sign.
    const Row rates[] = {{"7.5", "% 7.50 "},
                         {"7.125", "% 7.125 "},
                         {"0.5", "% .50 "},
                         {"12", "% 12.00 "},
                         {"-7.5", "-% 7.50 "}};
    for (const Row& row : rates) {
        PrintToTapeInput input;
        input.rate = {"Annual Interest &Rate:", row.rate};
        input.resultType = "Answer:";
        EXPECT_NE(printed(input).find(PadTapeValue(row.rateLine)), std::string::npos) << row.rate;
    }
    PrintToTapeInput years;
    years.term = {"&Term:", "30"};
    years.months = false;
    years.payment = {"Monthly P&ayment:", "-1199.1"};
    EXPECT_NE(printed(years).find(PadTapeValue("30 Years ")), std::string::npos);
    EXPECT_NE(printed(years).find(PadTapeValue("-$ 1,199.10 ")), std::string::npos);
}

TEST(PrintToTape, LabelsAndValuesPad) {
    EXPECT_EQ(PadTapeLabel("Monthly Payment equals:"), "Monthly Payment  =        ");
    EXPECT_EQ(PadTapeLabel("Dollars Invested Today ="), "Dollars Invested Today =  ");
    EXPECT_EQ(PadTapeLabel("&Dollars Invested Today:"), "Dollars Invested Today:   ");
    EXPECT_EQ(PadTapeLabel(std::string(30, 'x')), std::string(30, 'x'));
    // The padding counts the whole text, line break included: 9 + 2 + 10 characters leave 5
    // spaces, all before the first line.
    EXPECT_EQ(PadTapeValue("30  Years\r\n0  Months "),
              std::string(5, ' ') + "30  Years\r\n0  Months ");
}

TEST(PrintToTape, RateThatIsNoNumberStopsAfterWhatWasPrinted) {
    PrintToTapeInput input;
    input.term = {"&Term:", "12"};
    input.rate = {"Annual Interest &Rate:", "-"};
    std::string tape;
    try {
        printToTape(input, [&tape](const std::string& piece) { tape += piece; });
        FAIL() << "a rate of - is not a number";
    } catch (const RuntimeFailure& failure) {
        EXPECT_EQ(failure.number(), 13);
    }
    // The rate's label is missing too, so its text must be converted before any of its row is
    // sent.
    EXPECT_EQ(tape, "\r\nAnnuity Calculation:      \r\nTerm:                     \r\n" +
                        PadTapeValue("12 Months "));
}

TEST(Configurations, RotateLoanInvestmentStandard) {
    // With no current configuration (0) the menu's choice decides, and a choice outside 1 to 3
    // gives 2.
    const std::pair<std::int16_t, std::int16_t> asked[] = {{1, 1}, {2, 2}, {3, 3}, {0, 2}, {9, 2}};
    for (const auto& [menu, entered] : asked) {
        EXPECT_EQ(nextConfiguration(0, menu), entered) << menu;
    }
    // Once a configuration is current, the menu value of 1 no longer decides: each call moves on
    // by one, and 3 wraps to 1.
    EXPECT_EQ(nextConfiguration(1, 1), 2);
    EXPECT_EQ(nextConfiguration(2, 1), 3);
    EXPECT_EQ(nextConfiguration(3, 1), 1);
    EXPECT_EQ(annuityConfiguration(2).title, "Investment Annuities");
    EXPECT_EQ(annuityConfiguration(1).pmtSign, -1.0F);
    EXPECT_EQ(annuityConfiguration(2).pvSign, -1.0F);
    EXPECT_EQ(annuityConfiguration(3).fvSign, 1.0F);
}

} // namespace
} // namespace tallyrow
