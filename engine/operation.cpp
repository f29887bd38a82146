// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/operation.h"

namespace tallyrow {

// Returns views of string literals, so a result stays valid for the whole run; a value outside the
// enumeration leaves the switch and gives an empty text.
std::string_view tapeText(Operation operation) {
    switch (operation) {
    case Operation::None:
        return "";
    case Operation::FirstOperand:
        return " ";
    case Operation::Plus:
        return "+";
    case Operation::Minus:
        return "-";
    case Operation::Times:
        return "X";
    case Operation::Divide:
        return "/";
    case Operation::SquareRoot:
        return "S";
    case Operation::Total:
        return "*";
    }
    return "";
}

} // namespace tallyrow
