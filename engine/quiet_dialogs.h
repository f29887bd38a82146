// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The engine's message boxes and beeps, which a replay of the journal silences: the user
// saw them when the keys were pressed and needs no second showing of each.

#include "core/controls.h"

namespace tallyrow {

class QuietDialogs : public Dialogs {
public:
    explicit QuietDialogs(Dialogs& shown) : shown_(shown) {}

    bool quiet = false;

    MessageAnswer messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                             MessageIcon icon) override {
        if (quiet) {
            return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::OK;
        }
        return shown_.messageBox(text, title, buttons, icon);
    }
    void beep() override {
        if (!quiet) {
            shown_.beep();
        }
    }
    std::optional<Color> chooseColor(Color initial) override { return shown_.chooseColor(initial); }

private:
    Dialogs& shown_;
};

} // namespace tallyrow
