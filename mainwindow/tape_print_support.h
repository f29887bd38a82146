// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens the tape printing module the first time the tape is printed, and keeps it open.
// It is looked for beside the program (a build tree), then in ../lib/tallyrow/modules from the
// program's folder (an installation): only in the program's own places, never on a search
// path another user could write to.

#include "mainwindow/tape_print_job.h"

#include <QLibrary>
#include <QString>

namespace tallyrow {

class TapePrintSupport {
public:
    // The module's functions, or null with the reason in ERROR (for the user's message).
    const TapePrintFunctions* functions(QString& error);

private:
    QLibrary library_;
    const TapePrintFunctions* functions_ = nullptr;
};

} // namespace tallyrow
