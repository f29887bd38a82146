// SPDX-License-Identifier: GPL-3.0-or-later
#include "annuity/rate_direct_roots.h"

#include "annuity/answer_checks.h"

#include <cmath>

namespace tallyrow::detail {

double rateWithoutPayments(double n, double v, double f) {
    // Here as 1 + x with x = -(f + v)/v, which keeps the digits of a growth near 1. (The
    // search would meet terms that underflow to an exact zero with nothing to balance.)
    if (v == 0 || f == 0) {
        noFiniteAnswer();
    }
    const double x = -(f + v) / v;
    if (!(x > -1)) {
        noFiniteAnswer();
    }
    const double r = std::expm1(std::log1p(x) / n);
    if (!(r > -1)) {
        noFiniteAnswer(); // nearer -1 than any double
    }
    return finiteAnswer(r);
}

double rateOnLine(double n, double p, double v, double f, double timing) {
    // Phi is (v + p t) r + (v + f + p) for one period, (v + p t) r + p when the present and
    // future values cancel.
    const double constant = n == 1 ? v + f + p : p;
    const double slope = v + p * timing;
    if (slope == 0) {
        noFiniteAnswer();
    }
    const double r = -constant / slope;
    if (!(r > -1)) {
        noFiniteAnswer();
    }
    return finiteAnswer(r);
}

} // namespace tallyrow::detail
