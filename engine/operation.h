// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The operators the keys give the engine and the marks the tape prints after an amount.
// They share one alphabet: the operator pending when the next amount comes is the mark
// printed beside it.

#include <string_view>

namespace tallyrow {

enum class Operation {
    None,         // no operator yet, or none pending
    FirstOperand, // the first amount of a calculator-mode calculation
    Plus,
    Minus,
    Times,
    Divide,
    SquareRoot,
    Total,
};

// The text the tape prints for OPERATION: "+", "-", "X", "/", "S", "*", a space for the
// first operand and nothing for none.
std::string_view tapeText(Operation operation);

} // namespace tallyrow
