// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The entry box: a line edit that tells the window about mouse edits. A drop, a middle-click
// paste or a command of the box's own context menu changes the text behind the keyboard's
// back; the window checks the result when the mouse is done with it.

#include "gui/box_menu.h"

#include <QLineEdit>

#include <functional>

namespace tallyrow {

class EntryBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;
    // What the context menu's Cut, Copy and Paste run: the window's own commands, which
    // check their edit themselves.
    BoxMenuCommands menuCommands;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace tallyrow
