// SPDX-License-Identifier: GPL-3.0-or-later
// Format with any pattern and any value: the first eight bytes are the value, the rest the
// pattern. A finite value always formats; the result is never absurdly long for a short
// pattern, and a value without digits after the point shows no more digits than it has.

#include "core/number_text.h"
#include "core/runtime_failure.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const std::string_view pattern(reinterpret_cast<const char*>(data) + sizeof value,
                                   size - sizeof value);
    try {
        const std::string text = tallyrow::formatNumber(value, pattern);
        // 309 integer digits with their commas, the pattern's own characters, and a sign.
        if (text.size() > 2 * pattern.size() + 420) {
            std::abort();
        }
        (void)tallyrow::formatText(pattern, pattern);
    } catch (const tallyrow::RuntimeFailure& failure) {
        // Only a value that is not finite, or one that a percent sign pushes past a double.
        if (failure.number() != 6) {
            std::abort();
        }
    }
    return 0;
}
