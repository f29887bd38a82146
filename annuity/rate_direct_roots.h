// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rates RATE finds without a search, where its equation has a root in closed form. Both
// take the amounts already scaled so that the largest is near 1, and fail as RATE does when
// there is no rate.

namespace tallyrow::detail {

// No payment: v (1+r)^n + f = 0, one growth factor -f/v when it is positive. n > 0.
double rateWithoutPayments(double n, double v, double f);

// One period, or present and future values that cancel: the payment form of the equation is
// a line in r. timing is 1 for payments at the beginning of each period, else 0.
double rateOnLine(double n, double p, double v, double f, double timing);

} // namespace tallyrow::detail
