// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys.h"

namespace tallyrow {

// Turns a typed character into a key code by value alone, without reporting Shift, so both
// characters of a punctuation key give one code.
int keyCodeForChar(char c) {
    if (c >= '0' && c <= '9') {
        return c;
    }
    if (c >= 'a' && c <= 'z') {
        // 'a' (97) becomes 65, the same code as 'A'.
        return c - 'a' + 'A';
    }
    if (c >= 'A' && c <= 'Z') {
        return c;
    }
    switch (c) {
    case '\b':
        return KeyCode::Backspace;
    case '\t':
        return KeyCode::Tab;
    case '\r':
    case '\n':
        return KeyCode::Enter;
    case '\x1b':
        return KeyCode::Escape;
    case ' ':
        return KeyCode::Space;
    case '+':
    case '=':
        return KeyCode::OemPlus;
    case '-':
    case '_':
        return KeyCode::OemMinus;
    // The raw character code 46 would read as Delete.
    case '.':
    case '>':
        return KeyCode::OemPeriod;
    case ',':
    case '<':
        return KeyCode::OemComma;
    case '/':
    case '?':
        return KeyCode::OemSlash;
    case '*':
        return KeyCode::Multiply;
    default:
        // Passing other characters through would mimic navigation keys: '%' is 37, the code of
        // Left.
        return KeyCode::Unknown;
    }
}

} // namespace tallyrow
