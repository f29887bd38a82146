// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window hands the tape printing module, and what the module offers. The
// module (tallyrow-tape-print, tape_print_module.cpp) is the only code that links Qt Print
// Support, which costs every start of the program when linked into it; the window opens the
// module with TapePrintSupport when the tape is first printed.

#include <QDate>
#include <QFont>
#include <QString>

class QWidget;

namespace tallyrow {

struct TapePrintJob {
    // The tape's text, lines separated by CR LF, as the tape box holds it.
    QString tape;
    // The tape's fixed-width face; printed at the module's own size.
    QFont font;
    // The date in every page's footer.
    QDate date;
};

struct TapePrintOutcome {
    enum class Kind { Printed, Cancelled, Failed };
    Kind kind = Kind::Cancelled;
    // Why it failed, for the user.
    QString error = {};
};

// Raised with any change to the two structures or the table below, so that a module of
// another build is refused rather than called wrongly.
inline constexpr int kTapePrintInterface = 1;

struct TapePrintFunctions {
    int interface;
    // Qt's print dialog over PARENT, then the tape to the printer or file chosen there.
    TapePrintOutcome (*printWithDialog)(QWidget* parent, const TapePrintJob& job);
    // The tape to the PDF file FILE, as the dialog's Print to File would write it.
    TapePrintOutcome (*printToPdf)(const QString& file, const TapePrintJob& job);
};

} // namespace tallyrow

// The module's one exported symbol.
extern "C" const tallyrow::TapePrintFunctions* tallyrowTapePrintFunctions();
