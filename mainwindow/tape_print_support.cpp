// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/tape_print_support.h"

#include <QCoreApplication>
#include <QDir>

namespace tallyrow {

// Looks for the module in two folders in turn and takes the first that loads and reports the
// expected interface number. The function table is kept in functions_, so later calls return at
// once. A failed search keeps nothing, so the next call tries both folders again.
const TapePrintFunctions* TapePrintSupport::functions(QString& error) {
    if (functions_ != nullptr) {
        return functions_;
    }
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QStringList folders{
        programFolder, QDir::cleanPath(programFolder + QStringLiteral("/../lib/tallyrow/modules"))};
    for (const QString& folder : folders) {
        library_.setFileName(folder + QStringLiteral("/tallyrow-tape-print"));
        if (!library_.load()) {
            // This text may remain when the next folder succeeds, so only a null result means
            // failure.
            error = library_.errorString();
            continue;
        }
        using Entry = const TapePrintFunctions* (*)();
        const auto entry = reinterpret_cast<Entry>(library_.resolve("tallyrowTapePrintFunctions"));
        const TapePrintFunctions* found = entry != nullptr ? entry() : nullptr;
        if (found == nullptr || found->interface != kTapePrintInterface) {
            error = QStringLiteral("%1 is of another version of Tallyrow").arg(library_.fileName());
            library_.unload();
            continue;
        }
        functions_ = found;
        return functions_;
    }
    return nullptr;
}

} // namespace tallyrow
