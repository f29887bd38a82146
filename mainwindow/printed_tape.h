// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape as another window prints on it: every call goes to the tape box, and what is
// appended goes through the engine, so the session journal has it in its place and the
// tape knows which record wrote its lines.

#include "core/controls.h"
#include "engine/calc_engine.h"

namespace tallyrow {

class PrintedTape : public ForwardingTextBox {
public:
    PrintedTape(TextBox& tape, CalcEngine& engine) : ForwardingTextBox(tape), engine_(engine) {}

    void append(std::string_view text) override { engine_.printOnTape(text); }

private:
    CalcEngine& engine_;
};

} // namespace tallyrow
