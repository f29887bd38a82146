// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The financial calculator's three configurations: the same annuity in the words of a
// loan, an investment, or the general signed form.

#include <cstdint>
#include <string_view>

namespace tallyrow {

struct AnnuityConfiguration {
    std::int16_t number; // 1 Loan, 2 Investment, 3 Standard
    std::string_view title;
    std::string_view termLabel;         // Label2
    std::string_view paymentLabel;      // Label4
    std::string_view presentValueLabel; // Label5
    std::string_view futureValueLabel;  // Label6
    bool showsLoanHint;                 // Label8
    // The user types unsigned amounts; these turn them into money paid out (negative) or
    // received (positive).
    float pvSign;
    float pmtSign;
    float fvSign;
    std::string_view noteTitle;
    std::string_view noteKey;
    std::string_view note;
};

// The configuration with the given number (1, 2 or 3).
const AnnuityConfiguration& annuityConfiguration(std::int16_t number);

// The configuration entered after `current`: Loan, Investment, Standard, Loan. A window
// that has none yet (0) enters the one the menu asked for, and Investment for anything the
// menu never asks.
std::int16_t nextConfiguration(std::int16_t current, std::int16_t asked);

inline constexpr std::string_view kAnnuityTitleBeforeConfiguration = "Financial Calc (Annuities)";

// The rate's label (Label3) and the result's caption before an answer (lblResultType), the
// same in every configuration. Print to Tape prints these and the table's labels in English
// whatever language the window shows them in: the tape never changes with the language.
inline constexpr std::string_view kRateLabel = "Annual Interest &Rate:";
inline constexpr std::string_view kNoResultCaption = "Answer:";

} // namespace tallyrow
