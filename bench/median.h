// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The middle of a set of timings: unmoved by the few runs a busy machine slows down.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tallyrow::bench {

inline double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace tallyrow::bench
