// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the program's help file is: in a "help" folder beside the executable (the build
// tree), in the installed layout's share folder, or beside the executable.

#include <QString>

#include <functional>

namespace tallyrow {

inline const QString kHelpFileExtension = QStringLiteral(".html");

// folder: the executable's folder; baseName: its base name. In a root folder the file is
// looked for right there; otherwise the first that exists of FOLDER/help/NAME.html and
// FOLDER/../share/NAME/help/NAME.html (written without the ".."), else FOLDER/NAME.html.
QString helpFilePath(const QString& folder, const QString& baseName,
                     const std::function<bool(const QString&)>& fileExists);

} // namespace tallyrow
