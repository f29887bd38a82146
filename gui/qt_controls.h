// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The engine's small controls over Qt widgets.

#include "core/controls.h"
#include "gui/focus_tracker.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace tallyrow {

// The back colour the adapters last gave a control (32-bit colour or a system colour); a
// control never painted has its kind's system colour.
Color backColorOf(const QWidget& control);

// Common to the text boxes: focus through the tracker, back colour, enabled state, width.
class QtTextBoxBase : public TextBox {
public:
    QtTextBoxBase(QWidget* widget, FocusTracker& focus) : widget_(widget), focus_(focus) {}
    void setFocus() override { focus_.moveTo(widget_); }
    bool hasFocus() const override { return focus_.current() == widget_; }
    void setBackColor(Color color) override;
    Color backColor() const { return backColor_; }
    void setEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    bool isEnabled() const override { return widget_->isEnabled(); }
    int width() const override;
    void setWidth(int twips) override;

private:
    QWidget* widget_;
    FocusTracker& focus_;
    Color backColor_ = kWindowBackgroundColor;
};

// A one-line box. Positions are counted in the engine's characters (bytes of UTF-8, which
// for the program's own ASCII texts are the characters).
class QtLineEditBox : public QtTextBoxBase {
public:
    QtLineEditBox(QLineEdit* edit, FocusTracker& focus) : QtTextBoxBase(edit, focus), edit_(edit) {}

    std::string text() const override { return edit_->text().toStdString(); }
    std::size_t length() const override;
    void setText(std::string_view text) override;
    void append(std::string_view text) override;
    std::size_t selStart() const override;
    std::size_t selLength() const override;
    void setSelStart(std::size_t position) override;
    void setSelLength(std::size_t length) override;
    std::string selectedText() const override { return edit_->selectedText().toStdString(); }
    void replaceSelection(std::string_view text) override;
    void setAlignment(TextAlignment alignment) override;

private:
    QLineEdit* edit_;
};

// The tape: lines held as the document's blocks, so that appending a line costs the line.
// The engine sees the lines joined by CR LF.
class QtTapeBox : public QtTextBoxBase {
public:
    QtTapeBox(QPlainTextEdit* edit, FocusTracker& focus)
        : QtTextBoxBase(edit, focus), edit_(edit) {}

    std::string text() const override;
    std::size_t length() const override;
    void setText(std::string_view text) override;
    void append(std::string_view text) override;
    std::size_t selStart() const override;
    std::size_t selLength() const override;
    void setSelStart(std::size_t position) override;
    void setSelLength(std::size_t length) override;
    std::string selectedText() const override;
    void replaceSelection(std::string_view text) override;
    void setAlignment(TextAlignment alignment) override;

private:
    QPlainTextEdit* edit_;
    // Between the engine's positions (each line break two characters) and the document's.
    std::size_t toEnginePosition(int documentPosition) const;
    int toDocumentPosition(std::size_t enginePosition) const;
};

// A check box drawn as a button; setting its value runs its click handler.
class QtToggleButton : public ToggleButton {
public:
    QtToggleButton(QPushButton* button, std::function<void()> onClick);
    int value() const override { return button_->isChecked() ? 1 : 0; }
    void setValue(int value) override;
    void setEnabled(bool enabled) override { button_->setEnabled(enabled); }
    bool isEnabled() const override { return button_->isEnabled(); }
    void setCaption(std::string_view caption) override;

private:
    QPushButton* button_;
    std::function<void()> onClick_;
};

// The title of a top-level window.
class QtWindowCaption : public WindowCaption {
public:
    explicit QtWindowCaption(QWidget* window) : window_(window) {}
    std::string caption() const override { return window_->windowTitle().toStdString(); }
    void setCaption(std::string_view caption) override;

private:
    QWidget* window_;
};

class QtMenuItem : public MenuItem {
public:
    explicit QtMenuItem(QAction* action) : action_(action) {}
    std::string caption() const override { return action_->text().toStdString(); }
    void setCaption(std::string_view caption) override;
    bool isChecked() const override { return action_->isChecked(); }
    void setChecked(bool checked) override { action_->setChecked(checked); }
    bool isEnabled() const override { return action_->isEnabled(); }
    void setEnabled(bool enabled) override { action_->setEnabled(enabled); }

private:
    QAction* action_;
};

class QtButton : public Button {
public:
    QtButton(QPushButton* button, FocusTracker& focus) : button_(button), focus_(focus) {}
    void setFocus() override { focus_.moveTo(button_); }
    bool isVisible() const override { return !button_->isHidden(); }
    void setVisible(bool visible) override { button_->setVisible(visible); }
    Color backColor() const override { return backColor_; }
    void setBackColor(Color color) override;

private:
    QPushButton* button_;
    FocusTracker& focus_;
    Color backColor_ = kButtonFaceColor;
};

// Types into whichever control has the focus, through the same events as the keyboard.
class QtKeyboard : public Keyboard {
public:
    explicit QtKeyboard(FocusTracker& focus) : focus_(focus) {}
    void typeCharacter(char c) override;
    void typeBackspace() override { typeCharacter('\b'); }

private:
    FocusTracker& focus_;
};

// The system clipboard, plain text.
class QtClipboard : public Clipboard {
public:
    void clear() override;
    void setText(std::string_view text) override;
    std::string text() const override;
};

// Message boxes, the beep and the colour chooser as real dialogs over a parent window.
// The parent is asked for at each dialog: the window that was there last time may have
// been closed and deleted since (the main window is loaded again as a new window).
class QtDialogs : public Dialogs {
public:
    using ParentSource = std::function<QWidget*()>;
    explicit QtDialogs(ParentSource parent = {}) : parent_(std::move(parent)) {}
    void setParentSource(ParentSource parent) { parent_ = std::move(parent); }
    MessageAnswer messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                             MessageIcon icon) override;
    void beep() override;
    std::optional<Color> chooseColor(Color initial) override;

private:
    ParentSource parent_;
    QWidget* parent() const { return parent_ ? parent_() : nullptr; }
};

} // namespace tallyrow
