// SPDX-License-Identifier: GPL-3.0-or-later
// The entry box's formatter and the rules that accept or refuse a typed character, in the
// three decimal modes: floating, fixed places and stationary.

#include "core/keys.h"
#include "core/number_text.h"
#include "engine/calc_engine.h"

#include <array>

namespace tallyrow {

namespace {

constexpr std::string_view kWholePattern = "###,###,###,###,##0";
constexpr std::string_view kWholeWithPointPattern = "###,###,###,###,##0.";
constexpr std::string_view kExponentPattern = "###.00000000000000";
constexpr std::size_t kLongestEditableEntry = 18;
constexpr std::size_t kNarrowEntryCharacters = 19;

// Multiplying, not dividing, by these factors keeps the shifted value the one the user sees
// in the shown digits.
constexpr std::array<double, 10> kShiftFactors = {
    1, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001, 0.0000001, 0.00000001, 0.000000001};

std::size_t trailingZeros(std::string_view text) {
    std::size_t zeros = 0;
    while (zeros < text.size() && text[text.size() - 1 - zeros] == '0') {
        ++zeros;
    }
    return zeros;
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

} // namespace

void CalcEngine::FormatEntry() {
    std::string text = c_.txtEntry.text();
    if (text.empty()) {
        return;
    }
    const std::size_t caret = c_.txtEntry.selStart();
    const std::size_t oldLength = text.size();
    try {
        bool zerosCounted = false;
        std::size_t zeros = 0;
        formatEntryText(text, zerosCounted, zeros);
    } catch (const RuntimeFailure& failure) {
        // The text stays as the formatter had left it when the failure came.
        if (text != c_.txtEntry.text()) {
            c_.txtEntry.setText(text);
        }
        ReportError(failure);
        return;
    }
    if (text != c_.txtEntry.text()) {
        c_.txtEntry.setText(text);
    }
    std::size_t position = caret;
    if (text.size() != oldLength) {
        const auto moved = static_cast<long long>(text.size()) - static_cast<long long>(oldLength) +
                           static_cast<long long>(caret);
        if (moved >= 0) {
            position = static_cast<std::size_t>(moved);
        }
    }
    c_.txtEntry.setSelStart(position);
    fitEntryWidth();
}

// The box's normal width shows 19 characters; the digit groups and places of a formatted
// entry or total can make more.
void CalcEngine::fitEntryWidth() {
    c_.txtEntry.setWidth(c_.txtEntry.length() > kNarrowEntryCharacters ? kWideEntryWidth
                                                                       : kEntryWidth);
}

void CalcEngine::formatEntryText(std::string& text, bool& zerosCounted, std::size_t& zeros) {
    if (floatingDecimal()) {
        const std::size_t point = text.find('.');
        double whole = 0;
        if (point == std::string::npos) {
            text = formatText(text, kWholePattern);
        } else {
            std::string grouped;
            if (point > 0) {
                whole = valueOfText(std::string_view(text).substr(0, point));
                grouped = formatNumber(whole, kWholePattern);
            }
            text = grouped + "." + text.substr(point + 1);
        }
        // A value in exponent form is written out in full while it is small enough to read.
        if (text.find('E') != std::string::npos && whole < 1000) {
            text = formatText(text, kExponentPattern);
        }
        return;
    }

    if (stationaryDecimal() && !mblnEntryPosted) {
        std::size_t point = text.find('.');
        if (point == std::string::npos && mblnPointKeyed) {
            mblnPointKeyed = false;
        }
        if (mblnPointKeyed) {
            // A point keyed into a shifted entry replaces the shifted one.
            if (point != std::string::npos && point > 0 &&
                text.find('.', point + 2) != std::string::npos) {
                text.erase(point, 1);
            }
        } else {
            if (point != std::string::npos && point > 0) {
                text.erase(point, 1);
            }
            const double value = valueOfText(text);
            // Only the zeros to put back depend on the value. A zero is shifted like any
            // other value, so what is shown is 0 and the next digit shifts in from the
            // right; a sign in front of a zero goes with it.
            if (value != 0) {
                zeros = trailingZeros(text);
                zerosCounted = zeros > 0;
            }
            const std::string places = c_.txtDec.text();
            if (places.size() == 1 && places[0] >= '1' && places[0] <= '9') {
                text = plainDecimalText(value *
                                        kShiftFactors[static_cast<std::size_t>(places[0] - '0')]);
            }
        }
    }

    if (c_.txtDec.text().empty()) {
        c_.txtDec.setText("0");
    }
    const auto d = static_cast<std::size_t>(decimalPlaces());
    const std::size_t point = text.find('.');
    const bool hasPoint = point != std::string::npos;
    const std::size_t k = hasPoint ? text.size() - (point + 1) : text.size();
    const std::size_t places = d <= k ? d : k;
    std::string pattern(hasPoint && k == 0 ? kWholeWithPointPattern : kWholePattern);
    if (d > 0) {
        for (std::size_t place = 1; place <= places; ++place) {
            pattern += place == 1 ? ".0" : "0";
        }
    }
    text = formatText(text, hasPoint ? std::string_view(pattern) : kWholePattern);

    if (zerosCounted) {
        // The number-to-text conversion dropped the zeros the user keyed; put them back.
        if (text.find('.') != std::string::npos) {
            text.append(zeros, '0');
        } else {
            text += '.';
            text.append(zeros < d ? zeros : d, '0');
        }
    }
}

bool CalcEngine::acceptEntryCharacter(int KeyAscii) {
    const std::string entry = c_.txtEntry.text();
    const bool hasPoint = entry.find('.') != std::string::npos;
    const int d = decimalPlaces();

    if (floatingDecimal() || d != 0) {
        if (entry.size() > kLongestEditableEntry) {
            return false;
        }
        if (KeyAscii == '.' && !hasPoint) {
            mblnPointKeyed = true;
            return true;
        }
        if (KeyAscii == '.' && !floatingDecimal() && stationaryDecimal() && !mblnPointKeyed) {
            mblnPointKeyed = true;
            return true;
        }
    }
    if (KeyAscii == CharCode::CtrlV) {
        return true;
    }
    if (!isDigit(KeyAscii)) {
        return false;
    }
    if (!floatingDecimal() && (!stationaryDecimal() || mblnPointKeyed) && hasPoint) {
        const std::size_t decimals = entry.size() - (entry.find('.') + 1);
        if (decimals == static_cast<std::size_t>(d)) {
            return false;
        }
    }
    return entry.size() <= kLongestEditableEntry;
}

} // namespace tallyrow
