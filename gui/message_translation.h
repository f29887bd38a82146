// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The message boxes' texts in the user's language. The engine and the solver know no Qt and
// speak English; their messages, and the windows' own, are translated here, on their way to
// the screen, so that what the program records and compares stays the English it wrote.

#include <QString>

#include <string_view>

namespace tallyrow {

// The translation context of every message box text and title.
inline constexpr const char* kMessageContext = "Messages";

// Between the last two names of a list of programs in a message ("a, b or c"); translated
// with the message around it, the names themselves stay.
inline constexpr const char* kListLastSeparator = QT_TRANSLATE_NOOP("Messages", " or ");

// text in the user's language: a known message whole, or a known message with a part that
// varies (an entry, an error number, a file), or line by line. Unknown text is kept.
QString translatedMessage(std::string_view text);

// A caption the engine gives a menu item or a button ("Modes"), in the user's language.
QString translatedCaption(std::string_view caption);

} // namespace tallyrow
