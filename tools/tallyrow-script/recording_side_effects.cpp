#include "tools/tallyrow-script/recording_side_effects.h"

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

SideEffectRecord RecordingSideEffects::takeRecord() {
    return std::exchange(record_, SideEffectRecord{});
}

} // namespace tallyrow::script
