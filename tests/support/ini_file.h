// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A reader of the settings file that does not go through QSettings: the tests compare what
// is on the disk with what the program meant to write, so they must not share its reader.
// It knows the little of the INI form the program's own values need: [Section] lines,
// key=value lines, and values in double quotes with \" and \\ inside.

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace tallyrow::testing {

using IniSection = QMap<QString, QString>;
using IniFile = QMap<QString, IniSection>;

// The sections and keys of the text; nothing (std::nullopt) when a line is neither a
// section, a key=value line, a comment nor blank: a file the program did not write whole.
std::optional<IniFile> parseIni(const QByteArray& text);

// The file at path, as above; nothing when it cannot be read.
std::optional<IniFile> readIniFile(const QString& path);

} // namespace tallyrow::testing
