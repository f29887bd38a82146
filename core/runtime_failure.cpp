// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/runtime_failure.h"

namespace tallyrow {

// Fixes the message when the exception is built, so what() and description() both give the text
// that describe() picks for the number.
RuntimeFailure::RuntimeFailure(Number number)
    : std::runtime_error(describe(number)), number_(number) {}

std::string RuntimeFailure::describe(Number number) {
    switch (number) {
    case InvalidArgument:
        return "Invalid procedure call or argument";
    case Overflow:
        return "Overflow";
    case DivisionByZero:
        return "Division by zero";
    case TypeMismatch:
        return "Type mismatch";
    }
    // Reached only by a value outside the enumerators.
    return "Application-defined or object-defined error";
}

} // namespace tallyrow
