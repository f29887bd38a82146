#pragma once

// Qt's key events in the terms the engine's handlers use: the character code a key press
// types and the classic key code of a released key. Qt's own numbers differ: '#' and
// End are both 35 there.

#include <QKeyEvent>

namespace tallyrow {

// What a key press types when it is no single character: an input method's several
// characters at once. No key filter accepts it.
inline constexpr int kUnknownCharCode = 0xFFFD;

// The character code of a key press (its Unicode code point), or -1 for a key that types no
// character (the arrows, Delete, function keys, modifiers alone), which the box handles
// itself.
int charCodeOf(const QKeyEvent& event);

// The text a character code types, the inverse of charCodeOf for a character.
QString typedText(int charCode);

// The key code of a key for key-up handlers.
int keyCodeOf(const QKeyEvent& event);

// The Shift, Ctrl and Alt flags of a key event.
int shiftFlagsOf(const QKeyEvent& event);

// A Ctrl or Alt combination that the window's menus may claim before a box sees it.
bool isCommandKey(const QKeyEvent& event);

} // namespace tallyrow
