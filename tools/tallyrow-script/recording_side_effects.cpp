// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tallyrow-script/recording_side_effects.h"

#include "mainwindow/desktop_programs.h"

#include <utility>

namespace tallyrow::script {
namespace {

// Answers the program's dialogs and start requests from values set beforehand, and notes what was
// asked. A dialog method takes its prepared answer with std::exchange, which puts the default back
// in the same step, so an answer serves one dialog and its setter has to run before the action
// that opens the dialog. Message boxes, the print, export and correction dialogs, program starts
// and help requests all go into the shared record_, which takeRecord hands over. The colour
// chooser uses up its answer without leaving an entry.
QString fromEngine(std::string_view text) {
    // The view carries its own length and need not end in a null character, so the size is passed
    // along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MessageAnswer RecordingSideEffects::messageBox(std::string_view text, std::string_view title,
                                               MessageButtons buttons, MessageIcon icon) {
    MessageAnswer answer = MessageAnswer::OK;
    // An OK box leaves the prepared answer alone. With No prepared, an OK box returns OK, the next
    // Yes/No box returns No and the one after it Yes.
    if (buttons == MessageButtons::YesNo) {
        answer = std::exchange(nextAnswer_, MessageAnswer::Yes);
    }
    const auto answerName = [](MessageAnswer a) {
        switch (a) {
        case MessageAnswer::Yes:
            return QStringLiteral("Yes");
        case MessageAnswer::No:
            return QStringLiteral("No");
        case MessageAnswer::OK:
            break;
        }
        return QStringLiteral("OK");
    };
    // The fields are filled by position and the title comes first, while the method's parameters
    // start with the text. Both are strings, so a swap would still compile.
    record_.messages.push_back(RecordedMessage{
        fromEngine(title), fromEngine(text),
        buttons == MessageButtons::YesNo ? QStringLiteral("YesNo") : QStringLiteral("OK"),
        icon == MessageIcon::Question ? QStringLiteral("Question") : QString(),
        answerName(answer)});
    return answer;
}

std::optional<Color> RecordingSideEffects::chooseColor(Color /*initial*/) {
    return std::exchange(nextColor_, std::nullopt);
}

bool RecordingSideEffects::start(std::string_view program,
                                 const std::vector<std::string>& arguments) {
    const QString name = fromEngine(program);
    // Found as the program's own start finds it.
    if (findProgram(name).isEmpty()) {
        return false;
    }
    StartedProgram started{name, {}};
    for (const std::string& argument : arguments) {
        started.arguments.append(fromEngine(argument));
    }
    record_.started.push_back(std::move(started));
    return true;
}

bool RecordingSideEffects::openInTextEditor(std::string_view file) {
#ifdef Q_OS_WIN
    const QString program = QStringLiteral("notepad.exe");
#else
    const QString program = fromEngine(kDesktopOpener);
#endif
    record_.started.push_back(StartedProgram{program, {fromEngine(file)}});
    return true;
}

void RecordingSideEffects::showHelp(std::string_view file, std::string_view command) {
    record_.help.push_back(HelpRequest{fromEngine(file), fromEngine(command)});
}

TapePrintOutcome RecordingSideEffects::printTape(QWidget* /*parent*/, const TapePrintJob& job) {
    const std::optional<QString> file = std::exchange(nextPrint_, std::nullopt);
    // Noted before printing is tried: the entry says Print even when the print functions cannot be
    // had, which shows only in the returned outcome.
    record_.messages.push_back(RecordedMessage{
        QStringLiteral("Print Tape"), file.value_or(QString()), QStringLiteral("PrintCancel"),
        QString(), file ? QStringLiteral("Print") : QStringLiteral("Cancel")});
    if (!file) {
        return {};
    }
    QString error;
    const TapePrintFunctions* functions = printSupport_.functions(error);
    if (functions == nullptr) {
        return {TapePrintOutcome::Kind::Failed, printSupportMissing(error)};
    }
    return functions->printToPdf(*file, job);
}

std::optional<TapeExportTarget> RecordingSideEffects::chooseExportFile(QWidget* /*parent*/) {
    std::optional<TapeExportTarget> target = std::exchange(nextExport_, std::nullopt);
    // The entry keeps the file but not its format. The target is read here and not moved from,
    // because it is returned below.
    record_.messages.push_back(
        RecordedMessage{QStringLiteral("Export Tape"), target ? target->file : QString(),
                        QStringLiteral("SaveCancel"), QString(),
                        target ? QStringLiteral("Save") : QStringLiteral("Cancel")});
    return target;
}

std::optional<LineCorrection> RecordingSideEffects::askLineCorrection(QWidget* /*parent*/,
                                                                      const LineCorrection& posted,
                                                                      Dialogs& /*dialogs*/) {
    const std::optional<ScriptedCorrection> scripted = std::exchange(nextCorrection_, std::nullopt);
    QString answer = QStringLiteral("Cancel");
    std::optional<LineCorrection> correction;
    if (scripted) {
        // A Delete names neither amount nor key, so it carries both as posted.
        correction = LineCorrection{scripted->choice, scripted->amount.value_or(posted.amount),
                                    scripted->key.value_or(posted.key)};
        answer = scripted->choice == LineCorrectionChoice::Delete   ? QStringLiteral("Delete")
                 : scripted->choice == LineCorrectionChoice::Insert ? QStringLiteral("Insert")
                                                                    : QStringLiteral("Change");
    }
    record_.messages.push_back(RecordedMessage{
        QStringLiteral("Correct Line"), QString::fromStdString(posted.amount + " " + posted.key),
        QStringLiteral("ChangeDeleteInsertCancel"), QString(), answer});
    return correction;
}

SideEffectRecord RecordingSideEffects::takeRecord() {
    // The fresh record has its beep count at 0. Answers that are set but not yet used stay
    // prepared.
    return std::exchange(record_, SideEffectRecord{});
}

} // namespace tallyrow::script
