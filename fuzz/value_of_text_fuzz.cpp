// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the text of a number: a value, failure 13 or failure 6, never anything else.
// A value that is read back from its own default text must be the same value.

#include "core/number_text.h"
#include "core/runtime_failure.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const double value = tallyrow::valueOfText(text);
        if (!std::isfinite(value)) {
            std::abort();
        }
        // The default text keeps 15 digits, so reading it back lands within them.
        const double again = tallyrow::valueOfText(tallyrow::defaultText(value));
        if (value != 0 && std::fabs(again - value) > std::fabs(value) * 1e-14) {
            std::abort();
        }
    } catch (const tallyrow::RuntimeFailure& failure) {
        if (failure.number() != 13 && failure.number() != 6) {
            std::abort();
        }
    }
    return 0;
}
