// SPDX-License-Identifier: GPL-3.0-or-later
#include "annuity/answer_checks.h"
#include "annuity/extended_arithmetic.h"
#include "annuity/financial_functions.h"
#include "annuity/rate_direct_roots.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

// RATE does not depend on the scale of the amounts: it scales them together by a power of
// two (exact) so that the largest is near 1. It writes its equation near a rate of 0 around
// its value there, so that a root near 0 keeps its digits relative to itself. Where the
// equation has a root in closed form (no payment, or a line) it takes that root
// (rate_direct_roots.cpp); otherwise it searches:
//
// The equation is solved in its payment form
//
//     Phi(r) = v beta(r) + f eps(r) + p (1 + r t) = 0,
//     beta(r) = r / (1 - (1+r)^-n),   eps(r) = r / ((1+r)^n - 1) = beta(r) - r,
//
// the annuity equation divided by ((1+r)^n - 1)/r, which is positive for every rate above -1
// when n > 0: the same roots, and Phi = (1 + r t)(p - PMT(r)). Unlike the equation itself,
// Phi neither overflows nor flattens out exponentially: for n >= 1 beta lies between
// max(r, 0) and max(r, 0) + 1/n, a hinge rounded off over rates of about 1/n, so Phi is
// close to a straight line on either side of its bend and Newton's method is nearly exact
// there. Newton's method on the equation itself crawls from 0.1 to a loan's rate by about
// (1+r)/n a step, and leaves the domain on long terms.
//
// Written Phi(r) = (v + f) beta(r) + (p t - f) r + p, it is a multiple of beta plus a line,
// and beta is convex for n > 1 and concave for n < 1 (n = 1 makes Phi a line). So
// Psi = sigma Phi, with sigma chosen by the signs of v + f and of n - 1, is convex on the
// whole domain, which settles everything a safeguard needs to know:
//
// - Psi has at most two roots above -1.
// - From a point where Psi > 0, Newton's step never passes the nearest root in the
//   direction of descent (a tangent of a convex function lies below it); the iterates close
//   in on that root from one side. If they leave the domain or pass the lowest point of Psi
//   while Psi stays positive, there is no root at all.
// - A point where Psi < 0 lies between the roots, one on each side at most. Newton's step
//   from it lands where Psi >= 0, giving a bracket, unless it leaves the domain; the roots of
//   the two straight lines that Phi approaches at the ends of the domain give brackets as
//   well, and failing those a geometric search towards -1 or infinity does.
// - With two roots the one nearer 0.1 is chosen by testing Psi at the point as far from 0.1
//   on the other side as the root found.
//
// Inside a bracket the search takes Newton's steps while they stay inside and shrink the step
// at least by half every two steps, the secant through the bracket when they do not, and
// halves the bracket when neither does (on the scale of ln(1+r) when it spans a wide range of
// growth factors). Far out on the bend, where the bend dominates the slope, Phi is an
// exponential decaying like e^-|L| balanced against a line (a long savings plan at a high
// rate: the future value's share f r/((1+r)^n - 1) against the payment); Newton's method
// crawls along such a curve one unit of L a step, so there the step is Newton's on the
// logarithms of the two sides, which are nearly straight.
//
// A root is accepted only where Psi is within the rounding noise of its own terms, or where
// a change of sign has been narrowed to neighbouring doubles. Near -1 the residual is written
// as its limit there plus terms that vanish, so that a residual shrinking towards a limit of
// zero as the rate drifts to -1 keeps its full size against the noise and is never taken for
// a root.
//
// The build keeps floating-point contraction off for this file (see CMakeLists.txt): the
// error-free sums depend on every operation being rounded as written.

namespace tallyrow {

namespace {

using namespace detail;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The power of two that brings the largest amount near 1; 0 when all are zero.
int amountScale(std::initializer_list<double> amounts) {
    double largest = 0;
    for (const double amount : amounts) {
        largest = std::max(largest, std::fabs(amount));
    }
    return largest == 0 ? 0 : -std::ilogb(largest);
}

// The payment with its timing factor, p (1 + r t), rounded once.
double timedPayment(double p, double r, int t) {
    return t != 0 ? std::fma(p, r, p) : p;
}

constexpr double kStartRate = 0.1;
constexpr int kMaxSteps = 200;
// The growth exponent n ln(1+r) below which Phi is written around its value at a rate of 0.
constexpr double kNearZeroGrowth = 0.1;

// (v + f)/n + p from the exact sum v + f + p n.
double residualAtZero(double n, double p, double v, double f) {
    return ((twoSum(v, f) + twoProduct(p, n)) / Pair{n, 0}).hi;
}

// beta(r) - 1/n for |L| = |n ln(1+r)| < 0.1, without the difference: with
// beta = (1/n)(r/ln(1+r)) (L/(1 - e^-L)), both factors are 1 plus a term of the size of r and
// of L, each written as such.
double betaBeyondOneOverN(double r, Pair logOnePlusR, double L, double n) {
    // r/ln(1+r) - 1 = (r - ln(1+r))/ln(1+r); r - l.hi is exact where the two are within a
    // factor of 2 (|r| <= 1/2), and cancels nothing where they are not.
    const double rate = r == 0 ? 0.0 : ((r - logOnePlusR.hi) - logOnePlusR.lo) / logOnePlusR.hi;
    // L/(1 - e^-L) - 1 = L/2 + L^2/12 - L^4/720 + L^6/30240 - L^8/1209600 + L^10/47900160.
    const double w = L * L;
    const double growth =
        0.5 * L +
        w * (1.0 / 12 + w * (-1.0 / 720 + w * (1.0 / 30240 + w * (-1.0 / 1209600 + w / 47900160))));
    return (rate + growth + rate * growth) / n;
}

class RateSearch {
public:
    RateSearch(double n, double p, double v, double f, int t)
        : n_(n), p_(p), v_(v), f_(f), t_(t != 0 ? 1.0 : 0.0), curvature_(v + f),
          leftSlope_(p * t_ - f), rightSlope_(v + p * t_), leftLimit_(p * (1 - t_) + f),
          sigma_((curvature_ > 0) == (n > 1) ? 1.0 : -1.0), atZero_(residualAtZero(n, p, v, f)) {}

    std::optional<double> run();
    int evaluations() const { return evaluations_; }

private:
    struct Point {
        double x;
        double psi;
        double slope;
        double noise;
        double next; // the step proposed from here
    };

    Point at(double x);
    static bool settled(const Point& point) { return std::fabs(point.psi) <= point.noise; }
    double polish(const Point& point, double lo, double hi) const;
    bool mayHoldRoot(int side) const;
    std::optional<double> descend(Point positive);
    std::optional<double> bracketed(Point positive, Point negative);
    std::optional<double> rootOnSide(int side, const Point& start);
    static double split(double lo, double hi);

    double n_, p_, v_, f_, t_;
    double curvature_;  // v + f
    double leftSlope_;  // p t - f: the slope of Phi far below 0
    double rightSlope_; // v + p t: the slope of Phi far above 0
    double leftLimit_;  // Phi at -1: p (1 - t) + f
    double sigma_;
    double atZero_; // Phi at 0: (v + f)/n + p
    int evaluations_ = 0;
};

RateSearch::Point RateSearch::at(double x) {
    ++evaluations_;
    const Pair l = x == 0 ? Pair{} : log1pPair(x);
    const Pair L = growthExponent(x, n_);
    double beta = 0;
    double eps = 0;
    double betaSlope = 0;
    double epsSlope = 0;
    const double q = x == 0 ? 1.0 : x / ((1 + x) * l.hi); // n r/(1+r) = L q
    if (std::fabs(L.hi) < 1e-6) {
        // The slope formula below cancels as L goes to 0; its expansion in L does not:
        // beta = (r/L)(1 + L/2 + L^2/12), beta' = (1 - q)/L + 1/2 + L (1 + q)/12.
        const double perPeriod = x == 0 ? 1.0 : l.hi / x; // ln(1+r)/r
        const double rOverL = 1 / (n_ * perPeriod);
        beta = rOverL * (1 + L.hi / 2 + L.hi * L.hi / 12);
        eps = beta - x;
        // 1 - q = r/2 (1 - 5r/6) + O(r^3) for small r, where 1 - q itself cancels.
        const double oneMinusQOverL =
            std::fabs(x) < 1e-4 ? (1 - 5 * x / 6) / (2 * n_ * perPeriod) : (1 - q) / L.hi;
        betaSlope = oneMinusQOverL + 0.5 + L.hi * (1 + q) / 12;
        epsSlope = betaSlope - 1;
    } else {
        double E = 0;
        double D = 0;
        growthDifferences(L, scaledExp(L, 1.0), scaledExp(-L, 1.0), E, D);
        beta = x / D;
        eps = x / E;
        // (1+r)^-n / D^2 = (1+r)^n / E^2 = 1/(E D), which vanishes where either overflows.
        const double s = 1 / (E * D);
        const double Ls = s == 0 ? 0.0 : L.hi * s;
        betaSlope = 1 / D - Ls * q;
        epsSlope = 1 / E - Ls * q;
    }
    double value = 0;
    double size = 0;
    const bool nearZero = std::fabs(L.hi) < kNearZeroGrowth && x >= -0.5;
    if (nearZero) {
        // Near a rate of 0 the terms of Phi cancel down to the size of the rate, and their
        // rounding would leave a root near 0 with only its absolute error small. Written as
        // its value at 0 (summed exactly once) plus terms that are themselves of the size of
        // the rate, Phi keeps its digits relative to the rate:
        // Phi = Phi(0) + (v + f)(beta - 1/n) + (p t - f) r.
        const double bend = curvature_ * betaBeyondOneOverN(x, l, L.hi, n_);
        const double line = leftSlope_ * x;
        value = atZero_ + bend + line;
        size = std::fabs(atZero_) + std::fabs(bend) + std::fabs(line);
    } else if (x < -0.5) {
        const double line = leftSlope_ * (1 + x);
        const double curve = curvature_ * beta;
        value = std::fma(curvature_, beta, std::fma(leftSlope_, 1 + x, leftLimit_));
        size = std::fabs(leftLimit_) + std::fabs(line) + std::fabs(curve);
    } else {
        const double pk = timedPayment(p_, x, t_ != 0 ? 1 : 0);
        value = std::fma(v_, beta, std::fma(f_, eps, pk));
        size = std::fabs(v_ * beta) + std::fabs(f_ * eps) + std::fabs(pk);
    }
    const double slope = v_ * betaSlope + f_ * epsSlope + p_ * t_;
    // Phi = bend + line: above 0 the bend is (v + f) eps and the line (v + p t) r + p, below 0
    // the bend is (v + f) beta and the line (p t - f) r + p.
    const bool above = x >= 0;
    const double bend = curvature_ * (above ? eps : beta);
    const double bendSlope = curvature_ * (above ? epsSlope : betaSlope);
    const double lineSlope = above ? rightSlope_ : leftSlope_;
    const double line = std::fma(lineSlope, x, p_);
    double next = slope != 0 ? x - value / slope : kNaN;
    // The step along the logarithm follows the hinge; near 0 Phi is nearly a line, and the
    // hinge's parts, which cancel there, would lead the step away from the root.
    if (!nearZero && std::fabs(bendSlope) > std::fabs(lineSlope) &&
        ((bend > 0 && line < 0) || (bend < 0 && line > 0))) {
        const double logStep = std::log(bend / -line) / (bendSlope / bend - lineSlope / line);
        if (std::isfinite(logStep)) {
            next = x - logStep;
        }
    }
    return {x, sigma_ * value, sigma_ * slope, 8 * kEpsilon * size, next};
}

// One last Newton step from a point that is a root to within its noise moves it to where
// the computed residual, whose error is smaller than the noise bound, says the root is.
double RateSearch::polish(const Point& point, double lo, double hi) const {
    if (point.slope == 0) {
        return point.x;
    }
    const double step = point.psi / point.slope;
    const double x = point.x - step;
    if (std::isfinite(x) && x > lo && x < hi && std::fabs(step) <= 1e-8 * std::fabs(point.x)) {
        return x;
    }
    return point.x;
}

// Whether the limit of Psi at that end of the domain (-1 for side -1, infinity for +1) is
// positive, which a root between the start and that end needs.
bool RateSearch::mayHoldRoot(int side) const {
    if (side < 0) {
        return sigma_ * leftLimit_ > 0;
    }
    // Far above 0 Phi follows (v + p t) r; when that slope is lost in rounding the search
    // decides.
    if (std::fabs(rightSlope_) > 4 * kEpsilon * (std::fabs(v_) + std::fabs(p_))) {
        return sigma_ * rightSlope_ > 0;
    }
    return true;
}

// Halves a bracket, on the scale of ln(1+r) when its growth factors differ by more than 4.
double RateSearch::split(double lo, double hi) {
    if ((1 + hi) > 4 * (1 + lo)) {
        return std::expm1(0.5 * (std::log1p(lo) + std::log1p(hi)));
    }
    return lo + 0.5 * (hi - lo);
}

std::optional<double> RateSearch::descend(Point positive) {
    for (int step = 0; step < kMaxSteps; ++step) {
        if (settled(positive)) {
            return polish(positive, -1, kInfinity);
        }
        if (positive.slope == 0) {
            return std::nullopt; // the lowest point of Psi, above zero
        }
        const double direction = positive.slope > 0 ? -kInfinity : kInfinity;
        double x = positive.x - positive.psi / positive.slope;
        if (std::fabs(x - positive.x) <= 4 * kEpsilon * std::fabs(x)) {
            // A step below the resolution of the rate: a root, if this is one, lies next to
            // it, and only a sign change there shows it (a residual shrinking towards a limit
            // of zero at -1 has none).
            x = std::nextafter(x == positive.x ? positive.x : x, direction);
        }
        if (!(x > -1) || !std::isfinite(x)) {
            return std::nullopt; // the tangent leaves the domain before meeting zero
        }
        const Point next = at(x);
        if (settled(next)) {
            return polish(next, -1, kInfinity);
        }
        if (next.psi < 0) {
            return bracketed(positive, next);
        }
        if ((next.slope > 0) != (positive.slope > 0) || next.slope == 0) {
            return std::nullopt; // passed the lowest point of Psi without meeting zero
        }
        positive = next;
    }
    return std::nullopt;
}

std::optional<double> RateSearch::bracketed(Point positive, Point negative) {
    // From the positive side Newton's steps stay inside the bracket for a convex Psi.
    Point current = positive;
    double lastStep = kInfinity;
    double stepBefore = kInfinity;
    for (int step = 0; step < kMaxSteps; ++step) {
        const double lo = std::min(positive.x, negative.x);
        const double hi = std::max(positive.x, negative.x);
        if (settled(current)) {
            return polish(current, lo, hi);
        }
        if (std::nextafter(lo, hi) >= hi) {
            // Neighbouring doubles: the root is between them.
            return std::fabs(positive.psi) < std::fabs(negative.psi) ? positive.x : negative.x;
        }
        const auto inside = [&](double y) { return y > lo && y < hi; };
        const auto shrinks = [&](double y) {
            return inside(y) && std::fabs(y - current.x) <= 0.5 * stepBefore;
        };
        double x = current.next;
        if (!shrinks(x)) {
            const bool nearLo = std::fabs(x - lo) <= 8 * kEpsilon * std::fabs(lo);
            const bool nearHi = std::fabs(x - hi) <= 8 * kEpsilon * std::fabs(hi);
            if (nearLo || nearHi) {
                // A step onto an end of the bracket says the root is next to that end.
                x = nearLo ? std::nextafter(lo, hi) : std::nextafter(hi, lo);
            } else {
                x = positive.x -
                    positive.psi * (negative.x - positive.x) / (negative.psi - positive.psi);
                if (!shrinks(x)) {
                    x = split(lo, hi);
                }
            }
        }
        if (x == current.x) {
            // A step below the resolution of the rate: try the next double towards the other
            // sign.
            x = std::nextafter(current.x, current.psi > 0 ? negative.x : positive.x);
        }
        if (!inside(x)) {
            x = split(lo, hi);
        }
        stepBefore = lastStep;
        lastStep = std::fabs(x - current.x);
        const Point next = at(x);
        if (settled(next)) {
            return polish(next, lo, hi);
        }
        if (next.psi > 0) {
            positive = next;
        } else {
            negative = next;
        }
        current = next;
    }
    return std::nullopt;
}

// The root between the start (where Psi < 0) and the end of the domain on that side.
std::optional<double> RateSearch::rootOnSide(int side, const Point& start) {
    if (!mayHoldRoot(side)) {
        return std::nullopt;
    }
    const auto onSide = [&](double x) {
        return std::isfinite(x) && x > -1 && (side > 0 ? x > start.x : x < start.x);
    };
    // Points where Psi >= 0 for a convex Psi: Newton's step from the start, and (for n > 1,
    // where Phi - sigma |v + f| beta is the line) the root of the line Phi approaches at
    // that end. The nearer one is closer to the root.
    std::optional<double> candidate;
    const double newton = start.slope != 0 ? start.x - start.psi / start.slope : kNaN;
    if (onSide(newton)) {
        candidate = newton;
    }
    if (n_ > 1) {
        const double slope = side < 0 ? leftSlope_ : rightSlope_;
        const double lineRoot = slope != 0 ? -p_ / slope : kNaN;
        if (onSide(lineRoot) &&
            (!candidate || std::fabs(lineRoot - start.x) < std::fabs(*candidate - start.x))) {
            candidate = lineRoot;
        }
    }
    Point negative = start;
    if (candidate) {
        const Point point = at(*candidate);
        if (settled(point)) {
            return polish(point, -1, kInfinity);
        }
        if (point.psi > 0) {
            return bracketed(point, negative);
        }
        negative = point;
    }
    // Towards the end: 1 + r multiplied or divided by 2^4, 2^8, 2^16, ..., reaching the
    // last double within ten steps, the last one tried on the way.
    bool lastTried = false;
    for (int exponent = 4; exponent <= 2048 && !lastTried; exponent *= 2) {
        double x = std::ldexp(1 + negative.x, side * exponent) - 1;
        if (side < 0 && !(x > -1)) {
            x = std::nextafter(-1.0, 0.0);
            lastTried = true;
        } else if (side > 0 && !std::isfinite(x)) {
            x = std::numeric_limits<double>::max();
            lastTried = true;
        }
        if (x == negative.x) {
            break;
        }
        const Point point = at(x);
        if (settled(point)) {
            return polish(point, -1, kInfinity);
        }
        if (point.psi > 0) {
            return bracketed(point, negative);
        }
        negative = point;
    }
    return std::nullopt;
}

std::optional<double> RateSearch::run() {
    const Point start = at(kStartRate);
    if (settled(start)) {
        return kStartRate;
    }
    if (start.psi > 0) {
        return descend(start);
    }
    // Psi < 0 at the start: at most one root on each side of it. Newton's step points to the
    // side where Psi rises.
    const int first = start.slope < 0 ? -1 : 1;
    const std::optional<double> found = rootOnSide(first, start);
    if (!found) {
        return rootOnSide(-first, start);
    }
    if (!mayHoldRoot(-first)) {
        return found;
    }
    // A root on the other side is nearer 0.1 only if Psi is back above zero at the same
    // distance there.
    const double mirror = kStartRate - first * std::fabs(*found - kStartRate);
    if (!(mirror > -1)) {
        // Every rate above -1 on that side is nearer than the root found.
        const std::optional<double> other = rootOnSide(-first, start);
        return other ? other : found;
    }
    const Point point = at(mirror);
    if (settled(point)) {
        return polish(point, -1, kInfinity);
    }
    if (point.psi < 0) {
        return found;
    }
    const std::optional<double> other = bracketed(point, start);
    return other ? other : found;
}

} // namespace

RateSolution solveRate(double n, double p, double v, double f, int t) {
    requireFinite({n, p, v, f});
    if (n == 0) {
        noFiniteAnswer(); // v + f = 0 holds for every rate or for none
    }
    if (n < 0) {
        // n periods before today: the same equation over -n periods with the present and
        // future values exchanged and the payments reversed.
        n = -n;
        p = -p;
        std::swap(v, f);
    }
    const int scale = amountScale({p, v, f});
    if (p == 0 && v == 0 && f == 0) {
        noFiniteAnswer(); // every rate solves 0 = 0
    }
    p = std::ldexp(p, scale);
    v = std::ldexp(v, scale);
    f = std::ldexp(f, scale);
    const double timing = t != 0 ? 1.0 : 0.0;
    if (p == 0) {
        return {rateWithoutPayments(n, v, f), 0};
    }
    if (v == 0 && f == 0) {
        noFiniteAnswer(); // payments alone grow to nothing but themselves
    }
    if (n == 1 || v + f == 0) {
        return {rateOnLine(n, p, v, f, timing), 0};
    }
    RateSearch search(n, p, v, f, t);
    const std::optional<double> r = search.run();
    if (!r || !(*r > -1)) {
        noFiniteAnswer();
    }
    return {finiteAnswer(*r), search.evaluations()};
}

double RATE(double n, double p, double v, double f, int t) {
    return solveRate(n, p, v, f, t).rate;
}

} // namespace tallyrow
