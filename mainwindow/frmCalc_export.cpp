// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's way out of the program, which has no file format or printer code of its own:
// the clipboard and the user's text editor. And the Help menu: the help file and the about
// box.

#include "mainwindow/desktop_programs.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmCalc.h"
#include "mainwindow/help_viewer.h"
#include "mainwindow/tape_dialogs.h"
#include "mainwindow/tape_file.h"

#include <QFile>

namespace tallyrow {
namespace {

// The message boxes translate these on the screen (gui/message_translation.h).
constexpr std::string_view kCopyTapeHint = QT_TRANSLATE_NOOP(
    "Messages", "Note: If pasting to a text file this option will work better if the Win | Pad "
                "Tape choice is selected from the main menu.  This choice must be selected before "
                "keying in the numbers.");
constexpr std::string_view kTapeToNotepadHint = QT_TRANSLATE_NOOP(
    "Messages", "Note: This option will work better if the Win | Pad Tape choice is selected "
                "from the main menu.  This choice must be selected before keying in the numbers.");
constexpr std::string_view kTapeToNotepadQuestion = QT_TRANSLATE_NOOP(
    "Messages", "This option copies the Tape Display to the clipboard and executes Notepad.  If "
                "you would like to use another program other than Notepad choose Edit from the "
                "main menu and then Copy Entire Tape.  Do you wish to continue?");

// The sentence names the program that was looked for: on Windows Notepad, as users there
// know it; elsewhere the TapeEditor setting, or the desktop's opener when there is none.
std::string editorFailedMessage(const QString& tapeEditor) {
#ifdef Q_OS_WIN
    static_cast<void>(tapeEditor);
    return "Error finding or displaying NotePad.exe";
#else
    return "Error finding or displaying " +
           (tapeEditor.isEmpty() ? std::string(kDesktopOpener) : tapeEditor.toStdString());
#endif
}

// The tape could not be written where the editor would read it (a full disk, a folder that
// cannot be written): that, and not the editor, is what failed, and the tape is still on
// the clipboard for the user to paste by hand.
std::string tapeFileFailedMessage(const QString& reason) {
    return "The tape could not be written to a file for the text editor (" + reason.toStdString() +
           ").  The tape is on the clipboard: paste it into the editor of your choice.";
}

} // namespace

void frmCalc::provideDesktopServices() {
    if (services_.programs == nullptr) {
        ownPrograms_ = std::make_unique<DesktopPrograms>();
        services_.programs = ownPrograms_.get();
    }
    services_.help = givenHelpOrOwnViewer(services_.help, ownHelp_);
    if (services_.tapeDialogs == nullptr) {
        ownTapeDialogs_ = std::make_unique<DesktopTapeDialogs>();
        services_.tapeDialogs = ownTapeDialogs_.get();
    }
}

// The whole tape, header included, replaces whatever the clipboard held; the entry box has
// the focus afterwards. Returns the text put on the clipboard.
std::string frmCalc::copyEntireTape() {
    services_.clipboard.clear();
    tapeBox_->setSelStart(0);
    tapeBox_->setSelLength(tapeBox_->length());
    std::string tape = tapeBox_->selectedText();
    services_.clipboard.setText(tape);
    tapeBox_->setFocus();
    entryBox_->setFocus();
    return tape;
}

void frmCalc::mnuEditCopyTape_Click() {
    if (!padTapeItem_->isChecked()) {
        services_.dialogs.messageBox(kCopyTapeHint, kAppTitle);
    }
    copyEntireTape();
}

// The editor gets a file of the tape's own rather than a paste: no keystrokes are sent
// into another program, and the text arrives whole whichever editor the user has. The tape
// stays on the clipboard either way, for the user to paste by hand.
void frmCalc::mnuEditTapeToNotepad_Click() {
    if (!padTapeItem_->isChecked()) {
        services_.dialogs.messageBox(kTapeToNotepadHint, kAppTitle);
    }
    const std::string tape = copyEntireTape();
    const TapeFile file = writePrivateTapeFile(tape);
    if (file.path.isEmpty()) {
        services_.dialogs.messageBox(tapeFileFailedMessage(file.error), kAppTitle);
        return;
    }
    const std::string path = file.path.toStdString();
    const QString editor = readTapeEditor(services_.settings);
    const bool opened = editor.isEmpty() ? services_.programs->openInTextEditor(path)
                                         : services_.programs->start(editor.toStdString(), {path});
    if (!opened) {
        // A file no editor will read is of no use to anybody.
        QFile::remove(file.path);
        services_.dialogs.messageBox(editorFailedMessage(editor), kAppTitle);
    }
}

void frmCalc::offerTapeToNotepad(std::string_view title) {
    if (services_.dialogs.messageBox(kTapeToNotepadQuestion, title, MessageButtons::YesNo) ==
        MessageAnswer::Yes) {
        mnuEditTapeToNotepad_Click();
    }
}

void frmCalc::mnuFileSave_Click() {
    offerTapeToNotepad(QT_TRANSLATE_NOOP("Messages", "Save Tape Display"));
}

void frmCalc::mnuFilePrint_Click() {
    offerTapeToNotepad(QT_TRANSLATE_NOOP("Messages", "Print Tape Display"));
}

void frmCalc::mnuHelpContents_Click() {
    services_.help->showHelp(helpFile_.toStdString(), kHelpContents);
}

// The box is modal to this window without an event loop of its own: this returns at once
// and the box's end puts Always on Top back, so that the box is never hidden behind a
// topmost main window and the main window is topmost again afterwards.
void frmCalc::mnuHelpAbout_Click() {
    const bool wasOnTop = action(QStringLiteral("mnuWinAlwaysOnTop"))->isChecked();
    if (wasOnTop) {
        mnuWinAlwaysOnTop_Click();
    }
    auto* box = new frmAbout(*services_.programs, services_.dialogs, windowIcon(), this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this, [this, wasOnTop] {
        if (wasOnTop) {
            mnuWinAlwaysOnTop_Click();
        }
    });
    box->open();
}

} // namespace tallyrow
