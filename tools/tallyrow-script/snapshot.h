// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a person would see at one moment, as one JSON object: the side effects since the
// previous snapshot, the clipboard, the focus, every loaded window and the settings file.

#include "tools/tallyrow-script/program_session.h"

#include <QJsonObject>

namespace tallyrow::script {

// step: the line of the step that ran last (0 before any). currentWindow: the window the
// steps act on, whose focused control is the snapshot's focus.
QJsonObject takeSnapshot(ProgramSession& session, int step, const QString& currentWindow);

QJsonObject windowSnapshot(const WindowDriver& window);

// Every section and key of an INI file as text; a file that does not exist is empty.
QJsonObject settingsSnapshot(const QString& iniFile);

} // namespace tallyrow::script
