// SPDX-License-Identifier: GPL-3.0-or-later
#include "annuity/calculate.h"

#include "annuity/configurations.h"
#include "annuity/financial_functions.h"
#include "core/checked_arithmetic.h"
#include "core/number_text.h"
#include "core/runtime_failure.h"

#include <cmath>
#include <string>
#include <utility>

namespace tallyrow {

namespace {

// Solves an annuity for the one field left blank and packs the result as texts for display. A
// blank future value is sent from calculate to CalcFutureValue; otherwise exactly one of the other
// four fields has to be blank. Both paths turn the texts into signed numbers, call the financial
// function for the unknown, undo the sign factor on a solved amount and format it. A
// RuntimeFailure thrown on the way becomes a failure outcome instead of reaching the caller.
constexpr std::string_view kMoneyPattern = "$ ###,###,###,##0.00";
constexpr std::string_view kRatePattern = "####0.00### %";
constexpr std::string_view kWholePattern = "####0";
constexpr std::string_view kFractionPattern = "####0.##";

// The field's number times its sign factor.
double signedAmount(const std::string& text, float sign) {
    return valueOfText(text) * static_cast<double>(sign);
}

// The rate is always an annual percentage applied monthly, whatever the term unit.
double monthlyRate(const std::string& text) {
    // A field of "6" gives 6 * 0.01 / 12 = 0.005, a fraction per month, which is the form the
    // financial functions take.
    return valueOfText(text) * 0.01 / 12;
}

double termInMonths(const std::string& text, bool months) {
    const double term = valueOfText(text);
    // The rate is per month, so the term has to be in months too: 15 years become 180 periods.
    return months ? term : checkedProduct(term, 12);
}

CalculateOutcome messageOutcome(std::string_view message, bool clearPayment = false) {
    CalculateOutcome outcome;
    outcome.clearPayment = clearPayment;
    outcome.message = message;
    return outcome;
}

CalculateOutcome failureOutcome(const RuntimeFailure& failure, const CalculateInput& input,
                                bool clearPayment) {
    CalculateOutcome outcome;
    outcome.clearPayment = clearPayment;
    // The bare number and description are kept beside the composed report, so a caller can use
    // either without parsing the text.
    outcome.failure = CalculateFailure{
        failure.number(), failure.description(),
        annuityErrorText(failure.number(), failure.description(), input.printToTapeVisible)};
    return outcome;
}

CalculateOutcome answerOutcome(std::string answer, AnnuityField solved, const CalculateInput& input,
                               bool clearPayment) {
    CalculateOutcome outcome;
    outcome.clearPayment = clearPayment;
    outcome.answer = std::move(answer);
    outcome.resultType = resultTypeCaption(solved, input.configuration);
    outcome.showPrintToTape = true;
    return outcome;
}

// The value shown is the default text of the result read back, so that only its 15
// significant digits are formatted.
double shownValue(double value) {
    return valueOfText(defaultText(value));
}

} // namespace

CalculateOutcome calculate(const CalculateInput& input) {
    const bool termBlank = input.term.empty();
    const bool rateBlank = input.rate.empty();
    const bool presentValueBlank = input.presentValue.empty();
    // This test comes first because a payment of "0" is a known amount when the future value is
    // wanted. Further down the same text marks the payment as the unknown.
    if (input.futureValue.empty()) {
        if (termBlank || rateBlank || input.payment.empty() || presentValueBlank) {
            return messageOutcome(kMessageOneBlank);
        }
        return CalcFutureValue(input);
    }

    // A payment of "0" asks for the payment to be solved; the field stays empty even when
    // the count below then fails.
    const bool clearPayment = input.payment == "0";
    // The comparison is with the exact text, so "0.00" counts as a filled field. A payment of "0"
    // together with a blank rate makes two blanks and ends in the message.
    const bool paymentBlank = clearPayment || input.payment.empty();
    const int blanks = int{termBlank} + int{rateBlank} + int{paymentBlank} + int{presentValueBlank};
    // No blank at all is refused just like two or more, since there would be nothing to solve for.
    if (blanks != 1) {
        return messageOutcome(kMessageOneBlank, clearPayment);
    }

    try {
        // Converted in the order the command reads them, which decides the failure reported
        // when more than one field is not a number.
        const double r = rateBlank ? 0.0 : monthlyRate(input.rate);
        // The 0.0 given to a blank rate or term is a placeholder that no solver receives: the
        // branch for a blank rate does not pass r, and the one for a blank term does not pass n.
        const double n = termBlank ? 0.0 : termInMonths(input.term, input.months);
        const int t = input.due;
        if (paymentBlank) {
            const double pv = signedAmount(input.presentValue, input.pvSign);
            const double fv = signedAmount(input.futureValue, input.fvSign);
            // The factor that signed the inputs also turns the result back into the user's terms.
            // For a loan of 1200 at rate 0 over 12 months with nothing left at the end, PMT gives
            // -100, and the payment factor of -1 makes it 100.
            const double value = PMT(r, n, pv, fv, t) * static_cast<double>(input.pmtSign);
            return answerOutcome(moneyAnswer(value), AnnuityField::Payment, input, clearPayment);
        }
        const double pmt = signedAmount(input.payment, input.pmtSign);
        if (rateBlank) {
            const double pv = signedAmount(input.presentValue, input.pvSign);
            const double fv = signedAmount(input.futureValue, input.fvSign);
            // RATE answers per month, so 0.005 becomes 0.06 a year. It stays a fraction here, not
            // a percentage.
            const double annual = checkedProduct(RATE(n, pmt, pv, fv, t), 12);
            return answerOutcome(rateAnswer(annual), AnnuityField::Rate, input, clearPayment);
        }
        if (termBlank) {
            const double pv = signedAmount(input.presentValue, input.pvSign);
            const double fv = signedAmount(input.futureValue, input.fvSign);
            // NPER counts months whatever unit the user chose, because r is monthly. The unit only
            // decides how the count is worded.
            const double months = NPER(r, pmt, pv, fv, t);
            return answerOutcome(input.months ? termAnswerInMonths(months)
                                              : termAnswerInYears(months),
                                 AnnuityField::Term, input, clearPayment);
        }
        // With exactly one blank and the other three cases returned above, only the present value
        // can be missing here.
        const double fv = signedAmount(input.futureValue, input.fvSign);
        const double value = PV(r, n, pmt, fv, t) * static_cast<double>(input.pvSign);
        return answerOutcome(moneyAnswer(value), AnnuityField::PresentValue, input, clearPayment);
    } catch (const RuntimeFailure& failure) {
        return failureOutcome(failure, input, clearPayment);
    }
}

// Relies on calculate having checked that the other four fields are filled. The payment is never
// cleared on this path, as its "0" is a real input.
CalculateOutcome CalcFutureValue(const CalculateInput& input) {
    if (input.payment == "0" && input.presentValue == "0") {
        return messageOutcome(kMessagePaymentOrPresentValue);
    }
    try {
        // The fields are read in the same order as in calculate: rate, term, payment, present
        // value.
        const double r = monthlyRate(input.rate);
        const double n = termInMonths(input.term, input.months);
        const double pmt = signedAmount(input.payment, input.pmtSign);
        const double pv = signedAmount(input.presentValue, input.pvSign);
        const double value = FV(r, n, pmt, pv, input.due) * static_cast<double>(input.fvSign);
        return answerOutcome(moneyAnswer(value), AnnuityField::FutureValue, input, false);
    } catch (const RuntimeFailure& failure) {
        return failureOutcome(failure, input, false);
    }
}

std::string annuityErrorText(int number, std::string_view description, bool printToTapeVisible) {
    std::string text = "Error:" + std::to_string(number) + " ";
    text += description;
    // With no answer on display the user is told the numbers, not the program, are at fault.
    if ((number == RuntimeFailure::InvalidArgument || number == RuntimeFailure::Overflow) &&
        !printToTapeVisible) {
        text += '\r';
        text += kNotObtainable;
    }
    return text;
}

// The signs belong to the configurations' own table; anything else signs as the standard form.
SignFactors annuitySignFactors(std::int16_t configuration) {
    // Other numbers are mapped to 3 before the lookup, because annuityConfiguration throws for a
    // number outside the table.
    const AnnuityConfiguration& entry =
        annuityConfiguration(configuration == 1 || configuration == 2 ? configuration : 3);
    return {entry.pvSign, entry.pmtSign, entry.fvSign};
}

std::string_view resultTypeCaption(AnnuityField solved, std::int16_t configuration) {
    const bool loan = configuration == 1;
    const bool investment = configuration == 2;
    switch (solved) {
    case AnnuityField::Payment:
        return investment ? "Monthly Investment equals:" : "Monthly Payment equals:";
    case AnnuityField::Rate:
        return "Interest Rate equals:";
    case AnnuityField::Term:
        return loan || investment ? "Length of Time equals:" : "Term equals:";
    case AnnuityField::PresentValue:
        return loan         ? "Loan Amount equals:"
               : investment ? "Dollars Invested Today ="
                            : "Present Value equals:";
    case AnnuityField::FutureValue:
        return loan ? "Balloon Payment equals:" : "Future Value equals:";
    }
    // Reached only by a value that is none of the enumerators; the caption is then empty.
    return {};
}

std::string moneyAnswer(double value) {
    return formatNumber(shownValue(value), kMoneyPattern);
}

std::string rateAnswer(double annualRate) {
    return formatNumber(shownValue(annualRate), kRatePattern);
}

std::string termAnswerInMonths(double months) {
    // Reading the value back first drops digits beyond those shown, so the tests below for exactly
    // 1 and for a whole number agree with the text the user sees.
    const double x = shownValue(months);
    const std::string_view unit = x == 1 ? "  Month" : "  Months";
    const bool hasFraction = std::floor(x) < x;
    return formatNumber(x, hasFraction ? kFractionPattern : kWholePattern) + std::string(unit);
}

std::string termAnswerInYears(double months) {
    const double years = months / 12;
    // Rounding down keeps the months part from going negative. For 220.27 months, years is about
    // 18.356, leaving 18 years and 4.27 months.
    const double wholeYears = std::floor(years);
    // The months part is worked out in single precision, thresholds and all, as the window
    // has always shown it: 11.996 months stay 12 Months under the same year.
    const auto monthsPart = static_cast<float>((years - wholeYears) * 12);
    const float fraction = monthsPart - std::floor(monthsPart);
    const std::string_view yearUnit = wholeYears == 1 ? "  Year" : "  Years";
    // A part above 0.995 and up to 1 is singular; 0, 0.5 and 4.27 take the plural.
    const std::string_view monthUnit =
        monthsPart > 1.0F || monthsPart <= 0.995F ? "  Months" : "  Month";
    // Fractions this close to a whole number would show no decimals at two places, so they use the
    // whole pattern: 4.997 is formatted as a whole number, 4.27 with its decimals.
    const bool whole = fraction >= 0.995F || fraction <= 0.004F;
    return formatNumber(wholeYears, kWholePattern) + std::string(yearUnit) + "\r\n" +
           formatNumber(static_cast<double>(monthsPart), whole ? kWholePattern : kFractionPattern) +
           std::string(monthUnit);
}

} // namespace tallyrow
