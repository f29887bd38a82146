// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one owner of the program's side effects while a script drives it: every message box
// is recorded and answered at once, beeps are counted, the colour chooser and the tape's
// print and export dialogs return what the script said, programs and help requests are recorded
// instead of being started or shown. Nothing is shown to anybody and nothing is started.

#include "core/controls.h"
#include "mainwindow/tape_dialogs.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace tallyrow::script {

struct RecordedMessage {
    QString title;
    QString text;
    // "OK", "YesNo"; "PrintCancel", "SaveCancel", "ChangeDeleteInsertCancel" for the tape's
    // dialogs
    QString buttons;
    QString icon;   // "" or "Question"
    QString answer; // "OK", "Yes", "No"; "Print", "Save", "Change", "Delete", "Insert", "Cancel"
};

// A script's answer to the Correct Line dialog: what it leaves out stays as posted.
struct ScriptedCorrection {
    LineCorrectionChoice choice = LineCorrectionChoice::Change;
    std::optional<std::string> amount;
    std::optional<std::string> key;
};

struct StartedProgram {
    QString program;
    QStringList arguments;
};

struct HelpRequest {
    QString file;
    QString command;
};

// What happened since the previous snapshot.
struct SideEffectRecord {
    std::vector<RecordedMessage> messages;
    int beeps = 0;
    std::vector<StartedProgram> started;
    std::vector<HelpRequest> help;
};

class RecordingSideEffects : public Dialogs,
                             public Programs,
                             public HelpRequests,
                             public TapeDialogs {
public:
    MessageAnswer messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                             MessageIcon icon) override;
    void beep() override { ++record_.beeps; }
    std::optional<Color> chooseColor(Color initial) override;

    // Recorded as started when the program would start: PROGRAM is an executable file, by
    // its absolute path or found in an absolute folder of PATH (findProgram). Otherwise
    // nothing is recorded and the start fails, as it would for the program.
    bool start(std::string_view program, const std::vector<std::string>& arguments) override;
    // The desktop's lookup of the default editor, recorded as the program Qt runs for it
    // (xdg-open FILE; notepad.exe FILE on Windows). Always taken to succeed: whether the
    // test machine has a desktop must not change a script's result.
    bool openInTextEditor(std::string_view file) override;
    void showHelp(std::string_view file, std::string_view command) override;
    // Recorded as a dialog titled "Print Tape" whose text is the file answered; printed to
    // that PDF file by the program's own print module, as the dialog's Print to File does.
    TapePrintOutcome printTape(QWidget* parent, const TapePrintJob& job) override;
    // Recorded as a dialog titled "Export Tape" whose text is the file answered.
    std::optional<TapeExportTarget> chooseExportFile(QWidget* parent) override;
    // Recorded as a dialog titled "Correct Line" whose text is the posted amount and key;
    // answered as the script said, or cancelled.
    std::optional<LineCorrection> askLineCorrection(QWidget* parent, const LineCorrection& posted,
                                                    Dialogs& dialogs) override;

    // The answer to the next message box that asks Yes or No; after it, Yes again.
    void setNextAnswer(MessageAnswer answer) { nextAnswer_ = answer; }
    // What the next colour chooser returns (nothing: Cancel); after it, Cancel again.
    void setNextColor(std::optional<Color> color) { nextColor_ = color; }
    // The PDF file the next print dialog prints to (nothing: Cancel); after it, Cancel again.
    void setNextPrint(std::optional<QString> file) { nextPrint_ = std::move(file); }
    // What the next export dialog returns (nothing: Cancel); after it, Cancel again.
    void setNextExport(std::optional<TapeExportTarget> target) { nextExport_ = std::move(target); }
    // The answer to the next Correct Line dialog (nothing: Cancel); after it, Cancel again.
    void setNextCorrection(std::optional<ScriptedCorrection> answer) {
        nextCorrection_ = std::move(answer);
    }

    // Hands over what was recorded and starts a fresh record.
    SideEffectRecord takeRecord();

private:
    SideEffectRecord record_;
    MessageAnswer nextAnswer_ = MessageAnswer::Yes;
    std::optional<Color> nextColor_;
    std::optional<QString> nextPrint_;
    std::optional<TapeExportTarget> nextExport_;
    std::optional<ScriptedCorrection> nextCorrection_;
    TapePrintSupport printSupport_;
};

} // namespace tallyrow::script
