// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Calculate command of the financial calculator as a unit of logic: it reads the
// window's five field texts and settings, solves for the one field left blank, and says
// what the window must show. The window copies the outcome into its controls.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyrow {

struct CalculateInput {
    std::string term;                // txtNper
    std::string rate;                // txtRate: annual percentage
    std::string payment;             // txtPmt
    std::string presentValue;        // txtPV
    std::string futureValue;         // txtFV
    bool months = true;              // optNper(0) selected; otherwise the term is in years
    std::int16_t due = 0;            // mintDue: 0 payments at the end of each month, 1 at the start
    std::int16_t configuration = 1;  // mintConfiguration: 1 Loan, 2 Investment, 3 Standard
    float pvSign = 1;                // msngPVSign
    float pmtSign = -1;              // msngPmtSign
    float fvSign = -1;               // msngFVSign
    bool printToTapeVisible = false; // an answer is on display
};

struct CalculateFailure {
    int number;
    std::string description;
    std::string report; // what the error reporter shows for it (annuityErrorText)
};

// Exactly one of: a failure, a message, an answer. clearPayment can come with any of them,
// because the payment field is emptied before the count of blank fields is checked.
struct CalculateOutcome {
    bool clearPayment = false; // set txtPmt to "" (it held exactly "0")
    std::optional<CalculateFailure> failure;
    std::string message;          // M1 or M2; empty otherwise
    std::string answer;           // for lblAnswer
    std::string resultType;       // for lblResultType
    bool showPrintToTape = false; // make cmdPrintToTape visible: an answer was produced
};

inline constexpr std::string_view kMessageOneBlank =
    "One of the boxes must be left blank while the others must contain numbers.";
inline constexpr std::string_view kMessagePaymentOrPresentValue =
    "Either the Payment or Present Value must contain a number for this calculation and zero "
    "is allowed for one or the other but not both. ";
inline constexpr std::string_view kNotObtainable =
    "The answer is not obtainable using the current variables, try adjusting one or more of "
    "the numbers significantly.";

// What cmdCalculate_Click does with the window's state.
CalculateOutcome calculate(const CalculateInput& input);

// The future-value case of Calculate: the future value blank and the other four filled.
CalculateOutcome CalcFutureValue(const CalculateInput& input);

// The text ReportAnnuityError shows for a run-time failure: "Error:" + number + " " +
// description, and for 5 and 6 while no answer is on display a second line (after a
// carriage return alone) saying that the answer cannot be obtained.
std::string annuityErrorText(int number, std::string_view description, bool printToTapeVisible);

// The sign factors of a configuration: the user's unsigned amounts as money paid out
// (negative) or received (positive). A number other than 1 or 2 gets Standard's.
struct SignFactors {
    float pv;
    float pmt;
    float fv;
};
SignFactors annuitySignFactors(std::int16_t configuration);

enum class AnnuityField { Term, Rate, Payment, PresentValue, FutureValue };

// The caption lblResultType shows for the solved field in a configuration (Standard's for a
// number other than 1 or 2).
std::string_view resultTypeCaption(AnnuityField solved, std::int16_t configuration);

// The answer texts. Money and rates go through their default text first, so that only the
// 15 digits a double shows are formatted.
std::string moneyAnswer(double value);         // "$ ###,###,###,##0.00"
std::string rateAnswer(double annualRate);     // "####0.00### %"
std::string termAnswerInMonths(double months); // 220.27  Months
std::string termAnswerInYears(double months);  // 18  Years, CR LF, 4.27  Months

} // namespace tallyrow
