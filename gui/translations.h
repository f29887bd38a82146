// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words on screen in the user's language: the program's own translations, built into
// the executable, and Qt's for its standard buttons and dialogs. English, the language the
// program is written in, needs neither.

class QCoreApplication;

namespace tallyrow {

// Loads the translations for the languages the user's locale asks for (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), best first, into app. A language without a translation keeps English.
void installTranslations(QCoreApplication& app);

} // namespace tallyrow
