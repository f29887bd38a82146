// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The extended-precision arithmetic the financial functions are built on: pairs of doubles
// (about 106 bits), amounts with their binary exponent kept apart, exact products, and the
// logarithm and exponential of the growth (1+r)^n in those forms.
//
// - (1+r)^n is never formed as a power. Its logarithm L = n ln(1+r) is carried as an
//   unevaluated sum of two doubles, because an error of one unit in the last place of L is
//   an error of |L| units in (1+r)^n; with L itself nearly exact, (1+r)^n and
//   (1+r)^n - 1 = expm1(L) are as good as exp and expm1.
// - Sums that may cancel are formed with std::fma, which rounds once.
//
// Every file that includes this header is built with floating-point contraction off (see
// CMakeLists.txt): the error-free sums below depend on every operation being rounded as
// written. The small operations are defined here, inline, because they sit in the inner
// loops of the logarithm and of the RATE search.

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace tallyrow::detail {

// -------------------------------------------------------------------------------------------
// Double-double arithmetic: hi + lo with |lo| at most half a unit in the last place of hi.

struct Pair {
    double hi = 0;
    double lo = 0;
};

inline Pair twoSum(double a, double b) {
    const double sum = a + b;
    const double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// For |a| >= |b|.
inline Pair quickTwoSum(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

inline Pair twoProduct(double a, double b) {
    const double product = a * b;
    return {product, std::fma(a, b, -product)};
}

inline Pair operator+(Pair a, Pair b) {
    Pair sum = twoSum(a.hi, b.hi);
    const Pair low = twoSum(a.lo, b.lo);
    sum.lo += low.hi;
    sum = quickTwoSum(sum.hi, sum.lo);
    sum.lo += low.lo;
    return quickTwoSum(sum.hi, sum.lo);
}

inline Pair operator-(Pair a) {
    return {-a.hi, -a.lo};
}

inline Pair operator*(Pair a, Pair b) {
    Pair product = twoProduct(a.hi, b.hi);
    product.lo += a.hi * b.lo + a.lo * b.hi;
    return quickTwoSum(product.hi, product.lo);
}

inline Pair operator/(Pair a, Pair b) {
    const double q1 = a.hi / b.hi;
    Pair rest = a + -(b * Pair{q1, 0});
    const double q2 = rest.hi / b.hi;
    rest = rest + -(b * Pair{q2, 0});
    const double q3 = rest.hi / b.hi;
    return quickTwoSum(q1, q2) + Pair{q3, 0};
}

// ln 2 to about 107 bits.
constexpr Pair kLn2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
// ln 2 split so that j times the first part is exact for |j| < 2^21 (Cody and Waite).
constexpr double kLn2Head = 0x1.62e42feep-1;
constexpr double kLn2Tail = 0x1.a39ef35793c76p-33;

// ln(1 + r) for r > -1 to about 106 bits.
Pair log1pPair(double r);

// n ln(1 + r) as a pair; an n ln(1+r) beyond a double keeps its infinity.
inline Pair growthExponent(double r, double n) {
    if (r == 0) {
        return {};
    }
    const Pair l = log1pPair(r);
    const Pair exponent = Pair{n, 0} * l;
    if (!std::isfinite(exponent.hi)) {
        return {n * l.hi, 0};
    }
    return exponent;
}

// c e^L, with e^L split into 2^j e^red (|red| <= ln2/2) so that neither an intermediate
// power nor the amount overflows before the product is known.
inline double scaledExp(Pair exponent, double c) {
    if (c == 0) {
        return c; // nothing grows, however far
    }
    if (!std::isfinite(c) || std::isnan(exponent.hi)) {
        return c * std::exp(exponent.hi);
    }
    // Beyond +-1500 the product overflows or vanishes for every finite c.
    if (exponent.hi > 1500) {
        return std::copysign(std::numeric_limits<double>::infinity(), c);
    }
    if (exponent.hi < -1500) {
        return std::copysign(0.0, c);
    }
    const double j = std::nearbyint(exponent.hi / kLn2.hi);
    const double reduced = ((exponent.hi - j * kLn2Head) - j * kLn2Tail) + exponent.lo;
    int e = 0;
    const double mantissa = std::frexp(c, &e);
    return std::ldexp(mantissa * std::exp(reduced), e + static_cast<int>(j));
}

// (e^L - 1) and (1 - e^-L) for L of either size.
inline void growthDifferences(Pair L, double g, double h, double& E, double& D) {
    if (std::fabs(L.hi) < 1) {
        // expm1 keeps the digits that g - 1 cancels; the low part of L moves it along its
        // slope e^L.
        E = std::fma(std::exp(L.hi), L.lo, std::expm1(L.hi));
        D = std::fma(std::exp(-L.hi), L.lo, -std::expm1(-L.hi));
    } else {
        E = g - 1;
        D = 1 - h;
    }
}

// -------------------------------------------------------------------------------------------
// Amounts with their exponent kept apart: m 2^e. Tiny amounts grown by a huge factor, or huge
// ones discounted by a tiny one, give answers that fit in a double although the amount, the
// factor or their product on the way does not; and amounts far apart in size each keep their
// digits (a common scale would push the smaller ones below the smallest double).

struct Scaled {
    double m = 0; // 0, or 0.5 <= |m| < 1
    int e = 0;
};

inline Scaled scaled(double x) {
    Scaled s;
    s.m = std::frexp(x, &s.e);
    return s;
}

inline Scaled shifted(Scaled s, int by) {
    if (s.m != 0) {
        s.e += by;
    }
    return s;
}

inline double toDouble(Scaled s) {
    return std::ldexp(s.m, s.e);
}

inline Scaled operator*(Scaled a, double x) {
    const Scaled b = scaled(x);
    return shifted(scaled(a.m * b.m), a.e + b.e);
}

inline Scaled operator/(Scaled a, Scaled b) {
    return shifted(scaled(a.m / b.m), a.e - b.e);
}

inline Scaled operator/(Scaled a, double x) {
    return a / scaled(x);
}

// Rounded once, in the frame of the larger term; a term more than 1100 binary places below
// the other is below its last digit.
inline Scaled operator+(Scaled a, Scaled b) {
    if (a.m == 0) {
        return b;
    }
    if (b.m == 0) {
        return a;
    }
    if (a.e < b.e) {
        std::swap(a, b);
    }
    if (a.e - b.e > 1100) {
        return a;
    }
    return shifted(scaled(a.m + std::ldexp(b.m, b.e - a.e)), a.e);
}

// a e^L, with e^L split into 2^j e^red (|red| <= ln2/2).
inline Scaled grown(Scaled a, Pair exponent) {
    if (a.m == 0) {
        return a; // nothing grows, however far
    }
    // Beyond +-4000 the product overflows or vanishes for every amount and every factor the
    // functions multiply it by; the exponent is kept far enough out to say so.
    if (exponent.hi > 4000) {
        return shifted(a, 8000);
    }
    if (exponent.hi < -4000) {
        return shifted(a, -8000);
    }
    const double j = std::nearbyint(exponent.hi / kLn2.hi);
    const double reduced = ((exponent.hi - j * kLn2Head) - j * kLn2Tail) + exponent.lo;
    return shifted(scaled(a.m * std::exp(reduced)), a.e + static_cast<int>(j));
}

// a + the sum of the products b c, from the exact products, rounded once.
Scaled exactSum(std::initializer_list<std::pair<double, double>> products, double a);

} // namespace tallyrow::detail
