// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/failure_of.h"

#include "core/runtime_failure.h"

namespace tallyrow::testing {

int failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const RuntimeFailure& failure) {
        return failure.number();
    }
    return 0;
}

} // namespace tallyrow::testing
