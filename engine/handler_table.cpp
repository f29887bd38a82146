// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/handler_table.h"

#include <stdexcept>

namespace tallyrow {

// Builds the list that ties control names to engine handlers, finds an entry in it by name, and
// turns a handler into a call that needs no arguments. Handlers are stored without an engine: each
// takes the CalcEngine as its argument, so one list can serve different engines. A window would
// build the list first, look up a control with handlersOf, then pass its handlers and an engine to
// boundTo. Events a control does not answer stay as empty functions.
std::vector<ControlHandlers> calcControlHandlers() {
    std::vector<ControlHandlers> handlers;
    for (int digit = 0; digit <= 9; ++digit) {
        // The digit is captured by value because the loop variable is gone by the time the key is
        // clicked; cmdNumber(7) keeps its own 7.
        handlers.push_back({.control = "cmdNumber(" + std::to_string(digit) + ")",
                            .click = [digit](CalcEngine& e) { e.cmdNumber_Click(digit); }});
    }
    for (std::int16_t index = 0; index <= 1; ++index) {
        handlers.push_back({.control = "mnuWinMode(" + std::to_string(index) + ")",
                            .click = [index](CalcEngine& e) { e.mnuWinMode_Click(index); }});
    }
    // These handlers share one signature, so a name and a member pointer are enough; std::function
    // calls the pointer on the engine it is given.
    const std::pair<const char*, void (CalcEngine::*)()> clicks[] = {
        {"cmdPeriod", &CalcEngine::cmdPeriod_Click},
        {"cmdArrow", &CalcEngine::cmdArrow_Click},
        {"cmdPlus", &CalcEngine::cmdPlus_Click},
        {"cmdMinus", &CalcEngine::cmdMinus_Click},
        {"cmdTimes", &CalcEngine::cmdTimes_Click},
        {"cmdDivide", &CalcEngine::cmdDivide_Click},
        {"cmdEquals", &CalcEngine::cmdEquals_Click},
        {"cmdClearCalc", &CalcEngine::cmdClearCalc_Click},
        {"cmdClearTape", &CalcEngine::cmdClearTape_Click},
        {"cmdClearAll", &CalcEngine::cmdClearAll_Click},
        {"cmdClearCurrent", &CalcEngine::cmdClearCurrent_Click},
        {"cmdMemPlus", &CalcEngine::cmdMemPlus_Click},
        {"cmdMemStore", &CalcEngine::cmdMemStore_Click},
        {"cmdMemRecall", &CalcEngine::cmdMemRecall_Click},
        {"cmdMemClear", &CalcEngine::cmdMemClear_Click},
        {"cmdPercent", &CalcEngine::cmdPercent_Click},
        {"cmdSquareRoot", &CalcEngine::cmdSquareRoot_Click},
        {"cmdChangeSign", &CalcEngine::cmdChangeSign_Click},
        {"chkFloatingDec", &CalcEngine::chkFloatingDec_Click},
        {"chkShiftDec", &CalcEngine::chkShiftDec_Click},
        {"chkTapeOff", &CalcEngine::chkTapeOff_Click},
        {"mnuEditCut", &CalcEngine::mnuEditCut_Click},
        {"mnuEditCopy", &CalcEngine::mnuEditCopy_Click},
        {"mnuEditPaste", &CalcEngine::mnuEditPaste_Click},
        {"mnuEditFloatingDecimal", &CalcEngine::mnuEditFloatingDecimal_Click},
        {"mnuEditStationaryDecimal", &CalcEngine::mnuEditStationaryDecimal_Click},
        {"mnuWinTapeOff", &CalcEngine::mnuWinTapeOff_Click},
        {"mnuWinPadTape", &CalcEngine::mnuWinPadTape_Click},
    };
    for (const auto& [control, handler] : clicks) {
        handlers.push_back({.control = control, .click = handler});
    }
    // Designated initialisers must follow the order in which ControlHandlers declares its fields,
    // so a new handler has to be put in its place.
    handlers.push_back({.control = "txtEntry",
                        .keyPress = &CalcEngine::txtEntry_KeyPress,
                        .keyUp = &CalcEngine::txtEntry_KeyUp,
                        .mouseDown = &CalcEngine::txtEntry_MouseDown,
                        .mouseUp = &CalcEngine::txtEntry_MouseUp,
                        .gotFocus = &CalcEngine::txtEntry_GotFocus});
    handlers.push_back({.control = "txtTape",
                        .gotFocus = &CalcEngine::txtTape_GotFocus,
                        .lostFocus = &CalcEngine::txtTape_LostFocus});
    handlers.push_back({.control = "txtDec",
                        .keyPress = &CalcEngine::txtDec_KeyPress,
                        .keyUp = &CalcEngine::txtDec_KeyUp,
                        .gotFocus = &CalcEngine::txtDec_GotFocus,
                        .lostFocus = &CalcEngine::txtDec_LostFocus});
    return handlers;
}

// The search is linear and returns the first match, so a second entry with the same name would
// never be found. The result refers into HANDLERS and must not outlive that vector or a change
// that moves its elements.
const ControlHandlers& handlersOf(const std::vector<ControlHandlers>& handlers,
                                  std::string_view control) {
    for (const ControlHandlers& entry : handlers) {
        if (entry.control == control) {
            return entry;
        }
    }
    throw std::out_of_range("no handlers for " + std::string(control));
}

// The handler is copied into the result but the engine is held by reference, so the engine must
// outlive it. An empty handler gives an empty function, which a caller can test before calling.
std::function<void()> boundTo(CalcEngine& engine, const std::function<void(CalcEngine&)>& handler) {
    if (!handler) {
        return {};
    }
    return [&engine, handler] { handler(engine); };
}

} // namespace tallyrow
