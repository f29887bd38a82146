// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The adding machine's state, named as the window's variables. Only the engine writes it;
// the windows and tests read it through CalcEngine::calcState().

#include "engine/operation.h"

#include <cstdint>
#include <string>

namespace tallyrow {

struct CalcState {
    // Zero, empty or False at start-up, except mblnNewCalc.
    double mdblTotal = 0;
    double mdblMemory = 0;
    double mdblLastPosted = 0;
    Operation mstrTapeMark = Operation::None;
    Operation mstrOperator = Operation::None;
    Operation mstrPendingOp = Operation::None;
    // Why the operation just applied cannot be posted; the tape writer prints it as the
    // error line instead of the amount. Empty when it succeeded.
    std::string mstrErrorText;
    std::int16_t mintMode = 0;
    bool mblnTempCalc = false;
    bool mblnPointKeyed = false;
    bool mblnEntryUsed = false;
    bool mblnEntryPosted = false;
    bool mblnNewCalc = true;
    std::string mstrTextAtMouseDown;
    // The tape as the last Pad Tape change left it: a tape with lines warns once per change.
    std::string mstrTapeAtPadChange;
};

} // namespace tallyrow
