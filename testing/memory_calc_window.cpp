#include "testing/memory_calc_window.h"

#include "core/keys.h"

#include <stdexcept>

namespace tallyrow {

MemoryCalcWindow::MemoryCalcWindow(int mode) : MemoryCalcWindow(ownState_, mode) {}

MemoryCalcWindow::MemoryCalcWindow(ProgramState& state, int mode) : state_(state) {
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
                     .cmdMemPlus = addButton("cmdMemPlus", [this] { engine_->cmdMemPlus_Click(); }),
                     .dialogs = dialogs,
                     .clipboard = clipboard,
                     .keyboard = keyboard},
        state_);
    CalcEngine& e = *engine_;

    for (int i = 0; i <= 9; ++i) {
        addButton("cmdNumber(" + std::to_string(i) + ")", [&e, i] { e.cmdNumber_Click(i); });
    }
    addButton("cmdPeriod", [&e] { e.cmdPeriod_Click(); });
    addButton("cmdArrow", [&e] { e.cmdArrow_Click(); });
    addButton("cmdPlus", [&e] { e.cmdPlus_Click(); });
    addButton("cmdMinus", [&e] { e.cmdMinus_Click(); });
    addButton("cmdTimes", [&e] { e.cmdTimes_Click(); });
    addButton("cmdDivide", [&e] { e.cmdDivide_Click(); });
    addButton("cmdEquals", [&e] { e.cmdEquals_Click(); });
    addButton("cmdClearCalc", [&e] { e.cmdClearCalc_Click(); });
    addButton("cmdClearTape", [&e] { e.cmdClearTape_Click(); });
    addButton("cmdClearAll", [&e] { e.cmdClearAll_Click(); });
    addButton("cmdClearCurrent", [&e] { e.cmdClearCurrent_Click(); });
    addButton("cmdMemStore", [&e] { e.cmdMemStore_Click(); });
    addButton("cmdMemRecall", [&e] { e.cmdMemRecall_Click(); });
    addButton("cmdMemClear", [&e] { e.cmdMemClear_Click(); });
    addButton("cmdPercent", [&e] { e.cmdPercent_Click(); });
    addButton("cmdSquareRoot", [&e] { e.cmdSquareRoot_Click(); });
    addButton("cmdChangeSign", [&e] { e.cmdChangeSign_Click(); });

    txtEntry.onKeyPress = [&e](int& keyAscii) { e.txtEntry_KeyPress(keyAscii); };
    txtEntry.onKeyUp = [&e](int keyCode, int shift) { e.txtEntry_KeyUp(keyCode, shift); };
    txtEntry.onMouseDown = [&e] { e.txtEntry_MouseDown(); };
    txtEntry.onMouseUp = [&e] { e.txtEntry_MouseUp(); };
    txtEntry.onGotFocus = [&e] { e.txtEntry_GotFocus(); };
    txtTape.onGotFocus = [&e] { e.txtTape_GotFocus(); };
    txtTape.onLostFocus = [&e] { e.txtTape_LostFocus(); };
    txtDec.onGotFocus = [&e] { e.txtDec_GotFocus(); };
    txtDec.onLostFocus = [&e] { e.txtDec_LostFocus(); };
    txtDec.onKeyPress = [&e](int& keyAscii) { e.txtDec_KeyPress(keyAscii); };
    txtDec.onKeyUp = [&e](int keyCode, int shift) { e.txtDec_KeyUp(keyCode, shift); };

    chkFloatingDec.onClick = [&e] { e.chkFloatingDec_Click(); };
    chkShiftDec.onClick = [&e] { e.chkShiftDec_Click(); };
    chkTapeOff.onClick = [&e] { e.chkTapeOff_Click(); };
    mnuEditCut.onClick = [&e] { e.mnuEditCut_Click(); };
    mnuEditCopy.onClick = [&e] { e.mnuEditCopy_Click(); };
    mnuEditPaste.onClick = [&e] { e.mnuEditPaste_Click(); };
    mnuEditFloatingDecimal.onClick = [&e] { e.mnuEditFloatingDecimal_Click(); };
    mnuEditStationaryDecimal.onClick = [&e] { e.mnuEditStationaryDecimal_Click(); };
    mnuWinTapeOff.onClick = [&e] { e.mnuWinTapeOff_Click(); };

    // As loaded: an empty entry, two places, the tape at its header, the chosen mode.
    txtDec.setText("2");
    txtEntry.setWidth(kEntryWidth);
    e.mintMode = static_cast<std::int16_t>(mode);
    button("cmdSquareRoot").setVisible(mode == 1);
    e.cmdClearTape_Click();
}

MemoryButton& MemoryCalcWindow::addButton(const std::string& name, std::function<void()> onClick) {
    auto created = std::make_unique<MemoryButton>(focus, name);
    created->onClick = std::move(onClick);
    MemoryButton& result = *created;
    buttons_[name] = std::move(created);
    return result;
}

MemoryButton& MemoryCalcWindow::button(const std::string& name) {
    const auto found = buttons_.find(name);
    if (found == buttons_.end()) {
        throw std::invalid_argument("no button " + name);
    }
    return *found->second;
}

MemoryMenuItem* MemoryCalcWindow::menuItem(std::string_view name) {
    const std::pair<std::string_view, MemoryMenuItem*> items[] = {
        {"mnuEditCut", &mnuEditCut},
        {"mnuEditCopy", &mnuEditCopy},
        {"mnuEditPaste", &mnuEditPaste},
        {"mnuEditFloatingDecimal", &mnuEditFloatingDecimal},
        {"mnuEditStationaryDecimal", &mnuEditStationaryDecimal},
        {"mnuWinTapeOff", &mnuWinTapeOff},
        {"mnuWinPadTape", &mnuWinPadTape},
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

void MemoryCalcWindow::click(const std::string& name) {
    for (MemoryToggleButton* toggle : {&chkFloatingDec, &chkShiftDec, &chkTapeOff}) {
        if (toggle->name() == name) {
            toggle->click();
            return;
        }
    }
    for (MemoryTextBox* box : {&txtEntry, &txtTape, &txtDec}) {
        if (box->name() == name) {
            box->takeFocus();
            return;
        }
    }
    button(name).click();
}

void MemoryCalcWindow::menu(const std::string& name) {
    MemoryMenuItem* item = menuItem(name);
    if (item == nullptr) {
        throw std::invalid_argument("no menu " + name);
    }
    item->choose();
}

} // namespace tallyrow
