// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format_pattern.h"

#include <algorithm>

namespace tallyrow {

namespace {

constexpr bool isPlaceholder(char c) {
    return c == '0' || c == '#';
}

// The first index from `from` on whose character satisfies `stop`, or the size. (A plain loop:
// find_first_of calls memchr once per character, slow on a pasted megabyte.)
template <class Stop> std::size_t findFrom(std::string_view text, std::size_t from, Stop stop) {
    while (from < text.size() && !stop(text[from])) {
        ++from;
    }
    return from;
}

void addInnerLiteral(std::vector<FormatPattern::InnerLiteral>& literals, std::size_t position,
                     std::string_view text) {
    // Positions change at every placeholder, so an equal position means the same gap (a
    // comma may have split it).
    if (!literals.empty() && literals.back().position == position) {
        literals.back().text += text;
    } else {
        literals.push_back({std::string(text), position});
    }
}

} // namespace

FormatPattern parseFormatPattern(std::string_view pattern) {
    constexpr auto npos = std::string_view::npos;
    FormatPattern result;

    const std::size_t point = pattern.find('.');
    std::size_t first = npos;
    std::size_t last = npos;
    std::size_t integerTotal = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (isPlaceholder(pattern[i])) {
            first = std::min(first, i);
            last = i;
            integerTotal += i < point ? 1 : 0;
        }
    }

    // The span of the number: from the first placeholder or the point to the last one. A
    // pattern without either puts every literal before the number.
    std::size_t spanBegin = pattern.size();
    std::size_t spanEnd = pattern.size();
    if (first != npos) {
        spanBegin = std::min(first, point);
        spanEnd = (point == npos ? last : std::max(last, point)) + 1;
    } else if (point != npos) {
        spanBegin = point;
        spanEnd = point + 1;
    }

    std::size_t integerSeen = 0;
    bool zeroSeen = false;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const bool inInteger = i < point;
        if (i == point) {
            result.hasPoint = true;
        } else if (isPlaceholder(c)) {
            if (inInteger) {
                ++integerSeen;
                zeroSeen = zeroSeen || c == '0';
                if (zeroSeen) {
                    ++result.minIntegerDigits;
                }
            } else {
                result.fractionPlaces += c;
            }
        } else if (c == ',') {
            if (inInteger && integerSeen > 0 && integerSeen < integerTotal) {
                result.grouping = true;
            }
        } else {
            // A run of literal characters ends at the next placeholder, comma or the point,
            // which are also the only places where the span begins or ends.
            std::size_t runEnd =
                findFrom(pattern, i, [](char ch) { return isPlaceholder(ch) || ch == ','; });
            if (inInteger) {
                runEnd = std::min(runEnd, point);
            }
            const std::string_view run = pattern.substr(i, runEnd - i);
            result.percent = result.percent || run.find('%') != npos;
            if (i < spanBegin) {
                result.prefix += run;
            } else if (i >= spanEnd) {
                result.suffix += run;
            } else if (inInteger) {
                addInnerLiteral(result.integerLiterals, integerTotal - integerSeen, run);
            } else {
                addInnerLiteral(result.fractionLiterals, result.fractionPlaces.size(), run);
            }
            i = runEnd;
            continue;
        }
        ++i;
    }
    return result;
}

} // namespace tallyrow
