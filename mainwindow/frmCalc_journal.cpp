// SPDX-License-Identifier: GPL-3.0-or-later
// The session journal in the window: started at the first activation, where it also offers
// to restore a session that ended without the normal shutdown (or restores the kept tape
// when Keep Tape Between Runs is on), and finished at the normal shutdown.

#include "mainwindow/frmCalc.h"
#include "mainwindow/printed_tape.h"

#include <QCoreApplication>

namespace tallyrow {

namespace {
constexpr const char* kRestoreQuestion =
    QT_TRANSLATE_NOOP("Messages", "Tallyrow did not shut down normally last time. Do you want "
                                  "the tape of that session back?");

// Both are translated whole on their way to the screen, through their patterns.
std::string notWritableMessage(const QString& folder) {
    return "The session journal cannot be written in " + folder.toStdString() +
           ": this session's tape cannot be restored after a crash.";
}

std::string damagedMessage(const std::string& damage) {
    return "The journal of the last session is damaged. " + damage +
           " The tape is restored up to that point.";
}
} // namespace

TextBox* frmCalc::printedTape() {
    if (printedTape_ == nullptr) {
        printedTape_ = std::make_unique<PrintedTape>(*watchedTape_, *engine_);
    }
    return printedTape_.get();
}

void frmCalc::mnuWinKeepTape_Click() {
    writeKeepTape(services_.settings, action(QStringLiteral("mnuWinKeepTape"))->isChecked());
    services_.settings.sync();
}

void frmCalc::startJournal() {
    const QString folder = services_.journalFolder;
    JournalReading restored;
    if (!folder.isEmpty()) {
        journal_ = std::make_unique<JournalFile>(folder);
        // Another running copy writes the journal of its own session: this one keeps none.
        if (!journal_->lock()) {
            journal_.reset();
        }
    }
    if (journal_ != nullptr) {
        if (journal_->interruptedExists()) {
            const MessageAnswer answer = services_.dialogs.messageBox(
                kRestoreQuestion, kAppTitle, MessageButtons::YesNo, MessageIcon::Question);
            if (answer == MessageAnswer::Yes) {
                restored = journal_->readInterrupted();
            }
        } else if (action(QStringLiteral("mnuWinKeepTape"))->isChecked() &&
                   journal_->keptExists()) {
            restored = journal_->readKept();
        }
    }
    if (!restored.records.empty()) {
        restoreJournal(restored);
    }
    if (journal_ != nullptr && !journal_->begin(restored.records)) {
        services_.dialogs.messageBox(notWritableMessage(folder), kAppTitle);
        journal_.reset();
    }
    // The records stay in memory too, journal file or not: a correction replays them. They
    // begin with the tape as it stands, whoever wrote it.
    tapeDiverged_ = false;
    const bool fresh = restored.records.empty();
    records_.assign(std::move(restored.records));
    records_.setFile(journal_.get());
    engine_->startJournal(&records_, fresh);
}

void frmCalc::restoreJournal(const JournalReading& reading) {
    forgetCorrections();
    // The controls are given their final state once, not key by key.
    holdControls();
    engine_->replayJournal(reading.records);
    releaseControls();
    watchedTape_->dropHeld();
    if (!reading.damage.empty()) {
        services_.dialogs.messageBox(damagedMessage(reading.damage), kAppTitle);
    }
    entryBox_->setFocus();
}

void frmCalc::finishJournal() {
    if (journal_ == nullptr) {
        return;
    }
    engine_->startJournal(nullptr);
    records_.setFile(nullptr);
    journal_->finish(action(QStringLiteral("mnuWinKeepTape"))->isChecked());
    journal_.reset();
}

} // namespace tallyrow
