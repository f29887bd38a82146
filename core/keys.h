// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Character codes seen by a key-press handler and key codes seen by a key-up handler.
// Key codes are the classic virtual-key numbers, so End, Home and the arrows are 35 to 40
// whatever character a key types.

namespace tallyrow {

namespace CharCode {
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int CtrlC = 3;
inline constexpr int CtrlV = 22;
inline constexpr int CtrlX = 24;
inline constexpr int CtrlY = 25;
inline constexpr int CtrlZ = 26;
inline constexpr int Escape = 27;
} // namespace CharCode

namespace KeyCode {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int OemPlus = 187;
inline constexpr int OemComma = 188;
inline constexpr int OemMinus = 189;
inline constexpr int OemPeriod = 190;
inline constexpr int OemSlash = 191;
inline constexpr int Unknown = 0;
} // namespace KeyCode

// The key code of the key that types a character on a plain keyboard: digits and letters
// are their upper-case codes, the rest their punctuation keys.
int keyCodeForChar(char c);

// Modifier flags passed to key-up handlers.
namespace ShiftFlag {
inline constexpr int None = 0;
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace ShiftFlag

} // namespace tallyrow
