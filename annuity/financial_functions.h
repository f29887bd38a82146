// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The time-value-of-money functions of an annuity. With r the rate per period, n the number
// of periods, p the payment per period, v the present value, f the future value and t the
// timing (0: payments at the end of each period; any other value: at the beginning), all
// five satisfy
//
//     v (1+r)^n + p (1 + r t) ((1+r)^n - 1) / r + f = 0      (v + p n + f = 0 when r = 0)
//
// with money paid out negative and money received positive. Each returns the quantity it
// solves for, as close to the exact answer for the given doubles as their rounding allows.
//
// Failures are RuntimeFailure 5 (InvalidArgument) when the quantity has no finite value for
// the arguments (an argument that is not finite, a rate of -1 or below, a payment over zero
// periods, a term the payments can never reach, an equation with no rate) and 6 (Overflow)
// when the answer exists but lies beyond the range of a double.

namespace tallyrow {

// The payment: -(v (1+r)^n + f) r / ((1 + r t) ((1+r)^n - 1)).
double PMT(double r, double n, double v, double f, int t);

// The future value: -(v (1+r)^n + p (1 + r t) ((1+r)^n - 1) / r).
double FV(double r, double n, double p, double v, int t);

// The present value: -(f + p (1 + r t) ((1+r)^n - 1) / r) / (1+r)^n.
double PV(double r, double n, double p, double f, int t);

// The number of periods, not rounded; negative when the equation is met before time 0.
double NPER(double r, double p, double v, double f, int t);

// The rate per period that satisfies the equation, searched from 0.1 per period; of two
// rates the one nearer 0.1.
double RATE(double n, double p, double v, double f, int t);

struct RateSolution {
    double rate;
    // Evaluations of the equation (each with its slope) that the search needed.
    int iterations;
};

// RATE with the work it took, for measuring the search.
RateSolution solveRate(double n, double p, double v, double f, int t);

} // namespace tallyrow
