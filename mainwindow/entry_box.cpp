// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/entry_box.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace tallyrow {

void EntryBox::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) {
        onMouseDown();
    }
    QLineEdit::mousePressEvent(event);
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (onMouseUp) {
        onMouseUp();
    }
}

void EntryBox::dropEvent(QDropEvent* event) {
    if (onMouseDown) {
        onMouseDown();
    }
    QLineEdit::dropEvent(event);
    if (onMouseUp) {
        onMouseUp();
    }
}

// The menu runs to its end here, so its edit is checked as soon as it is made. Cut, Copy and
// Paste check their own edit; the text they leave is where the check starts again.
void EntryBox::contextMenuEvent(QContextMenuEvent* event) {
    if (onMouseDown) {
        onMouseDown();
    }
    const auto checked = [this](const std::function<void()>& command) {
        return [this, command] {
            if (command) {
                command();
            }
            if (onMouseDown) {
                onMouseDown();
            }
        };
    };
    showBoxMenu(*this, event->globalPos(),
                {.cut = checked(menuCommands.cut),
                 .copy = checked(menuCommands.copy),
                 .paste = checked(menuCommands.paste)});
    if (onMouseUp) {
        onMouseUp();
    }
}

} // namespace tallyrow
