// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/memory_controls.h"

#include "core/keys.h"

#include <algorithm>

namespace tallyrow {

// Plays the user's part against controls that have no window: each action changes a control's own
// state and calls the handlers assigned to it before returning. Keystrokes travel from the
// keyboard to the control held by the shared focus object, while clicks move that focus first, so
// handlers of the control losing it run ahead of the click's own. Handlers are optional, so each
// is tested before its call. Text boxes keep the start plus the length of the selection within the
// text, which the editing methods rely on.
void MemoryFocus::moveTo(FocusTarget* target) {
    if (target == focused_) {
        return;
    }
    FocusTarget* previous = focused_;
    // The new focus is stored before either handler runs, so a lost-focus handler already finds
    // the target focused.
    focused_ = target;
    if (previous != nullptr && previous->onLostFocus) {
        previous->onLostFocus();
    }
    if (target != nullptr && target->onGotFocus) {
        target->onGotFocus();
    }
}

MemoryTextBox::MemoryTextBox(MemoryFocus& focus, std::string name, std::size_t maxLength)
    : FocusTarget(focus, std::move(name)), maxLength_(maxLength) {}

void MemoryTextBox::setText(std::string_view text) {
    text_ = text;
    selStart_ = text_.size();
    selLength_ = 0;
}

void MemoryTextBox::append(std::string_view text) {
    // The caret and selection stay put; they remain valid because the text only grows.
    text_.append(text);
}

void MemoryTextBox::setSelStart(std::size_t position) {
    selStart_ = std::min(position, text_.size());
    selLength_ = 0;
}

void MemoryTextBox::setSelLength(std::size_t length) {
    // The subtraction cannot wrap, as selStart_ never passes the end. With "12345" and a start of
    // 3, a length of 10 becomes 2.
    selLength_ = std::min(length, text_.size() - selStart_);
}

void MemoryTextBox::replaceSelection(std::string_view text) {
    text_.replace(selStart_, selLength_, text);
    selStart_ += text.size();
    selLength_ = 0;
}

void MemoryTextBox::insertTyped(char c) {
    // The box's own limit applies to what the user types, not to what the program writes.
    if (!typedTextFits(text_.size(), selLength_, 1, maxLength_)) {
        return;
    }
    replaceSelection(std::string_view(&c, 1));
}

void MemoryTextBox::deleteBackward() {
    if (selLength_ > 0) {
        replaceSelection("");
    } else if (selStart_ > 0) {
        text_.erase(selStart_ - 1, 1);
        --selStart_;
    }
}

void MemoryTextBox::deleteForward() {
    if (selLength_ > 0) {
        replaceSelection("");
    } else if (selStart_ < text_.size()) {
        text_.erase(selStart_, 1);
    }
}

void MemoryTextBox::receiveCharacter(char c) {
    // Going through unsigned char keeps bytes above 127 positive, so they pass the test for 32 and
    // up. The handler gets the code by reference: it can substitute another, or set 0 to swallow
    // the key.
    int keyAscii = static_cast<unsigned char>(c);
    if (onKeyPress) {
        onKeyPress(keyAscii);
    }
    // The key-press handler may have moved the focus elsewhere; the character still goes
    // to this box, as the window system delivers it to the control that had the key.
    if (keyAscii == CharCode::Backspace) {
        deleteBackward();
    } else if (keyAscii >= 32) {
        insertTyped(static_cast<char>(keyAscii));
    }
    if (onKeyUp) {
        // Key up reports the character that arrived, even if the key-press handler changed or
        // swallowed it.
        onKeyUp(keyCodeForChar(c), ShiftFlag::None);
    }
}

void MemoryTextBox::receiveKey(int keyCode, int shift) {
    switch (keyCode) {
    case KeyCode::Delete:
        deleteForward();
        break;
    case KeyCode::Left:
        // A selection collapses to its start; otherwise the caret steps back, with 0 checked first
        // because the position is unsigned.
        setSelStart(selLength_ > 0 ? selStart_ : (selStart_ > 0 ? selStart_ - 1 : 0));
        break;
    case KeyCode::Right:
        setSelStart(selLength_ > 0 ? selStart_ + selLength_ : selStart_ + 1);
        break;
    case KeyCode::Home:
        setSelStart(0);
        break;
    case KeyCode::End:
        setSelStart(text_.size());
        break;
    default:
        break;
    }
    if (onKeyUp) {
        onKeyUp(keyCode, shift);
    }
}

void MemoryTextBox::mouseEdit(std::string_view newText) {
    takeFocus();
    if (onMouseDown) {
        onMouseDown();
    }
    // This bypasses maxLength_ and the key handlers.
    setText(newText);
    if (onMouseUp) {
        onMouseUp();
    }
}

void MemoryToggleButton::setValue(int value) {
    // A handler that writes the current value back therefore does not trigger itself again.
    if (value == value_) {
        return;
    }
    value_ = value;
    if (onClick) {
        onClick();
    }
}

void MemoryToggleButton::click() {
    if (!enabled_) {
        return;
    }
    takeFocus();
    setValue(value_ == 0 ? 1 : 0);
}

void MemoryButton::click() {
    if (!visible_) {
        return;
    }
    takeFocus();
    if (onClick) {
        onClick();
    }
}

void MemoryMenuItem::choose() {
    if (enabled_ && onClick) {
        onClick();
    }
}

MessageAnswer MemoryDialogs::messageBox(std::string_view text, std::string_view title,
                                        MessageButtons buttons, MessageIcon icon) {
    MessageAnswer answer = MessageAnswer::OK;
    if (buttons == MessageButtons::YesNo) {
        answer = MessageAnswer::Yes;
        // Only Yes/No boxes consume a queued answer; others leave the queue as it is.
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
    }
    messages.push_back({std::string(text), std::string(title), buttons, icon, answer});
    return answer;
}

std::optional<Color> MemoryDialogs::chooseColor(Color /*initial*/) {
    ++colorChooserShown;
    return nextColor;
}

void MemoryKeyboard::typeCharacter(char c) {
    if (FocusTarget* target = focus_.focused()) {
        target->receiveCharacter(c);
    }
}

} // namespace tallyrow
