// SPDX-License-Identifier: GPL-3.0-or-later
#include "annuity/configurations.h"

#include <array>

namespace tallyrow {

namespace {

// Holds the labels, sign factors and notes of the three configurations, and works out which one a
// window enters next. Rows are found by position, so the row numbered n has to stay at index n -
// 1. Lookups return a reference into this constant table, so nothing is copied.
const std::array<AnnuityConfiguration, 3> kConfigurations = {{
    {1, "Loan Annuities", "Length of &Time:", "Monthly P&ayment:", "&Loan Amount:",
     "&Balloon Payment:", true, 1.0F, -1.0F, -1.0F, "Loan Annuity Information", "MsgLoan",
     "Note: The Monthly Payment amount and the Balloon Payment amount (if any) are set to be "
     "negatively signed in the background.\r\rDo you wish to see this message again?"},
    {2, "Investment Annuities", "Length of &Time:", "Monthly &Investment:",
     "&Dollars Invested Today:", "&Future Value:", false, -1.0F, -1.0F, 1.0F,
     "Investment Annuity Information", "MsgInv",
     "Note: The Monthly Investment amount and the Dollars Invested Today are set to be "
     "negatively signed in the background.\r\rDo you wish to see this message again?"},
    {3, "Standard Annuity Calc", "&Term:", "Monthly P&ayment:", "&Present Value:", "&Future Value:",
     false, 1.0F, 1.0F, 1.0F, "Standard Annuity Information", "MsgStandard",
     "Note: \rEach cash OUTFLOW amount needs to be entered as a negative number.  Examples "
     "include: payments, monthly deposits, monthly investments, or initial cash outlays. "
     "\r\rEach cash INFLOW amount needs to entered as a positive number. Examples include:  "
     "loan amounts, dividend checks, and future available account balances.\r\rDo you wish "
     "to see this message again?"},
}};

} // namespace

const AnnuityConfiguration& annuityConfiguration(std::int16_t number) {
    // The bounds check covers both ends: 4 gives index 3, and 0 gives -1, which the cast turns
    // into a huge index. Both throw std::out_of_range.
    return kConfigurations.at(static_cast<std::size_t>(number - 1));
}

std::int16_t nextConfiguration(std::int16_t current, std::int16_t asked) {
    // The value of asked matters only here. Asking for 3 sets current to 2, and the step below
    // then returns 3.
    if (current == 0) {
        // Stand on the configuration before the one asked for, so that moving on enters it.
        current = asked == 1 ? 3 : asked == 2 ? 1 : asked == 3 ? 2 : 1;
    }
    return current == 1 ? 2 : current == 2 ? 3 : 1;
}

} // namespace tallyrow
