#pragma once

// Where the program's help file is: beside the executable, or in a "help" folder beside it.

#include <QString>

#include <functional>

namespace tallyrow {

inline const QString kHelpFileExtension = QStringLiteral(".html");

// folder: the executable's folder; baseName: its base name. In a root folder the file is
// looked for right there; otherwise FOLDER/help/NAME.html when it exists, else
// FOLDER/NAME.html.
QString helpFilePath(const QString& folder, const QString& baseName,
                     const std::function<bool(const QString&)>& fileExists);

} // namespace tallyrow
