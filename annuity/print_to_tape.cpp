// SPDX-License-Identifier: GPL-3.0-or-later
#include "annuity/print_to_tape.h"

#include "core/number_text.h"

#include <cmath>

namespace tallyrow {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kMoneyPattern = "$ ###,###,###,##0.00 ";

// The rate is printed as keyed, with a plain percent sign in front: the value is a percent
// already and must not be multiplied by 100.
std::string rateText(std::string_view text) {
    const double value = valueOfText(text);
    // The sign is taken off before formatting so that it can stand ahead of the percent sign: -5
    // prints as "-% " and then the digits of 5.
    const std::string digits = formatNumber(value < 0 ? -value : value, "###.00##");
    return std::string(value < 0 || std::signbit(value) ? "-" : "") + "% " + digits + " ";
}

// Each piece opens with a line break and ends without one, so pieces can follow one another in any
// number; the result piece closes the block.
std::string fieldPiece(const PrintedField& field, const std::string& value) {
    return std::string(kLineBreak) + PadTapeLabel(field.label) + std::string(kLineBreak) +
           PadTapeValue(value);
}

} // namespace

std::string PadTapeLabel(std::string_view text) {
    std::string label(text);
    // Only the first mark goes, and it goes before padding so that it takes no column.
    if (const std::size_t mark = label.find('&'); mark != std::string::npos) {
        label.erase(mark, 1);
    }
    // Text after "equals:" is dropped too. "Payment equals:" keeps its 8 leading characters, gains
    // " =" and then 16 blanks.
    if (const std::size_t equals = label.find("equals:"); equals != std::string::npos) {
        label.resize(equals);
        label += " =";
    }
    if (label.size() < kTapeWidth) {
        label.append(kTapeWidth - label.size(), ' ');
    }
    return label;
}

std::string PadTapeValue(std::string_view text) {
    std::string value(text);
    // The test keeps the unsigned subtraction from wrapping; longer text passes uncut. Line breaks
    // count towards the size.
    if (value.size() < kTapeWidth) {
        value.insert(0, kTapeWidth - value.size(), ' ');
    }
    return value;
}

void printToTape(const PrintToTapeInput& input,
                 const std::function<void(const std::string&)>& append) {
    append(std::string(kLineBreak) + "Annuity Calculation:      ");
    if (!input.term.text.empty()) {
        append(fieldPiece(input.term, input.term.text + (input.months ? " Months " : " Years ")));
    }
    if (!input.rate.text.empty()) {
        append(fieldPiece(input.rate, rateText(input.rate.text)));
    }
    for (const PrintedField* money : {&input.payment, &input.presentValue, &input.futureValue}) {
        if (!money->text.empty()) {
            append(fieldPiece(*money, formatText(money->text, kMoneyPattern)));
        }
    }
    // Printed even when the answer is empty, and the answer is taken as already formatted.
    append(std::string(kLineBreak) + PadTapeLabel(input.resultType) + std::string(kLineBreak) +
           PadTapeValue(input.answer + " ") + std::string(kLineBreak));
}

} // namespace tallyrow
