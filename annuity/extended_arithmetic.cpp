// SPDX-License-Identifier: GPL-3.0-or-later
#include "annuity/extended_arithmetic.h"

#include <algorithm>
#include <limits>

namespace tallyrow::detail {

namespace {

constexpr double kSqrtHalf = 0.70710678118654752440;

} // namespace

// ln(1 + r) for r > -1 to about 106 bits.
Pair log1pPair(double r) {
    if (std::fabs(r) < 1e-20) {
        // r - r^2/2; the next term is below the last bit of the pair.
        return {r, -0.5 * r * r};
    }
    // 1 + r = m 2^k with m in [sqrt(1/2), sqrt(2)), both parts exact.
    const Pair u = twoSum(1.0, r);
    int k = 0;
    static_cast<void>(std::frexp(u.hi, &k));
    if (std::ldexp(u.hi, -k) < kSqrtHalf) {
        --k;
    }
    const Pair m = {std::ldexp(u.hi, -k), std::ldexp(u.lo, -k)};
    // ln m = 2 atanh z with z = (m - 1)/(m + 1), |z| <= 0.1716; m.hi - 1 is exact.
    const Pair z = (Pair{m.hi - 1.0, 0} + Pair{m.lo, 0}) / (twoSum(m.hi, 1.0) + Pair{m.lo, 0});
    const Pair w = z * z;
    // atanh z / z = sum of w^j / (2j + 1); enough terms for 2^-110.
    const int terms =
        w.hi < 1e-300 ? 0 : static_cast<int>(std::ceil(-76.3 / std::log(w.hi))); // <= 22
    Pair series = Pair{1, 0} / Pair{2.0 * terms + 1, 0};
    for (int j = terms - 1; j >= 0; --j) {
        series = series * w + Pair{1, 0} / Pair{2.0 * j + 1, 0};
    }
    return Pair{static_cast<double>(k), 0} * kLn2 + Pair{2, 0} * z * series;
}

// a + the sum of the products b c, from the exact products, rounded once: the ends of the
// ratio NPER takes cancel where the balance nearly equals the payment over the rate, and
// products rounded apart could leave a difference of exactly 0.
Scaled exactSum(std::initializer_list<std::pair<double, double>> products, double a) {
    int top = a == 0 ? std::numeric_limits<int>::min() : std::ilogb(a);
    for (const auto& [b, c] : products) {
        if (b != 0 && c != 0) {
            top = std::max(top, std::ilogb(b) + std::ilogb(c));
        }
    }
    if (top == std::numeric_limits<int>::min()) {
        return {};
    }
    Pair sum = {std::ldexp(a, -top), 0};
    for (const auto& [b, c] : products) {
        if (b == 0 || c == 0) {
            continue;
        }
        const int eb = std::ilogb(b);
        const int ec = std::ilogb(c);
        const Pair product = twoProduct(std::ldexp(b, -eb), std::ldexp(c, -ec));
        const int shift = eb + ec - top;
        sum = sum + Pair{std::ldexp(product.hi, shift), std::ldexp(product.lo, shift)};
    }
    return shifted(scaled(sum.hi), top);
}

} // namespace tallyrow::detail
