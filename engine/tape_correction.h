// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A change to one posted line of the tape: the session is replayed with it, so every later
// line, subtotal and total comes out as if the line had been keyed so in the first place.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tallyrow {

enum class CorrectionKind {
    Amount, // the posting's amount becomes AMOUNT
    Key,    // the posting's key becomes KEY
    Delete, // the posting is taken out
    Insert, // AMOUNT posted with KEY comes before the posting
};

struct TapeCorrection {
    CorrectionKind kind = CorrectionKind::Amount;
    // The journal record of the posting, as the tape's lines name it.
    std::size_t record = 0;
    std::string amount;
    std::string key;
};

// The keys a posting can be corrected to, by their journal names.
inline constexpr std::array<std::string_view, 9> kPostingKeys = {
    "plus", "minus", "times", "divide", "equals", "total", "percent", "sqrt", "memplus"};

// Told how far a replay has come: DONE of ALL the session's records replayed. A replay calls
// it a hundred times at most, the last time with DONE equal to ALL.
using ReplayProgress = std::function<void(std::size_t done, std::size_t all)>;

bool isPostingKey(std::string_view key);

// Why AMOUNT cannot be posted, checked as a pasted entry is; empty when it can.
std::string_view amountProblem(std::string_view amount);

inline constexpr std::string_view kBadAmountMessage = "The amount is not a valid number.";

} // namespace tallyrow
