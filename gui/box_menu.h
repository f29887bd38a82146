// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The context menu of the program's text boxes. Qt's own menu would cut, copy, paste and undo
// by itself, past the checks the keys go through; this one runs the commands its box runs
// for the same keys. A box without undo shows Undo and Redo disabled.

#include <QPoint>
#include <QWidget>

#include <functional>

namespace tallyrow {

struct BoxMenuCommands {
    std::function<void()> cut;
    std::function<void()> copy;
    std::function<void()> paste;
    std::function<void()> undo = {};
    std::function<void()> redo = {};
};

// Shows the menu of box (a line edit or a plain-text box) at globalPos and runs the command
// chosen before it returns.
void showBoxMenu(QWidget& box, const QPoint& globalPos, const BoxMenuCommands& commands);

} // namespace tallyrow
