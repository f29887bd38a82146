// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Correct Line dialog asks and answers: the posted line's amount and key, and what
// the user wants done with it.

#include <string>

namespace tallyrow {

enum class LineCorrectionChoice {
    Change, // the line's amount and key become the ones given
    Delete, // the line is taken out
    Insert, // the amount and key given are posted before the line
};

struct LineCorrection {
    LineCorrectionChoice choice = LineCorrectionChoice::Change;
    std::string amount;
    // A posting key by its journal name (kPostingKeys).
    std::string key;
};

} // namespace tallyrow
