// SPDX-License-Identifier: GPL-3.0-or-later
// The tape printed and exported by the program itself: the File menu's Print Tape and
// Export Tape. Save and Print, through the user's text editor, stay as they were beside them.

#include "engine/tape_csv.h"
#include "mainwindow/frmCalc.h"
#include "mainwindow/tape_dialogs.h"

#include <QDate>
#include <QSaveFile>

namespace tallyrow {
namespace {

// In English, as the engine's messages are: the dialogs translate them on their way to the
// screen.
std::string printFailedMessage(const QString& reason) {
    return "The tape could not be printed: " + reason.toStdString() +
           ".  The tape is unchanged; copy it with Edit, Copy Entire Tape if you need it now.";
}

std::string exportFailedMessage(const QString& file, const QString& reason) {
    return "The tape could not be saved to " + file.toStdString() + " (" + reason.toStdString() +
           ").  The tape is unchanged: choose another file or folder in Export Tape.";
}

} // namespace

void frmCalc::mnuFilePrintTape_Click() {
    const TapePrintJob job{QString::fromStdString(tapeBox_->text()), txtTape->font(),
                           QDate::currentDate()};
    const TapePrintOutcome outcome = services_.tapeDialogs->printTape(this, job);
    if (outcome.kind == TapePrintOutcome::Kind::Failed) {
        services_.dialogs.messageBox(printFailedMessage(outcome.error), kAppTitle);
    }
    entryBox_->setFocus();
}

// Written through a file of its own that replaces the chosen one only once it is whole: a
// full disk or a lost folder leaves an earlier file of that name as it was.
void frmCalc::mnuFileExportTape_Click() {
    const std::optional<TapeExportTarget> target = services_.tapeDialogs->chooseExportFile(this);
    if (target) {
        const std::string tape = tapeBox_->text();
        const std::string bytes = target->format == TapeFileFormat::Csv ? tapeToCsv(tape) : tape;
        QSaveFile file(target->file);
        const bool written = file.open(QIODevice::WriteOnly) &&
                             file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                                 static_cast<qint64>(bytes.size()) &&
                             file.commit();
        if (!written) {
            services_.dialogs.messageBox(exportFailedMessage(target->file, file.errorString()),
                                         kAppTitle);
        }
    }
    entryBox_->setFocus();
}

} // namespace tallyrow
