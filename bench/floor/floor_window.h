// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The floor the main window is measured against: a bare Qt Widgets window with the same
// number and kinds of widgets as the main window (two line edits, a plain text edit, a label,
// 31 push buttons of which three are checkable, one client widget) and a menu bar with the
// same menus and items, and no logic behind any of them. Whatever the main window costs
// beyond this is ours to explain.

#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>

namespace tallyrow::bench {

class FloorWindow : public QMainWindow {
public:
    FloorWindow();

    // The one-line box keys are typed into, as into the main window's entry box.
    QLineEdit* entry() const { return entry_; }
    // The plain text box, for the memory a tape of lines takes in Qt alone.
    QPlainTextEdit* tape() const { return tape_; }

    // From now on Enter appends the entry's text to the text box as a line, the least any
    // program that prints a line pays; the window has no logic until this is asked for.
    void appendLinesOnEnter();

private:
    QLineEdit* entry_ = nullptr;
    QPlainTextEdit* tape_ = nullptr;
    void buildControls();
    void buildMenus();
};

} // namespace tallyrow::bench
