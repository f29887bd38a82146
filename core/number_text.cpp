// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include "core/format_pattern.h"
#include "core/runtime_failure.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

// All conversions go through <charconv>: it is exact, allocation-free and, unlike printf and
// strtod, does not follow LC_NUMERIC, which a GUI toolkit may set from the user's environment.

namespace tallyrow {

namespace {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// ---------------------------------------------------------------------------------------------
// Value of a text

enum class TextStatus { Number, NotNumber, TooLarge };

// Deciding the correctly rounded double of a decimal never needs more than 767 significant
// digits; the digits beyond those kept only matter as "something non-zero follows", which one
// extra 1 says just as well. This keeps the copy handed to from_chars small for any text.
constexpr std::size_t kKeptDigits = 800;

// Exponent digits are accumulated until the exponent passes this bound (at most ten times
// it, well inside 64 bits, even after adding the digit counts). Any text that fits in memory
// has far fewer digits than this, so a saturated exponent still decides the outcome.
constexpr std::int64_t kExponentLimit = 100'000'000'000'000'000;

// Decimal exponents (of the first significant digit) beyond which no double lies: above
// 308 the value exceeds the largest double, below -324 it is under half the smallest one.
constexpr std::int64_t kMaxDecimalExponent = 308;
constexpr std::int64_t kMinDecimalExponent = -324;

class SignificantDigits {
public:
    void add(char digit) {
        if (count_ < kKeptDigits) {
            digits_[count_++] = digit;
        } else if (digit != '0') {
            truncatedNonZero_ = true;
        }
    }

    // Writes d.ddd[1]e<exponent> to buf and returns its end.
    char* write(char* buf, std::int64_t exponent) const {
        char* out = buf;
        *out++ = digits_[0];
        *out++ = '.';
        out = std::copy(digits_.begin() + 1, digits_.begin() + static_cast<std::ptrdiff_t>(count_),
                        out);
        if (truncatedNonZero_) {
            *out++ = '1';
        }
        *out++ = 'e';
        return std::to_chars(out, out + kExponentChars, exponent).ptr;
    }

    static constexpr std::size_t kExponentChars = 24;
    static constexpr std::size_t kBufferSize = kKeptDigits + 3 + kExponentChars;

private:
    std::array<char, kKeptDigits> digits_; // only the first count_ are set
    std::size_t count_ = 0;
    bool truncatedNonZero_ = false;
};

// One linear pass over the text; the value is computed only when the whole text is a number.
TextStatus readNumber(std::string_view text, double& value) noexcept {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] == ' ') {
        --end;
    }

    bool negative = false;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    } else if (i < end && text[end - 1] == '-') {
        negative = true;
        --end;
    }

    SignificantDigits digits;
    bool anyDigit = false;
    bool nonZeroSeen = false;
    std::int64_t integerDigits = 0;        // significant digits before the point
    std::int64_t leadingFractionZeros = 0; // zeros after the point before the first non-zero

    // Integer part: a digit first, then digits and commas.
    if (i < end && isDigit(text[i])) {
        for (; i < end; ++i) {
            const char c = text[i];
            if (isDigit(c)) {
                anyDigit = true;
                if (nonZeroSeen || c != '0') {
                    nonZeroSeen = true;
                    digits.add(c);
                    ++integerDigits;
                }
            } else if (c != ',') {
                break;
            }
        }
    }
    if (i < end && text[i] == '.') {
        for (++i; i < end && isDigit(text[i]); ++i) {
            anyDigit = true;
            if (nonZeroSeen || text[i] != '0') {
                nonZeroSeen = true;
                digits.add(text[i]);
            } else {
                ++leadingFractionZeros;
            }
        }
    }
    if (!anyDigit) {
        return TextStatus::NotNumber;
    }

    std::int64_t exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        if (i == end || !isDigit(text[i])) {
            return TextStatus::NotNumber;
        }
        for (; i < end && isDigit(text[i]); ++i) {
            if (exponent < kExponentLimit) {
                exponent = exponent * 10 + (text[i] - '0');
            }
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    if (i != end) {
        return TextStatus::NotNumber;
    }

    if (!nonZeroSeen) {
        value = negative ? -0.0 : 0.0;
        return TextStatus::Number;
    }

    // Decimal exponent of the first significant digit.
    const std::int64_t decimalExponent =
        (integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
    if (decimalExponent > kMaxDecimalExponent) {
        return TextStatus::TooLarge;
    }
    double result = 0.0;
    if (decimalExponent >= kMinDecimalExponent) {
        std::array<char, SignificantDigits::kBufferSize> buf;
        const char* last = digits.write(buf.data(), decimalExponent);
        const auto [ptr, ec] = std::from_chars(buf.data(), last, result);
        if (ec == std::errc::result_out_of_range) {
            // Both ways out of range land here; the exponent tells which one.
            if (decimalExponent > 0) {
                return TextStatus::TooLarge;
            }
            result = 0.0;
        } else if (ec != std::errc() || ptr != last) {
            return TextStatus::NotNumber; // cannot happen for the text built above
        }
    }
    value = negative ? -result : result;
    return TextStatus::Number;
}

// ---------------------------------------------------------------------------------------------
// Default text

// The value rounded to 15 significant digits d.dddddddddddddd x 10^exponent, trailing zeros
// removed. For a finite non-zero value.
struct Rounded15 {
    std::array<char, 15> digits{};
    std::size_t count = 0;
    int exponent = 0;
};

Rounded15 roundTo15(double magnitude) {
    // Correctly rounded; the exponent is the one after rounding (9.999...95 gives 1e+15).
    std::array<char, 32> buf{};
    const auto printed = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                       std::chars_format::scientific, 14);
    Rounded15 r;
    const char* p = buf.data();
    r.digits[r.count++] = *p++;
    for (++p; *p != 'e'; ++p) {
        r.digits[r.count++] = *p;
    }
    const bool exponentNegative = *++p == '-';
    for (++p; p != printed.ptr; ++p) {
        r.exponent = r.exponent * 10 + (*p - '0');
    }
    if (exponentNegative) {
        r.exponent = -r.exponent;
    }
    while (r.count > 1 && r.digits[r.count - 1] == '0') {
        --r.count;
    }
    return r;
}

void appendPositional(std::string& out, const Rounded15& r) {
    const auto digitsAt = [&](std::size_t from, std::size_t to) {
        out.append(r.digits.data() + from, to - from);
    };
    if (r.exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-r.exponent - 1), '0');
        digitsAt(0, r.count);
        return;
    }
    const auto integerDigits = static_cast<std::size_t>(r.exponent) + 1;
    if (r.count <= integerDigits) {
        digitsAt(0, r.count);
        out.append(integerDigits - r.count, '0');
    } else {
        digitsAt(0, integerDigits);
        out += '.';
        digitsAt(integerDigits, r.count);
    }
}

void appendExponentForm(std::string& out, const Rounded15& r) {
    out += r.digits[0];
    if (r.count > 1) {
        out += '.';
        out.append(r.digits.data() + 1, r.count - 1);
    }
    out += 'E';
    out += r.exponent < 0 ? '-' : '+';
    const int shown = r.exponent < 0 ? -r.exponent : r.exponent;
    if (shown < 10) {
        out += '0';
    }
    std::array<char, 8> buf{};
    const auto printed = std::to_chars(buf.data(), buf.data() + buf.size(), shown);
    out.append(buf.data(), printed.ptr);
}

enum class Notation { Automatic, Positional };

std::string numberText(double value, Notation notation) {
    if (!std::isfinite(value)) {
        throw RuntimeFailure(RuntimeFailure::Overflow);
    }
    if (value == 0.0) {
        return "0";
    }
    const Rounded15 r = roundTo15(std::fabs(value));
    std::string out;
    if (value < 0.0) {
        out += '-';
    }
    if (notation == Notation::Automatic && (r.exponent < -4 || r.exponent > 14)) {
        appendExponentForm(out, r);
    } else {
        appendPositional(out, r);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Format

// Digits printed beyond the shown ones, to decide the rounding. The printed digits are
// themselves rounded, so only a printed tail of exactly 5000... leaves the question open; the
// value is then printed in full. More guard digits make that rarer, not more correct.
constexpr std::size_t kGuardDigits = 3;

// A double has at most 1074 fraction digits and 309 integer digits; one more leading place
// takes a carry out of the integer part.
constexpr std::size_t kMaxFractionDigits = 1074;
constexpr std::size_t kFixedBufferSize = 1 + 309 + 1 + kMaxFractionDigits + 16;

// Number of fraction digits of the exact decimal expansion of a finite value.
std::size_t exactFractionDigits(double magnitude) {
    // The value is mantissa x 2^exponent; each factor 1/2 below the lowest set bit of the
    // mantissa adds one decimal.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
    const auto biasedExponent = static_cast<int>(bits >> 52 & 0x7ff);
    std::uint64_t mantissa = bits & kFractionMask;
    int exponent = -1074; // subnormal
    if (biasedExponent != 0) {
        mantissa |= kFractionMask + 1;
        exponent = biasedExponent - 1075;
    }
    if (mantissa == 0) {
        return 0;
    }
    const int lowestBit = exponent + std::countr_zero(mantissa);
    return lowestBit < 0 ? static_cast<std::size_t>(-lowestBit) : 0;
}

// The magnitude of a value rounded to a number of decimals, half away from zero, as the
// integer digits without leading zeros and the fraction digits (fewer than asked for when the
// rest are zeros).
class RoundedDecimal {
public:
    RoundedDecimal(const RoundedDecimal&) = delete; // the views point into buf_
    RoundedDecimal& operator=(const RoundedDecimal&) = delete;

    RoundedDecimal(double magnitude, std::size_t decimals) {
        const std::size_t exact = exactFractionDigits(magnitude);
        std::size_t precision = std::min(decimals + kGuardDigits, exact);
        print(magnitude, precision);
        if (precision <= decimals) {
            return; // exact and short enough: nothing to round
        }
        if (precision < exact && isHalf(fraction_.substr(decimals))) {
            precision = exact;
            print(magnitude, precision);
        }
        const bool roundUp = fraction_[decimals] >= '5';
        fraction_ = fraction_.substr(0, decimals);
        if (roundUp) {
            incrementLastDigit();
        }
    }

    std::string_view integer() const { return integer_; }
    std::string_view fraction() const { return fraction_; }

private:
    static bool isHalf(std::string_view tail) {
        return tail.front() == '5' &&
               std::all_of(tail.begin() + 1, tail.end(), [](char c) { return c == '0'; });
    }

    void print(double magnitude, std::size_t precision) {
        char* const first = buf_.data() + 1; // buf_[0] is the carry place
        const auto printed = std::to_chars(first, buf_.data() + buf_.size(), magnitude,
                                           std::chars_format::fixed, static_cast<int>(precision));
        const std::string_view text(first, static_cast<std::size_t>(printed.ptr - first));
        const std::size_t point = text.find('.');
        integer_ = text.substr(0, point);
        fraction_ = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
        trimIntegerZeros();
    }

    // The fraction digits lie right after the integer digits in buf_, with the point between.
    void incrementLastDigit() {
        char* const integerBegin = buf_.data() + (integer_.data() - buf_.data());
        for (std::size_t i = fraction_.size(); i-- > 0;) {
            char& d = integerBegin[integer_.size() + 1 + i];
            if (d != '9') {
                ++d;
                return;
            }
            d = '0';
        }
        char* p = integerBegin + integer_.size();
        while (p != integerBegin && p[-1] == '9') {
            *--p = '0';
        }
        if (p == integerBegin) {
            // All nines (or no digit at all): the carry makes a new leading digit.
            *--p = '1';
            integer_ = std::string_view(p, integer_.size() + 1);
        } else {
            ++p[-1];
        }
    }

    void trimIntegerZeros() {
        while (!integer_.empty() && integer_.front() == '0') {
            integer_.remove_prefix(1);
        }
    }

    std::array<char, kFixedBufferSize> buf_; // only the printed part is read
    std::string_view integer_;
    std::string_view fraction_;
};

void appendInteger(std::string& out, const FormatPattern& pattern, std::string_view digits) {
    const std::size_t shown = std::max(digits.size(), pattern.minIntegerDigits);
    const std::size_t padding = shown - digits.size();
    auto literal = pattern.integerLiterals.begin();
    const auto literalsEnd = pattern.integerLiterals.end();
    for (std::size_t i = 0; i < shown; ++i) {
        const std::size_t remaining = shown - i;
        if (pattern.grouping && i > 0 && remaining % 3 == 0) {
            out += ',';
        }
        // A literal meant for more digits than there are goes before the first one.
        for (; literal != literalsEnd && literal->position >= remaining; ++literal) {
            out += literal->text;
        }
        out += i < padding ? '0' : digits[i - padding];
    }
    for (; literal != literalsEnd; ++literal) {
        out += literal->text;
    }
}

void appendFraction(std::string& out, const FormatPattern& pattern, std::string_view digits) {
    const std::string& places = pattern.fractionPlaces;
    const auto digitAt = [&](std::size_t i) { return i < digits.size() ? digits[i] : '0'; };
    // Trailing zeros are dropped from "#" places only, from the end up to the last "0".
    std::size_t shown = places.size();
    while (shown > 0 && places[shown - 1] == '#' && digitAt(shown - 1) == '0') {
        --shown;
    }
    auto literal = pattern.fractionLiterals.begin();
    const auto literalsEnd = pattern.fractionLiterals.end();
    for (std::size_t i = 0; i < shown; ++i) {
        for (; literal != literalsEnd && literal->position <= i; ++literal) {
            out += literal->text;
        }
        out += digitAt(i);
    }
    // Literals whose digits were dropped still show, right after the last digit shown.
    for (; literal != literalsEnd; ++literal) {
        out += literal->text;
    }
}

std::string applyPattern(double value, const FormatPattern& pattern) {
    const double scaled = pattern.percent ? value * 100.0 : value;
    if (!std::isfinite(scaled)) {
        throw RuntimeFailure(RuntimeFailure::Overflow);
    }
    const RoundedDecimal rounded(std::fabs(scaled), pattern.fractionPlaces.size());

    std::string out;
    out.reserve(pattern.prefix.size() + pattern.suffix.size() + rounded.integer().size() * 4 / 3 +
                pattern.minIntegerDigits * 4 / 3 + pattern.fractionPlaces.size() + 8);
    // The sign of the value, even one that rounds to zero or is -0.0: a sign the user has
    // changed must stay visible before any digit is typed.
    if (std::signbit(scaled)) {
        out += '-';
    }
    out += pattern.prefix;
    appendInteger(out, pattern, rounded.integer());
    if (pattern.hasPoint) {
        out += '.';
    }
    appendFraction(out, pattern, rounded.fraction());
    out += pattern.suffix;
    return out;
}

} // namespace

double valueOfText(std::string_view text) {
    double value = 0.0;
    switch (readNumber(text, value)) {
    case TextStatus::Number:
        return value;
    case TextStatus::TooLarge:
        throw RuntimeFailure(RuntimeFailure::Overflow);
    case TextStatus::NotNumber:
        break;
    }
    throw RuntimeFailure(RuntimeFailure::TypeMismatch);
}

std::optional<double> tryValueOfText(std::string_view text) noexcept {
    double value = 0.0;
    if (readNumber(text, value) == TextStatus::Number) {
        return value;
    }
    return std::nullopt;
}

bool isNumber(std::string_view text) noexcept {
    double value = 0.0;
    return readNumber(text, value) == TextStatus::Number;
}

std::string defaultText(double value) {
    return numberText(value, Notation::Automatic);
}

std::string plainDecimalText(double value) {
    return numberText(value, Notation::Positional);
}

std::string formatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        throw RuntimeFailure(RuntimeFailure::Overflow);
    }
    // An empty pattern asks for no particular form: the value's own text.
    if (pattern.empty()) {
        return defaultText(value);
    }
    return applyPattern(value, parseFormatPattern(pattern));
}

std::string formatText(std::string_view text, std::string_view pattern) {
    if (text.empty()) {
        return {};
    }
    const std::optional<double> value = tryValueOfText(text);
    if (!value) {
        return std::string(text);
    }
    return formatNumber(*value, pattern);
}

} // namespace tallyrow
