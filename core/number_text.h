// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three conversions every number of the program goes through: the value of a text,
// the default text of a number and Format with a pattern. The point is always the decimal
// separator and the comma the group separator, whatever the user's locale.

#include <optional>
#include <string>
#include <string_view>

namespace tallyrow {

// Value of a text. Accepts optional blanks around the text; a leading "+" or "-", or a
// trailing "-" instead (5- is -5); digits with commas anywhere after the first digit of the
// integer part (ignored); an optional point with further digits (.5 and 5. are numbers);
// an optional exponent "E" or "e" with optional sign and digits.
// Throws RuntimeFailure 13 for anything else and 6 when the value lies beyond a double.
// A value too small for a double reads as zero of its sign.
double valueOfText(std::string_view text);

// As valueOfText, but says "not a number" (either failure) with an empty optional.
std::optional<double> tryValueOfText(std::string_view text) noexcept;

// True when valueOfText would return a value.
bool isNumber(std::string_view text) noexcept;

// Default text of a number: 15 significant digits, no grouping, trailing zeros and a
// trailing point removed, "0.25" below 1, exponent form (1E-05, 1.5E+15) when the decimal
// exponent is below -4 or above 14. Zero (of either sign) is "0".
// Throws RuntimeFailure 6 for a value that is not finite.
std::string defaultText(double value);

// The same digits as defaultText but always positional, never in exponent form
// (1E-05 is written 0.00001). The stationary decimal builds its shifted entries with it.
std::string plainDecimalText(double value);

// Format(value, pattern) with the pattern language of "0", "#", ".", ",", "%" and literal
// characters. Halves are rounded away from zero. Throws RuntimeFailure 6 for a value that
// is not finite.
std::string formatNumber(double value, std::string_view pattern);

// Format(text, pattern): an empty text gives an empty result and a text that is not a
// number is returned unchanged; otherwise its value is formatted.
std::string formatText(std::string_view text, std::string_view pattern);

} // namespace tallyrow
