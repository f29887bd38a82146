// SPDX-License-Identifier: GPL-3.0-or-later
#include "annuity/answer_checks.h"
#include "annuity/extended_arithmetic.h"
#include "annuity/financial_functions.h"

#include <cmath>
#include <initializer_list>

// The closed forms: PMT, FV, PV and NPER. How they stay accurate:
//
// - With L = n ln(1+r) carried as a pair (extended_arithmetic.h), ((1+r)^n - 1)/r is
//   expm1(L)/r, which keeps every digit at rates far below the last digit of 1 + r (1e-12 a
//   period), where the difference (1+r)^n - 1 would keep none.
// - Where L > 0 the equation is divided through by (1+r)^n and worked with
//   (1 - (1+r)^-n)/r, which cannot overflow; where L < 0 it is used as it stands. So a
//   growth factor beyond a double never reaches a result that is itself finite.
// - PMT, PV, FV and NPER carry each amount with its binary exponent apart (Scaled), so
//   that neither an enormous amount, a tiny one grown by a huge factor, nor one far smaller
//   than the others overflows or vanishes on the way to an answer that fits.
// - NPER sums each end of its ratio from exact products, so that a balance next to the
//   payment over the rate keeps the digits of the difference.
//
// The build keeps floating-point contraction off for this file (see CMakeLists.txt): the
// error-free sums depend on every operation being rounded as written.

namespace tallyrow {

namespace {

using namespace detail;

// A rate of -100 % a period or below leaves nothing to grow or discount: (1+r)^n is zero
// or has no real value for a fractional n.
void requireRate(double r) {
    if (!(r > -1)) {
        noFiniteAnswer();
    }
}

// The growth of one unit over n periods at the rate r, in the forms the functions need.
struct Growth {
    Pair exponent;     // L = n ln(1+r)
    bool flat = false; // L below every digit: (1+r)^n is 1
    double g = 1;      // (1+r)^n, may be infinite
    double h = 1;      // (1+r)^-n, may be infinite
    double E = 0;      // (1+r)^n - 1
    double D = 0;      // 1 - (1+r)^-n
    double A = 0;      // ((1+r)^n - 1)/r: what payments at the end grow to, finite when L <= 0
    double B = 0;      // (1 - (1+r)^-n)/r: what they are worth today, finite when L >= 0
};

Growth growthOf(double r, double n) {
    Growth q;
    q.exponent = growthExponent(r, n);
    const Pair& L = q.exponent;
    if (std::fabs(L.hi) < 1e-290) {
        // ((1+r)^n - 1)/r = n ln(1+r)/r (1 + L/2 + ...), and L/2 is below every digit.
        q.flat = true;
        const double perPeriod = r == 0 ? 1.0 : log1pPair(r).hi / r;
        q.A = q.B = n * perPeriod;
        q.E = q.D = L.hi;
        return q;
    }
    q.g = scaledExp(L, 1.0);
    q.h = scaledExp(-L, 1.0);
    growthDifferences(L, q.g, q.h, q.E, q.D);
    q.A = q.E / r;
    q.B = q.D / r;
    return q;
}

// The payment with its timing factor, p (1 + r t), rounded once.
Scaled timedPayment(Scaled p, double r, int t) {
    return t != 0 ? shifted(scaled(std::fma(p.m, r, p.m)), p.e) : p;
}

// Whether each value is 0 or lies between 2^-200 and 2^200: then the products of two, their
// sums and the ratio of two such sums are normal doubles.
bool ordinarySizes(std::initializer_list<double> values) {
    for (const double x : values) {
        if (x != 0 && !(std::fabs(x) < 0x1p200 && std::fabs(x) > 0x1p-200)) {
            return false;
        }
    }
    return true;
}

// (1+r)^n would have to be zero, infinite or negative: no term reaches the balance.
void requireGrowth(double num, double den) {
    if (num == 0 || den == 0 || (num < 0) != (den < 0)) {
        noFiniteAnswer();
    }
}

// ln((1+r)^n) from (1+r)^n = num/den, num = p (1 + r t) - f r and den = p (1 + r t) + v r,
// as log1p(x) with x = num/den - 1 = -r (f + v)/den where the ratio is near 1: written
// without the difference, which cancels at small rates.
double logOfGrowth(double r, double p, double v, double f, int t) {
    const double pt = t != 0 ? p : 0.0;
    if (ordinarySizes({r, p, v, f})) {
        const double num = (Pair{p, 0} + twoProduct(pt, r) + twoProduct(-f, r)).hi;
        const double den = (Pair{p, 0} + twoProduct(pt, r) + twoProduct(v, r)).hi;
        requireGrowth(num, den);
        const double x = -r * (f + v) / den;
        return std::fabs(x) < 0.5 ? std::log1p(x) : std::log(num / den);
    }
    const Scaled num = exactSum({{pt, r}, {-f, r}}, p);
    const Scaled den = exactSum({{pt, r}, {v, r}}, p);
    requireGrowth(num.m, den.m);
    const double x = -toDouble((scaled(f) + scaled(v)) * r / den);
    if (std::fabs(x) < 0.5) {
        return std::log1p(x);
    }
    const Scaled ratio = num / den;
    return std::log(std::fabs(ratio.m)) + ratio.e * kLn2.hi;
}

} // namespace

double PMT(double r, double n, double v, double f, int t) {
    requireFinite({r, n, v, f});
    requireRate(r);
    if (n == 0) {
        noFiniteAnswer(); // no period to pay in
    }
    const Growth q = growthOf(r, n);
    const double timing = t != 0 ? 1 + r : 1;
    Scaled p;
    if (q.flat || q.exponent.hi < 0) {
        p = (grown(scaled(v), q.exponent) + scaled(f)) / (timing * q.A);
    } else {
        // Divided through by (1+r)^n: tends to -v r/(1 + r t) as the term grows.
        p = (grown(scaled(f), -q.exponent) + scaled(v)) / (timing * q.B);
    }
    return finiteAnswer(-toDouble(p));
}

double FV(double r, double n, double p, double v, int t) {
    requireFinite({r, n, p, v});
    requireRate(r);
    const Growth q = growthOf(r, n);
    const Scaled pk = timedPayment(scaled(p), r, t);
    Scaled f;
    if (q.flat) {
        f = pk * q.A + scaled(v);
    } else if (q.exponent.hi < 0) {
        f = grown(scaled(v), q.exponent) + pk * q.A;
    } else {
        // The value today grown by (1+r)^n, so that only a future value beyond a double
        // overflows.
        f = grown(pk * q.B + scaled(v), q.exponent);
    }
    return finiteAnswer(-toDouble(f));
}

double PV(double r, double n, double p, double f, int t) {
    requireFinite({r, n, p, f});
    requireRate(r);
    const Growth q = growthOf(r, n);
    const Scaled pk = timedPayment(scaled(p), r, t);
    Scaled v;
    if (q.flat) {
        v = pk * q.A + scaled(f);
    } else if (q.exponent.hi > 0) {
        v = grown(scaled(f), -q.exponent) + pk * q.B;
    } else {
        // The value at the end discounted by (1+r)^-n, which may exceed a double.
        v = grown(pk * q.A + scaled(f), -q.exponent);
    }
    return finiteAnswer(-toDouble(v));
}

double NPER(double r, double p, double v, double f, int t) {
    requireFinite({r, p, v, f});
    requireRate(r);
    if (r == 0) {
        if (p == 0) {
            noFiniteAnswer(); // nothing is paid and nothing grows
        }
        return finiteAnswer(-toDouble((scaled(v) + scaled(f)) / p));
    }
    return finiteAnswer(logOfGrowth(r, p, v, f, t) / log1pPair(r).hi);
}

} // namespace tallyrow
