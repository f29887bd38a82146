// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Double arithmetic that fails as the classic run time does instead of producing an
// infinity or a NaN: an overflow is failure 6, x / 0 is failure 11, 0 / 0 is failure 6 and
// the square root of a negative number is failure 5.

#include "core/runtime_failure.h"

#include <cmath>

namespace tallyrow {

inline double checkedResult(double result) {
    if (!std::isfinite(result)) {
        throw RuntimeFailure(RuntimeFailure::Overflow);
    }
    return result;
}

inline double checkedSum(double a, double b) {
    return checkedResult(a + b);
}
inline double checkedDifference(double a, double b) {
    return checkedResult(a - b);
}
inline double checkedProduct(double a, double b) {
    return checkedResult(a * b);
}

inline double checkedQuotient(double a, double b) {
    if (b == 0.0) {
        throw RuntimeFailure(a == 0.0 ? RuntimeFailure::Overflow : RuntimeFailure::DivisionByZero);
    }
    return checkedResult(a / b);
}

inline double checkedSquareRoot(double a) {
    if (a < 0.0) {
        throw RuntimeFailure(RuntimeFailure::InvalidArgument);
    }
    return std::sqrt(a);
}

} // namespace tallyrow
