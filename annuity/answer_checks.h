// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the financial functions turn an answer with no finite value into a run-time failure.

#include "core/runtime_failure.h"

#include <cmath>
#include <initializer_list>

namespace tallyrow::detail {

[[noreturn]] inline void noFiniteAnswer() {
    throw RuntimeFailure(RuntimeFailure::InvalidArgument);
}

// An answer computed from finite arguments: infinite means it lies beyond a double; NaN
// can only come from a degenerate argument and means there is no answer.
inline double finiteAnswer(double value) {
    if (std::isnan(value)) {
        noFiniteAnswer();
    }
    if (std::isinf(value)) {
        throw RuntimeFailure(RuntimeFailure::Overflow);
    }
    return value;
}

inline void requireFinite(std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value)) {
            noFiniteAnswer();
        }
    }
}

} // namespace tallyrow::detail
