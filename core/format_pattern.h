// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A Format pattern parsed once into what the formatter needs.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrow {

struct FormatPattern {
    // The number spans the pattern from its first digit placeholder or point to its last.
    // Literal text before that span is written before the number, after it after the number.
    std::string prefix;
    std::string suffix;
    // Literals inside the span are kept in place: an integer-part literal is written before
    // the last `position` integer digits, a fraction literal after the first `position`
    // fraction digits shown. Neighbouring literal characters share one entry.
    struct InnerLiteral {
        std::string text;
        std::size_t position;
    };
    std::vector<InnerLiteral> integerLiterals;  // position = integer placeholders after it
    std::vector<InnerLiteral> fractionLiterals; // position = fraction placeholders before it
    // Minimum integer digits: the integer placeholders from the first "0" to the point. Digits
    // fill the placeholders from the right, so a "#" after a "0" must show a digit as well.
    std::size_t minIntegerDigits = 0;
    // A "," between integer placeholders: group all integer digits in threes.
    bool grouping = false;
    bool hasPoint = false;
    // A "%" anywhere: the value is shown times 100 (once, however many "%" there are); each
    // "%" itself is a literal.
    bool percent = false;
    // The fraction placeholders in order, each "0" or "#" (a string: short ones need no
    // allocation).
    std::string fractionPlaces;
};

// Never fails: every character has a meaning, at worst that of a literal. The pattern's
// commas are never literals.
FormatPattern parseFormatPattern(std::string_view pattern);

} // namespace tallyrow
