// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's key events in the terms the engine's handlers use: the character code a key press
// types and the classic key code of a released key. Qt's own numbers differ: '#' and
// End are both 35 there.

#include <QKeyEvent>

namespace tallyrow {

// What a key press types when it is no single character: an input method's several
// characters at once. No key filter accepts it.
inline constexpr int kUnknownCharCode = 0xFFFD;

// The control character the chords that delete a word (Ctrl+Backspace, Ctrl+Delete) type, as
// Ctrl+Backspace does on the keyboards the machine was made for. Every key filter refuses it.
inline constexpr int kDeleteCharCode = 127;

// The character code of a key press (its Unicode code point), or -1 for a key that types no
// character (the arrows, Delete, function keys, modifiers alone), which the box handles
// itself. The numeric keypad's decimal key is the point whatever the layout prints on it.
int charCodeOf(const QKeyEvent& event);

// The editing commands a text box would otherwise run by itself for a key. They are read
// from one table of our own, not from the platform's key bindings, which differ between X,
// Windows and the offscreen platform the tools run on: a key must do the same everywhere.
enum class BoxCommand { None, Cut, Copy, Paste, Undo, Redo };
BoxCommand boxCommandOf(const QKeyEvent& event);

// The text a character code types, the inverse of charCodeOf for a character.
QString typedText(int charCode);

// The key code of a key for key-up handlers.
int keyCodeOf(const QKeyEvent& event);

// The Shift, Ctrl and Alt flags of a key event.
int shiftFlagsOf(const QKeyEvent& event);

// A Ctrl or Alt combination that the window's menus may claim before a box sees it.
bool isCommandKey(const QKeyEvent& event);

} // namespace tallyrow
