// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A field of the financial calculator. The window chooses what a field selects when it
// takes the focus (from the caret to the end); the line edit's own focus handling, which
// selects all of a field that the focus reaches by Tab, must not choose again after it.

#include <QFocusEvent>
#include <QLineEdit>

namespace tallyrow {

class AnnuityField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        const bool selected = hasSelectedText();
        const int start = selected ? selectionStart() : cursorPosition();
        const int length = selected ? selectionLength() : 0;
        QLineEdit::focusInEvent(event);
        if (selected) {
            setSelection(start, length);
        } else {
            setCursorPosition(start);
        }
    }
};

} // namespace tallyrow
