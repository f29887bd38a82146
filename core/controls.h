// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The small controls the engine works through. The engine reads and writes the window's
// controls at each use, as a person would see them; it never keeps a copy. The Qt window
// implements these over its widgets, the tests and fuzzers in memory.
//
// Contract shared by every implementation: a change the engine makes to a control runs
// that control's own event handling before the call returns (setting a toggle's value
// runs its click handler; moving the focus runs the lost- and got-focus handlers).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrow {

// 32-bit colour, red in the low byte. The two system colours are symbolic values that
// each window maps to its palette.
using Color = std::uint32_t;
inline constexpr Color kButtonFaceColor = 0x8000000F;
inline constexpr Color kWindowBackgroundColor = 0x80000005;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kGreen = 0x00FF00;

enum class TextAlignment { Left, Right };

class TextBox {
public:
    virtual ~TextBox() = default;

    virtual std::string text() const = 0;
    virtual std::size_t length() const = 0;
    // Replaces the whole text; the caret goes to the end and nothing is selected.
    virtual void setText(std::string_view text) = 0;
    // Adds text at the end without touching what is there: a long tape costs the line only.
    virtual void append(std::string_view text) = 0;

    // Caret and selection, in characters from the start.
    virtual std::size_t selStart() const = 0;
    virtual std::size_t selLength() const = 0;
    // Moves the caret (clamped to the text) and selects nothing.
    virtual void setSelStart(std::size_t position) = 0;
    // Selects from the caret on (clamped to the text).
    virtual void setSelLength(std::size_t length) = 0;
    virtual std::string selectedText() const = 0;
    // Replaces the selection (or inserts at the caret) and leaves the caret after it.
    virtual void replaceSelection(std::string_view text) = 0;

    virtual void setFocus() = 0;
    virtual bool hasFocus() const = 0;
    virtual void setBackColor(Color color) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // Width in twips.
    virtual int width() const = 0;
    virtual void setWidth(int twips) = 0;
    // Where the lines sit across the box.
    virtual void setAlignment(TextAlignment alignment) = 0;
};

// A box that passes every call on to another: the base of the boxes that watch what is
// written to a box and override only the calls they watch.
class ForwardingTextBox : public TextBox {
public:
    explicit ForwardingTextBox(TextBox& box) : box_(box) {}

    std::string text() const override { return box_.text(); }
    std::size_t length() const override { return box_.length(); }
    void setText(std::string_view text) override { box_.setText(text); }
    void append(std::string_view text) override { box_.append(text); }
    std::size_t selStart() const override { return box_.selStart(); }
    std::size_t selLength() const override { return box_.selLength(); }
    void setSelStart(std::size_t position) override { box_.setSelStart(position); }
    void setSelLength(std::size_t length) override { box_.setSelLength(length); }
    std::string selectedText() const override { return box_.selectedText(); }
    void replaceSelection(std::string_view text) override { box_.replaceSelection(text); }
    void setFocus() override { box_.setFocus(); }
    bool hasFocus() const override { return box_.hasFocus(); }
    void setBackColor(Color color) override { box_.setBackColor(color); }
    void setEnabled(bool enabled) override { box_.setEnabled(enabled); }
    bool isEnabled() const override { return box_.isEnabled(); }
    int width() const override { return box_.width(); }
    void setWidth(int twips) override { box_.setWidth(twips); }
    void setAlignment(TextAlignment alignment) override { box_.setAlignment(alignment); }

protected:
    TextBox& box_;
};

// A box's limit on what the user types, for a box the program may write longer texts into:
// TYPED characters replace the SELECTED ones of the box's LENGTH, so those do not count.
constexpr bool typedTextFits(std::size_t length, std::size_t selected, std::size_t typed,
                             std::size_t maxLength) {
    return typed <= maxLength && length - selected <= maxLength - typed;
}

// A graphical check box: value 0 is up, 1 is pressed.
class ToggleButton {
public:
    virtual ~ToggleButton() = default;
    virtual int value() const = 0;
    // Runs the button's click handler when the value changes.
    virtual void setValue(int value) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
};

class MenuItem {
public:
    virtual ~MenuItem() = default;
    virtual std::string caption() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

class Button {
public:
    virtual ~Button() = default;
    virtual void setFocus() = 0;
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual Color backColor() const = 0;
    virtual void setBackColor(Color color) = 0;
};

// The window's title bar.
class WindowCaption {
public:
    virtual ~WindowCaption() = default;
    virtual std::string caption() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
};

enum class MessageButtons { OK, YesNo };
enum class MessageIcon { None, Question };
enum class MessageAnswer { OK, Yes, No };

// Message boxes, the beep and the colour chooser: one owner that tests can answer.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer messageBox(std::string_view text, std::string_view title,
                                     MessageButtons buttons = MessageButtons::OK,
                                     MessageIcon icon = MessageIcon::None) = 0;
    virtual void beep() = 0;
    // The chosen colour, or nothing when the chooser was cancelled.
    virtual std::optional<Color> chooseColor(Color initial) = 0;
};

// The system clipboard, plain text only.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(std::string_view text) = 0;
    // An empty text when the clipboard holds no text.
    virtual std::string text() const = 0;
};

// Delivers a keystroke to the control that has the focus as if the user typed it: its
// key-press handling, the insertion at the caret and its key-up handling all run.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual void typeCharacter(char c) = 0;
    virtual void typeBackspace() = 0;
};

// Programs the program starts. Nothing goes through a shell: the program and each argument
// reach the system exactly as given, so no text of the user's can become a command.
class Programs {
public:
    virtual ~Programs() = default;
    // Starts PROGRAM (a path, or a name found on the search path) with ARGUMENTS, detached:
    // it is not watched afterwards. True when it started.
    virtual bool start(std::string_view program, const std::vector<std::string>& arguments) = 0;
    // Opens FILE, a plain-text file, in the desktop's default text editor. True when the
    // editor (or the desktop's lookup of it) started.
    virtual bool openInTextEditor(std::string_view file) = 0;
};

// Requests to show the program's help file, in a viewer that is not watched afterwards.
class HelpRequests {
public:
    virtual ~HelpRequests() = default;
    // Shows FILE: kHelpContents opens it at its start, helpContext(N) at topic N.
    virtual void showHelp(std::string_view file, std::string_view command) = 0;
};

inline constexpr std::string_view kHelpContents = "contents";
inline std::string helpContext(int topic) {
    return "context " + std::to_string(topic);
}

// The application's title, on every message box that names no other.
inline constexpr std::string_view kAppTitle = "Tallyrow";

} // namespace tallyrow
