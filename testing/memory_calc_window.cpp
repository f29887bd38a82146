// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/memory_calc_window.h"

#include "core/keys.h"

#include <stdexcept>

namespace tallyrow {

// The delegation passes ownState_ by reference before it is constructed. That holds because the
// other constructor builds every member before its body hands state_ to the engine.
MemoryCalcWindow::MemoryCalcWindow(int mode) : MemoryCalcWindow(ownState_, mode) {}

MemoryCalcWindow::MemoryCalcWindow(ProgramState& state, int mode) : state_(state) {
    // One table drives both passes: the loop below makes the buttons, and the loop after the
    // engine is built attaches the handlers.
    const std::vector<ControlHandlers> handlers = calcControlHandlers();
    // Every control the engine answers that is not a box, a toggle or a menu item is a key.
    for (const ControlHandlers& entry : handlers) {
        if (textBox(entry.control) == nullptr && toggle(entry.control) == nullptr &&
            menuItem(entry.control) == nullptr) {
            addButton(entry.control);
        }
    }
    // The buttons have to exist by now: button() throws std::invalid_argument for a name that
    // addButton has not stored.
    engine_ = std::make_unique<CalcEngine>(
        CalcControls{.txtEntry = txtEntry,
                     .txtTape = txtTape,
                     .txtDec = txtDec,
                     .chkFloatingDec = chkFloatingDec,
                     .chkShiftDec = chkShiftDec,
                     .chkTapeOff = chkTapeOff,
                     .mnuEditFloatingDecimal = mnuEditFloatingDecimal,
                     .mnuEditStationaryDecimal = mnuEditStationaryDecimal,
                     .mnuWinTapeOff = mnuWinTapeOff,
                     .mnuWinPadTape = mnuWinPadTape,
                     .mnuWinModes = mnuWinModes,
                     .mnuWinMode = {&mnuWinMode[0], &mnuWinMode[1]},
                     .cmdMemPlus = button("cmdMemPlus"),
                     .cmdSquareRoot = button("cmdSquareRoot"),
                     .caption = caption,
                     .dialogs = dialogs,
                     .clipboard = clipboard,
                     .keyboard = keyboard},
        state_);
    // Wiring waits until here because wire() dereferences engine_.
    for (const ControlHandlers& entry : handlers) {
        wire(entry);
    }

    // As loaded and first activated: an empty entry, two places, the tape at its header
    // and unpadded, the chosen mode.
    CalcEngine& e = *engine_;
    txtDec.setText("2");
    txtEntry.setWidth(kEntryWidth);
    txtTape.setText(kTapeHeader);
    e.ApplyPadTape();
    // This calls the engine directly and not through the menu item, so the check on mnuWinModes
    // that wire() adds plays no part in choosing the first mode.
    e.mnuWinMode_Click(static_cast<std::int16_t>(mode));
    e.cmdClearTape_Click();
}

// Sorts a control by the same lookups as the constructor, so a name that reaches the last branch
// already has its button. The closures hold this, so the window must stay at one address while
// they can run.
void MemoryCalcWindow::wire(const ControlHandlers& handlers) {
    const auto bound = [this](const std::function<void(CalcEngine&)>& handler) {
        return boundTo(*engine_, handler);
    };
    if (MemoryTextBox* box = textBox(handlers.control)) {
        if (handlers.keyPress) {
            // The handler is copied into the closure because the table it comes from is local to
            // the constructor. keyAscii is passed on by reference, so a change the engine makes to
            // it gets back to the caller.
            box->onKeyPress = [this, run = handlers.keyPress](int& keyAscii) {
                run(*engine_, keyAscii);
            };
        }
        if (handlers.keyUp) {
            box->onKeyUp = [this, run = handlers.keyUp](int keyCode, int shift) {
                run(*engine_, keyCode, shift);
            };
        }
        box->onMouseDown = bound(handlers.mouseDown);
        box->onMouseUp = bound(handlers.mouseUp);
        box->onGotFocus = bound(handlers.gotFocus);
        box->onLostFocus = bound(handlers.lostFocus);
    } else if (MemoryToggleButton* toggleButton = toggle(handlers.control)) {
        toggleButton->onClick = bound(handlers.click);
    } else if (MemoryMenuItem* item = menuItem(handlers.control)) {
        item->onClick = bound(handlers.click);
        if (item == &mnuWinMode[0] || item == &mnuWinMode[1]) {
            // The modes stay closed while a calculation is open, as in the real window.
            item->onClick = [this, run = item->onClick] {
                // Tested at each click, since the menu's state changes after wiring. run is a copy
                // of the handler bound above, taken before the assignment replaces it.
                if (mnuWinModes.isEnabled()) {
                    run();
                }
            };
        }
    } else {
        button(handlers.control).onClick = bound(handlers.click);
    }
}

// The map owns the button through a pointer, so the returned reference stays good as more are
// added. Adding the same name again would destroy the earlier button.
MemoryButton& MemoryCalcWindow::addButton(const std::string& name) {
    auto created = std::make_unique<MemoryButton>(focus, name);
    MemoryButton& result = *created;
    buttons_[name] = std::move(created);
    return result;
}

// Null means that the name is no text box; wire(), click() and the constructor use that to tell
// kinds of control apart.
MemoryTextBox* MemoryCalcWindow::textBox(std::string_view name) {
    for (MemoryTextBox* box : {&txtEntry, &txtTape, &txtDec}) {
        if (box->name() == name) {
            return box;
        }
    }
    return nullptr;
}

MemoryToggleButton* MemoryCalcWindow::toggle(std::string_view name) {
    for (MemoryToggleButton* button : {&chkFloatingDec, &chkShiftDec, &chkTapeOff}) {
        if (button->name() == name) {
            return button;
        }
    }
    return nullptr;
}

// Unlike the other lookups this one throws, so callers try it last.
MemoryButton& MemoryCalcWindow::button(const std::string& name) {
    const auto found = buttons_.find(name);
    if (found == buttons_.end()) {
        throw std::invalid_argument("no button " + name);
    }
    return *found->second;
}

// An element of the mode array is named with its index, as in "mnuWinMode(1)". The parent
// mnuWinModes is not in the table, so it cannot be chosen by name.
MemoryMenuItem* MemoryCalcWindow::menuItem(std::string_view name) {
    const std::pair<std::string_view, MemoryMenuItem*> items[] = {
        {"mnuEditCut", &mnuEditCut},
        {"mnuEditCopy", &mnuEditCopy},
        {"mnuEditPaste", &mnuEditPaste},
        {"mnuEditFloatingDecimal", &mnuEditFloatingDecimal},
        {"mnuEditStationaryDecimal", &mnuEditStationaryDecimal},
        {"mnuWinTapeOff", &mnuWinTapeOff},
        {"mnuWinPadTape", &mnuWinPadTape},
        {"mnuWinMode(0)", &mnuWinMode[0]},
        {"mnuWinMode(1)", &mnuWinMode[1]},
    };
    for (const auto& [itemName, item] : items) {
        if (itemName == name) {
            return item;
        }
    }
    return nullptr;
}

void MemoryCalcWindow::type(std::string_view text) {
    for (const char c : text) {
        keyboard.typeCharacter(c);
    }
}

// The target is fetched before any command runs, so a shortcut that moves the focus still sends
// its key to the control that had it at the press. Length 6 is "Ctrl+" and one capital letter;
// "Ctrl+Up" matches nothing here and ends in the throw.
void MemoryCalcWindow::key(std::string_view name) {
    FocusTarget* target = focus.focused();
    if (name.starts_with("Ctrl+") && name.size() == 6) {
        const char letter = name[5];
        // Menu shortcuts take the key before the focused box sees it.
        MemoryMenuItem* shortcut = letter == 'X'   ? &mnuEditCut
                                   : letter == 'C' ? &mnuEditCopy
                                   : letter == 'V' ? &mnuEditPaste
                                                   : nullptr;
        if (shortcut != nullptr) {
            shortcut->choose();
            if (target != nullptr) {
                target->receiveKey(letter, ShiftFlag::Ctrl);
            }
        } else if (target != nullptr) {
            // Other letters arrive as control characters, counted from A as 1: "Ctrl+H" gives 72 -
            // 65 + 1 = 8, the same character as Backspace.
            target->receiveCharacter(static_cast<char>(letter - 'A' + 1));
        }
        return;
    }
    const std::pair<std::string_view, int> characterKeys[] = {
        {"Enter", '\r'}, {"Backspace", '\b'}, {"Escape", '\x1b'}};
    for (const auto& [keyName, character] : characterKeys) {
        if (keyName == name) {
            type(std::string(1, static_cast<char>(character)));
            return;
        }
    }
    // These keys have no character, so they go to the focused control as key codes. With no focus
    // a known name is ignored without an error.
    const std::pair<std::string_view, int> plainKeys[] = {
        {"Delete", KeyCode::Delete}, {"Left", KeyCode::Left}, {"Right", KeyCode::Right},
        {"Up", KeyCode::Up},         {"Down", KeyCode::Down}, {"Home", KeyCode::Home},
        {"End", KeyCode::End}};
    for (const auto& [keyName, code] : plainKeys) {
        if (keyName == name) {
            if (target != nullptr) {
                target->receiveKey(code, ShiftFlag::None);
            }
            return;
        }
    }
    throw std::invalid_argument("no key " + std::string(name));
}

// A text box only takes the focus. The button comes last because its lookup throws on an unknown
// name.
void MemoryCalcWindow::click(const std::string& name) {
    if (MemoryToggleButton* toggleButton = toggle(name)) {
        toggleButton->click();
    } else if (MemoryTextBox* box = textBox(name)) {
        box->takeFocus();
    } else {
        button(name).click();
    }
}

void MemoryCalcWindow::menu(const std::string& name) {
    MemoryMenuItem* item = menuItem(name);
    if (item == nullptr) {
        throw std::invalid_argument("no menu " + name);
    }
    item->choose();
}

} // namespace tallyrow
