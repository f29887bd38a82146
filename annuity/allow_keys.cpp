// SPDX-License-Identifier: GPL-3.0-or-later
#include "annuity/allow_keys.h"

#include "core/number_text.h"

#include <utility>

namespace tallyrow {

namespace {

constexpr std::string_view kGroupedPattern = "###,###,###,###,##0";

namespace Key {
constexpr int CtrlC = 3;
constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int CtrlV = 22;
constexpr int CtrlX = 24;
constexpr int CtrlZ = 26;
constexpr int Comma = 44;
constexpr int Minus = 45;
constexpr int Point = 46;
} // namespace Key

bool contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

} // namespace

bool AllowKeys(int KeyAscii, std::string_view kind, std::string_view text) {
    switch (KeyAscii) {
    case Key::Enter:
    case Key::Backspace:
        return true;
    case Key::Minus:
        if (!contains(text, '-')) {
            return true;
        }
        break;
    case Key::Point:
        if (kind == "fraction" && !contains(text, '.')) {
            return true;
        }
        break;
    case Key::Comma:
        return true;
    case Key::CtrlC:
    case Key::CtrlV:
    case Key::CtrlX:
    case Key::CtrlZ:
        return true;
    default:
        break;
    }
    return KeyAscii >= '0' && KeyAscii <= '9';
}

GroupedField groupActiveField(std::string_view text, std::size_t caret) {
    if (text.empty()) {
        return {std::string(text), caret};
    }
    std::string grouped;
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        grouped = formatText(text, kGroupedPattern);
    } else {
        // Only the whole part is regrouped: the decimals are left exactly as typed.
        grouped = formatText(text.substr(0, point), kGroupedPattern);
        grouped += '.';
        grouped += text.substr(point + 1);
    }
    // The text changes only in characters of one byte, so the byte lengths move by as many
    // places as the character lengths do.
    if (grouped.size() == text.size()) {
        return {std::move(grouped), caret};
    }
    const auto moved = static_cast<long long>(caret) + static_cast<long long>(grouped.size()) -
                       static_cast<long long>(text.size());
    return {std::move(grouped), moved < 0 ? 0 : static_cast<std::size_t>(moved)};
}

} // namespace tallyrow
