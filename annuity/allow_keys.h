// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The key filter of the financial calculator's fields (module modAllowKeys) and the digit
// grouping its money fields apply after every key.

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyrow {

// Whether a typed character may reach a field holding `text`: Enter, Backspace, the
// clipboard and undo keys, digits, commas, one minus sign anywhere and, in a field of kind
// "fraction", one point. It looks at nothing else, not even the caret. The caller beeps
// when it returns false.
bool AllowKeys(int KeyAscii, std::string_view kind, std::string_view text);

struct GroupedField {
    std::string text;
    std::size_t caret;
};

// FormatActiveField's rule: the digits before the first point regrouped in threes with
// commas (all of them when there is no point), the characters after the point kept as
// typed, and the caret kept where it was among them. A whole part that is not a number,
// such as a lone "-", stays as typed. The caret counts characters; only digits, commas and
// signs ever change, so it stays right for any text the field may hold.
GroupedField groupActiveField(std::string_view text, std::size_t caret);

} // namespace tallyrow
