// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace tallyrow::testing {

// The number of the run-time failure a call throws, or 0 when it returns.
int failureOf(const std::function<void()>& call);

} // namespace tallyrow::testing
