#include "tools/tallyrow-script/recording_side_effects.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace tallyrow::script {
namespace {

QString fromEngine(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MessageAnswer RecordingSideEffects::messageBox(std::string_view text, std::string_view title,
                                               MessageButtons buttons, MessageIcon icon) {
    MessageAnswer answer = MessageAnswer::OK;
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
    // A name without a folder is looked for on PATH, as the system's start does.
    const bool isPath = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
    const QFileInfo file(isPath ? name : QStandardPaths::findExecutable(name));
    if (name.isEmpty() || !file.isFile() || !file.isExecutable()) {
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
    const QString program = QStringLiteral("xdg-open");
#endif
    record_.started.push_back(StartedProgram{program, {fromEngine(file)}});
    return true;
}

void RecordingSideEffects::showHelp(std::string_view file, std::string_view command) {
    record_.help.push_back(HelpRequest{fromEngine(file), fromEngine(command)});
}

SideEffectRecord RecordingSideEffects::takeRecord() {
    return std::exchange(record_, SideEffectRecord{});
}

} // namespace tallyrow::script
