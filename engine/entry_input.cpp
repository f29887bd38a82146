// SPDX-License-Identifier: GPL-3.0-or-later
// The entry box drives the whole machine from the keyboard: operator and command
// characters run their keys, every other character starts or extends the entry.

#include "core/keys.h"
#include "engine/calc_engine.h"

namespace tallyrow {

void CalcEngine::txtEntry_KeyPress(int& KeyAscii) {
    journalTyping_ = true;
    struct TypingEnds {
        bool& typing;
        ~TypingEnds() { typing = false; }
    } typingEnds{journalTyping_};
    try {
        switch (KeyAscii) {
        // The keypad shows "=" for the total: typed, it is Enter.
        case '=':
        case CharCode::Enter:
            KeyAscii = 0;
            cmdEquals_Click();
            return;
        case CharCode::Backspace: {
            // Backspace right after a comma takes the digit before it, not the comma.
            const std::size_t caret = c_.txtEntry.selStart();
            if (caret > 0 && c_.txtEntry.text()[caret - 1] == ',') {
                c_.txtEntry.setSelStart(caret - 1);
            }
            return;
        }
        case '+':
            KeyAscii = 0;
            cmdPlus_Click();
            return;
        case '-':
            KeyAscii = 0;
            cmdMinus_Click();
            return;
        case '/':
            KeyAscii = 0;
            cmdDivide_Click();
            return;
        case '*':
            KeyAscii = 0;
            cmdTimes_Click();
            return;
        case 'N':
        case 'n':
            KeyAscii = 0;
            cmdChangeSign_Click();
            return;
        case 'P':
        case 'p':
            KeyAscii = 0;
            cmdPercent_Click();
            return;
        case 'S':
        case 's':
            if (mintMode == 1) {
                KeyAscii = 0;
                cmdSquareRoot_Click();
                return;
            }
            break;
        default:
            break;
        }

        if (mblnEntryUsed) {
            // The box shows a posted or stored value: this character starts a new entry.
            mblnEntryUsed = false;
            c_.txtEntry.setText("");
            mblnEntryPosted = false;
        }
        if (!acceptEntryCharacter(KeyAscii)) {
            KeyAscii = 0;
            c_.dialogs.beep();
        }
    } catch (const RuntimeFailure& failure) {
        ReportError(failure);
    }
}

void CalcEngine::txtEntry_KeyUp(int KeyCode, int /*Shift*/) {
    const std::string entry = c_.txtEntry.text();
    if (entry.find('-') != std::string::npos && entry.front() != '-') {
        c_.txtEntry.setText(entry.substr(1));
    }
    // End, Home and the arrows only move the caret; they leave the text as it is.
    if (KeyCode < KeyCode::End || KeyCode > KeyCode::Down) {
        FormatEntry();
        std::string text = c_.txtEntry.text();
        const std::size_t commas = text.find_first_not_of(',');
        if (commas != 0) {
            const std::size_t caret = c_.txtEntry.selStart();
            const std::size_t removed = commas == std::string::npos ? text.size() : commas;
            c_.txtEntry.setText(text.substr(removed));
            c_.txtEntry.setSelStart(caret > removed ? caret - removed : 0);
        }
    }
}

void CalcEngine::txtEntry_MouseDown() {
    mstrTextAtMouseDown = c_.txtEntry.text();
}

// A drop or the box's own context menu changed the text: check it as a pasted entry.
void CalcEngine::txtEntry_MouseUp() {
    if (c_.txtEntry.text() != mstrTextAtMouseDown) {
        validateReplacedEntry();
    }
}

void CalcEngine::txtEntry_GotFocus() {
    c_.txtEntry.setBackColor(state_.glngTextBackColor);
}

void CalcEngine::txtTape_GotFocus() {
    c_.txtEntry.setBackColor(kWhite);
    c_.txtTape.setBackColor(state_.glngTextBackColor);
    // The tape shows its last line.
    c_.txtTape.setSelStart(c_.txtTape.length());
}

void CalcEngine::txtTape_LostFocus() {
    c_.txtTape.setBackColor(kWindowBackgroundColor);
}

} // namespace tallyrow
