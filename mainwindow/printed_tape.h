// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape as another window prints on it: every call goes to the tape box, and what is
// appended is also handed to the session journal, so a restored tape has it in its place.

#include "core/controls.h"
#include "engine/calc_engine.h"

namespace tallyrow {

class PrintedTape : public ForwardingTextBox {
public:
    PrintedTape(TextBox& tape, CalcEngine& engine) : ForwardingTextBox(tape), engine_(engine) {}

    void append(std::string_view text) override {
        engine_.journalPrint(text);
        box_.append(text);
    }

private:
    CalcEngine& engine_;
};

} // namespace tallyrow
