// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The block the financial calculator prints onto the main window's tape: a heading, each
// filled field with its label, and the result with its answer, 26 characters a line.

#include <functional>
#include <string>
#include <string_view>

namespace tallyrow {

inline constexpr std::size_t kTapeWidth = 26;

// A label caption as a tape label: its access-key mark gone, "equals:" shortened to " =",
// blanks on the right to the tape's width.
std::string PadTapeLabel(std::string_view text);

// A value right-aligned in the tape's width; only its first line moves.
std::string PadTapeValue(std::string_view text);

struct PrintedField {
    std::string label; // the field's label caption
    std::string text;  // the field's text as shown
};

struct PrintToTapeInput {
    PrintedField term, rate, payment, presentValue, futureValue;
    bool months = true; // optNper(0) selected
    std::string resultType;
    std::string answer;
};

// Hands Print to Tape's pieces to `append` in order, each one addition to the tape: the
// heading, one piece per filled field, and the result. Throws RuntimeFailure 13 for a rate
// that is not a number; the pieces handed over before it stay handed over.
void printToTape(const PrintToTapeInput& input,
                 const std::function<void(const std::string&)>& append);

inline constexpr std::string_view kReloadCalcQuestion =
    "For this action to work correctly you must first reload Tallyrow then execute this "
    "again.  Do you wish to reload Tallyrow?";

} // namespace tallyrow
