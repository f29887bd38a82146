#pragma once

// The one owner of the program's side effects while a script drives it: every message box
// is recorded and answered at once, beeps are counted, the colour chooser returns what the
// script said. Nothing is shown to anybody.

#include "engine/controls.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallyrow::script {

struct RecordedMessage {
    QString title;
    QString text;
    QString buttons; // "OK" or "YesNo"
    QString icon;    // "" or "Question"
    QString answer;  // "OK", "Yes" or "No"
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

class RecordingSideEffects : public Dialogs {
public:
    MessageAnswer messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                             MessageIcon icon) override;
    void beep() override { ++record_.beeps; }
    std::optional<Color> chooseColor(Color initial) override;

    // The answer to the next message box that asks Yes or No; after it, Yes again.
    void setNextAnswer(MessageAnswer answer) { nextAnswer_ = answer; }
    // What the next colour chooser returns (nothing: Cancel); after it, Cancel again.
    void setNextColor(std::optional<Color> color) { nextColor_ = color; }

    // Hands over what was recorded and starts a fresh record.
    SideEffectRecord takeRecord();

private:
    SideEffectRecord record_;
    MessageAnswer nextAnswer_ = MessageAnswer::Yes;
    std::optional<Color> nextColor_;
};

} // namespace tallyrow::script
