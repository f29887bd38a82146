// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/help_path.h"

#include <QDir>

namespace tallyrow {
namespace {

bool endsWithSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
}

// folder + "/" + rest, without doubling a separator the folder already ends with.
QString joined(const QString& folder, const QString& rest) {
    if (folder.isEmpty() || endsWithSeparator(folder)) {
        return folder + rest;
    }
    return folder + QLatin1Char('/') + rest;
}

// A drive's root such as "C:\" is recognised by its text as well, so that the rule is the
// same whatever system the path comes from; QDir knows the roots of the system we run on.
bool isRootFolder(const QString& folder) {
    const bool driveRoot = folder.size() == 3 && folder[0].isLetter() &&
                           folder[1] == QLatin1Char(':') && endsWithSeparator(folder);
    return driveRoot || (!folder.isEmpty() && QDir(folder).isRoot());
}

} // namespace

QString helpFilePath(const QString& folder, const QString& baseName,
                     const std::function<bool(const QString&)>& fileExists) {
    const QString fileName = baseName + kHelpFileExtension;
    // A program installed straight into a root folder does not get a help folder of its own.
    if (isRootFolder(folder)) {
        return joined(folder, fileName);
    }
    const QString inHelpFolder = joined(folder, QStringLiteral("help/") + fileName);
    if (fileExists(inHelpFolder)) {
        return inHelpFolder;
    }
    // Installed as PREFIX/bin/NAME, the help is PREFIX/share/NAME/help/NAME.html, where the
    // desktop's other files for NAME live too.
    const QString installed = QDir::cleanPath(
        joined(folder, QStringLiteral("../share/%1/help/%2").arg(baseName, fileName)));
    if (fileExists(installed)) {
        return installed;
    }
    return joined(folder, fileName);
}

} // namespace tallyrow
