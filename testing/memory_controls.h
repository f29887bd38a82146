// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// In-memory controls: a window without a screen, for tests, benchmarks and fuzzers. They
// behave as the window system's controls do where the engine can tell: a focus change runs
// the lost- and got-focus handlers, typing runs key press, insertion and key up, a toggle
// whose value changes runs its click handler.

#include "core/controls.h"

#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace tallyrow {

class FocusTarget;

// Which control has the keyboard focus.
class MemoryFocus {
public:
    FocusTarget* focused() const { return focused_; }
    void moveTo(FocusTarget* target);

private:
    FocusTarget* focused_ = nullptr;
};

class FocusTarget {
public:
    FocusTarget(MemoryFocus& focus, std::string name) : focus_(focus), name_(std::move(name)) {}
    virtual ~FocusTarget() = default;
    FocusTarget(const FocusTarget&) = delete;
    FocusTarget& operator=(const FocusTarget&) = delete;

    const std::string& name() const { return name_; }
    bool focused() const { return focus_.focused() == this; }
    void takeFocus() { focus_.moveTo(this); }

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    // A keystroke delivered to this control while it has the focus.
    virtual void receiveCharacter(char /*c*/) {}
    virtual void receiveKey(int /*keyCode*/, int /*shift*/) {}

private:
    MemoryFocus& focus_;
    std::string name_;
};

class MemoryTextBox : public TextBox, public FocusTarget {
public:
    MemoryTextBox(MemoryFocus& focus, std::string name,
                  std::size_t maxLength = std::numeric_limits<std::size_t>::max());

    std::string text() const override { return text_; }
    std::size_t length() const override { return text_.size(); }
    void setText(std::string_view text) override;
    void append(std::string_view text) override;
    std::size_t selStart() const override { return selStart_; }
    std::size_t selLength() const override { return selLength_; }
    void setSelStart(std::size_t position) override;
    void setSelLength(std::size_t length) override;
    std::string selectedText() const override { return text_.substr(selStart_, selLength_); }
    void replaceSelection(std::string_view text) override;
    void setFocus() override { takeFocus(); }
    bool hasFocus() const override { return focused(); }
    void setBackColor(Color color) override { backColor_ = color; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }
    int width() const override { return width_; }
    void setWidth(int twips) override { width_ = twips; }
    void setAlignment(TextAlignment alignment) override { alignment_ = alignment; }

    Color backColor() const { return backColor_; }
    TextAlignment alignment() const { return alignment_; }
    const std::string& textRef() const { return text_; }
    std::size_t maxLength() const { return maxLength_; }

    // What the user does to the box.
    void receiveCharacter(char c) override;
    void receiveKey(int keyCode, int shift) override;
    // A mouse edit: the button goes down, the text changes (a drop, the box's own context
    // menu), the button comes up.
    void mouseEdit(std::string_view newText);

    std::function<void(int&)> onKeyPress;
    std::function<void(int, int)> onKeyUp;
    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;

private:
    std::string text_;
    std::size_t selStart_ = 0;
    std::size_t selLength_ = 0;
    std::size_t maxLength_;
    Color backColor_ = kWindowBackgroundColor;
    bool enabled_ = true;
    int width_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;

    void insertTyped(char c);
    void deleteBackward();
    void deleteForward();
};

class MemoryToggleButton : public ToggleButton, public FocusTarget {
public:
    using FocusTarget::FocusTarget;
    int value() const override { return value_; }
    void setValue(int value) override;
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }
    void setCaption(std::string_view caption) override { caption_ = caption; }
    const std::string& caption() const { return caption_; }

    // A mouse click: the button takes the focus, flips and runs its click handler.
    void click();
    std::function<void()> onClick;

private:
    int value_ = 0;
    bool enabled_ = true;
    std::string caption_;
};

class MemoryButton : public Button, public FocusTarget {
public:
    using FocusTarget::FocusTarget;
    void setFocus() override { takeFocus(); }
    bool isVisible() const override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }
    Color backColor() const override { return backColor_; }
    void setBackColor(Color color) override { backColor_ = color; }

    // A mouse click: the button takes the focus and runs its click handler.
    void click();
    std::function<void()> onClick;

private:
    bool visible_ = true;
    Color backColor_ = kButtonFaceColor;
};

class MemoryMenuItem : public MenuItem {
public:
    explicit MemoryMenuItem(std::string caption) : caption_(std::move(caption)) {}
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view caption) override { caption_ = caption; }
    bool isChecked() const override { return checked_; }
    void setChecked(bool checked) override { checked_ = checked; }
    bool isEnabled() const override { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }

    // Chosen by the user: runs the command when the item is enabled.
    void choose();
    std::function<void()> onClick;

private:
    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
};

class MemoryWindowCaption : public WindowCaption {
public:
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view caption) override { caption_ = caption; }

private:
    std::string caption_;
};

struct RecordedMessage {
    std::string text;
    std::string title;
    MessageButtons buttons;
    MessageIcon icon;
    MessageAnswer answer;
};

// Records every message box and beep, answers Yes/No questions from a queue (Yes when it is
// empty) and the colour chooser from the colour given last.
class MemoryDialogs : public Dialogs {
public:
    MessageAnswer messageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                             MessageIcon icon) override;
    void beep() override { ++beeps; }
    std::optional<Color> chooseColor(Color initial) override;

    std::vector<RecordedMessage> messages;
    int beeps = 0;
    std::deque<MessageAnswer> answers;
    std::optional<Color> nextColor;
    int colorChooserShown = 0;
};

class MemoryClipboard : public Clipboard {
public:
    void clear() override { text_.clear(); }
    void setText(std::string_view text) override { text_ = text; }
    std::string text() const override { return text_; }

private:
    std::string text_;
};

// Delivers keystrokes to whichever memory control has the focus.
class MemoryKeyboard : public Keyboard {
public:
    explicit MemoryKeyboard(MemoryFocus& focus) : focus_(focus) {}
    void typeCharacter(char c) override;
    void typeBackspace() override { typeCharacter('\b'); }

private:
    MemoryFocus& focus_;
};

// Starts no program and shows no help: for windows under test that must never leave the
// process, whatever a click asks for.
class NoPrograms : public Programs {
public:
    bool start(std::string_view /*program*/, const std::vector<std::string>& /*args*/) override {
        return false;
    }
    bool openInTextEditor(std::string_view /*file*/) override { return false; }
};

class NoHelp : public HelpRequests {
public:
    void showHelp(std::string_view /*file*/, std::string_view /*command*/) override {}
};

} // namespace tallyrow
