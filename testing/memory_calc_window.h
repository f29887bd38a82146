// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's controls in memory, wired to the engine from the same handler table as
// the real window's widgets: the same handlers run for the same events. Tests, benchmarks
// and fuzzers drive the adding machine through it as a user would.

#include "engine/calc_engine.h"
#include "engine/handler_table.h"
#include "testing/memory_controls.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace tallyrow {

class MemoryCalcWindow {
public:
    // A freshly loaded and activated window in the given mode (0 adding machine, 1
    // calculator) with two decimal places, the tape cleared and the focus in the entry box,
    // working with the program-wide variables it is handed.
    explicit MemoryCalcWindow(ProgramState& state, int mode = 1);
    // The same, in a freshly started program of its own.
    explicit MemoryCalcWindow(int mode = 1);

    MemoryFocus focus;
    MemoryDialogs dialogs;
    MemoryClipboard clipboard;
    MemoryKeyboard keyboard{focus};

    MemoryTextBox txtEntry{focus, "txtEntry", kEntryMaxLength};
    MemoryTextBox txtTape{focus, "txtTape"};
    MemoryTextBox txtDec{focus, "txtDec", 1};
    MemoryToggleButton chkFloatingDec{focus, "chkFloatingDec"};
    MemoryToggleButton chkShiftDec{focus, "chkShiftDec"};
    MemoryToggleButton chkTapeOff{focus, "chkTapeOff"};
    MemoryMenuItem mnuEditCut{"Cu&t"};
    MemoryMenuItem mnuEditCopy{"&Copy"};
    MemoryMenuItem mnuEditPaste{"&Paste"};
    MemoryMenuItem mnuEditFloatingDecimal{"&Floating Decimal"};
    MemoryMenuItem mnuEditStationaryDecimal{"&Stationary Decimal"};
    MemoryMenuItem mnuWinTapeOff{"&Tape Off"};
    MemoryMenuItem mnuWinPadTape{"&Pad Tape"};
    MemoryMenuItem mnuWinModes{"Modes"};
    std::array<MemoryMenuItem, 2> mnuWinMode{MemoryMenuItem{"&Adding Machine"},
                                             MemoryMenuItem{"&Calculator"}};
    MemoryWindowCaption caption;

    CalcEngine& engine() { return *engine_; }
    ProgramState& state() { return state_; }

    // The key buttons by name: "cmdPlus", "cmdNumber(7)", "cmdMemPlus".
    MemoryButton& button(const std::string& name);

    // Types each character into the control that has the focus.
    void type(std::string_view text);
    // One key by name: "Enter", "Backspace", "Delete", "Left", "Right", "Home", "End",
    // "Escape", or "Ctrl+LETTER" (the Edit menu's shortcuts run their commands first).
    void key(std::string_view name);
    // Clicks a key button, toggle button or text box by name.
    void click(const std::string& name);
    // Chooses a menu command by name ("mnuEditPaste", "mnuWinMode(0)").
    void menu(const std::string& name);

    // The engine's view of a tape: lines joined by CR LF.
    const std::string& tape() const { return txtTape.textRef(); }
    const std::string& entry() const { return txtEntry.textRef(); }

private:
    ProgramState ownState_;
    ProgramState& state_;
    std::map<std::string, std::unique_ptr<MemoryButton>> buttons_;
    std::unique_ptr<CalcEngine> engine_;

    MemoryButton& addButton(const std::string& name);
    MemoryTextBox* textBox(std::string_view name);
    MemoryToggleButton* toggle(std::string_view name);
    MemoryMenuItem* menuItem(std::string_view name);
    void wire(const ControlHandlers& handlers);
};

} // namespace tallyrow
