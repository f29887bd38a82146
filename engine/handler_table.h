// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which engine handler answers which event of the main window's controls, by the name the
// window gives each control. Both the Qt window and the in-memory one wire their controls
// from this one list, so a new command is added here once.

#include "engine/calc_engine.h"

#include <functional>
#include <string>
#include <vector>

namespace tallyrow {

struct ControlHandlers {
    // "cmdPlus", "cmdNumber(3)", "chkTapeOff", "mnuEditCut", "mnuWinMode(1)", "txtEntry".
    std::string control;
    // A key's or toggle's click, a menu item chosen.
    std::function<void(CalcEngine&)> click = {};
    // A text box's keyboard, mouse and focus events.
    std::function<void(CalcEngine&, int&)> keyPress = {};
    std::function<void(CalcEngine&, int, int)> keyUp = {};
    std::function<void(CalcEngine&)> mouseDown = {};
    std::function<void(CalcEngine&)> mouseUp = {};
    std::function<void(CalcEngine&)> gotFocus = {};
    std::function<void(CalcEngine&)> lostFocus = {};
};

// Every control of the main window that the engine answers, with its handlers.
std::vector<ControlHandlers> calcControlHandlers();

// The handlers of CONTROL in HANDLERS; throws std::out_of_range for a name not there.
const ControlHandlers& handlersOf(const std::vector<ControlHandlers>& handlers,
                                  std::string_view control);

// HANDLER run on ENGINE, as a control's event calls it; empty when HANDLER is.
std::function<void()> boundTo(CalcEngine& engine, const std::function<void(CalcEngine&)>& handler);

} // namespace tallyrow
