// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's controls as the engine works them, able to be held: while a whole
// session is replayed (a correction, a restore) the engine's changes are kept here and each
// control is given only its final state at the end. A Qt control does real work on every
// change (a line edit lays out its text, a menu item tells its menus, a colour repaints),
// which for a long tape would cost far more than the replay itself.

#include "core/controls.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

// Wrappers that stand between the engine and the real controls and can put its changes off.
// Outside a hold they mostly pass calls straight on. hold() copies the state needed from the real
// control, after which setters change the copy and getters answer from it, so the engine reads
// back what it has just written. release() then passes on the outcome, either what was marked as
// changed or what differs from the real control. The text boxes and buttons share one HeldFocus,
// so that one of them at a time counts as focused. Each hold() needs its release() before the next
// hold().
class QPushButton;

namespace tallyrow {

// Which held control has the focus while the controls are held: the focus moves only on
// paper then, without the got- and lost-focus handlers, which only colour the boxes.
struct HeldFocus {
    // Only an address to compare with, never followed. Releasing the controls does not move the
    // real focus to it; restoreJournal sets the focus itself after the release.
    const void* current = nullptr;
};

// While held, caret_ never passes the end of text_, and caret_ plus selected_ does not either; the
// setters below keep to this, and the substr and replace calls rely on it.
class HeldTextBox : public ForwardingTextBox {
public:
    HeldTextBox(TextBox& box, HeldFocus& focus) : ForwardingTextBox(box), focus_(focus) {}

    // Reads the real box directly and clears the change marks. Called again before release(), it
    // would overwrite the held state and lose the changes made so far.
    void hold() {
        text_ = box_.text();
        caret_ = box_.selStart();
        selected_ = box_.selLength();
        width_ = box_.width();
        enabled_ = box_.isEnabled();
        if (box_.hasFocus()) {
            focus_.current = this;
        }
        // The colour and alignment are not read from the box, so their held values may be old; the
        // cleared marks keep release() from writing them unless they are set during this hold.
        changed_ = {};
        holding_ = true;
    }
    // Gives the box its final state; a box whose text is set again ends with its caret and
    // selection as the engine left them.
    virtual void release() {
        // Switched off before the box is touched, so that a handler set off by the changes below
        // sees the real box through this wrapper and not the held copy.
        holding_ = false;
        if (changed_.text) {
            box_.setText(text_);
        }
        // The text goes first because the positions refer to it, and the start goes before the
        // length because setting the start drops the selection.
        if (changed_.text || changed_.selection) {
            box_.setSelStart(caret_);
            box_.setSelLength(selected_);
        }
        if (changed_.width) {
            box_.setWidth(width_);
        }
        if (changed_.enabled) {
            box_.setEnabled(enabled_);
        }
        if (changed_.backColor) {
            box_.setBackColor(backColor_);
        }
        if (changed_.alignment) {
            box_.setAlignment(alignment_);
        }
    }
    bool holding() const { return holding_; }

    std::string text() const override { return holding_ ? text_ : box_.text(); }
    std::size_t length() const override { return holding_ ? text_.size() : box_.length(); }
    void setText(std::string_view text) override {
        if (!holding_) {
            box_.setText(text);
            return;
        }
        // A new text puts the caret at its end with nothing selected: after "125" the caret is 3.
        text_ = text;
        caret_ = text_.size();
        selected_ = 0;
        changed_.text = true;
    }
    void append(std::string_view text) override {
        if (!holding_) {
            box_.append(text);
            return;
        }
        // Caret and selection stay where they were. However many lines are appended, the box is
        // given the whole text once, at the release.
        text_ += text;
        changed_.text = true;
    }
    std::size_t selStart() const override { return holding_ ? caret_ : box_.selStart(); }
    std::size_t selLength() const override { return holding_ ? selected_ : box_.selLength(); }
    void setSelStart(std::size_t position) override {
        if (!holding_) {
            box_.setSelStart(position);
            return;
        }
        // A position past the end becomes the end. The selection is dropped, so a caller that
        // wants one sets the start first and the length after it.
        caret_ = std::min(position, text_.size());
        selected_ = 0;
        changed_.selection = true;
    }
    void setSelLength(std::size_t length) override {
        if (!holding_) {
            box_.setSelLength(length);
            return;
        }
        // Cuts the length to what follows the caret: in "12.50" with the caret at 3, a length of 9
        // becomes 2. The subtraction is unsigned and would wrap round to a huge number if the
        // caret lay past the end.
        selected_ = std::min(length, text_.size() - caret_);
        changed_.selection = true;
    }
    std::string selectedText() const override {
        return holding_ ? text_.substr(caret_, selected_) : box_.selectedText();
    }
    void replaceSelection(std::string_view text) override {
        if (!holding_) {
            box_.replaceSelection(text);
            return;
        }
        // With nothing selected this inserts at the caret. In "12.50" with the point selected
        // (caret 2, length 1), replacing it by "," gives "12,50" and leaves the caret at 3.
        text_.replace(caret_, selected_, text);
        caret_ += text.size();
        selected_ = 0;
        changed_.text = true;
    }
    void setFocus() override {
        if (!holding_) {
            box_.setFocus();
            return;
        }
        focus_.current = this;
    }
    bool hasFocus() const override { return holding_ ? focus_.current == this : box_.hasFocus(); }
    void setBackColor(Color color) override {
        if (!holding_) {
            box_.setBackColor(color);
            return;
        }
        backColor_ = color;
        changed_.backColor = true;
    }
    void setEnabled(bool enabled) override {
        if (!holding_) {
            box_.setEnabled(enabled);
            return;
        }
        enabled_ = enabled;
        changed_.enabled = true;
    }
    bool isEnabled() const override { return holding_ ? enabled_ : box_.isEnabled(); }
    int width() const override { return holding_ ? width_ : box_.width(); }
    void setWidth(int twips) override {
        if (!holding_) {
            box_.setWidth(twips);
            return;
        }
        width_ = twips;
        changed_.width = true;
    }
    void setAlignment(TextAlignment alignment) override {
        if (!holding_) {
            box_.setAlignment(alignment);
            return;
        }
        alignment_ = alignment;
        changed_.alignment = true;
    }

protected:
    // The text as it was held last, kept after the release for whoever compares it.
    std::string text_;

private:
    // Marks what was set, not what differs: a value set back to what it was is still written at
    // the release.
    struct Changed {
        bool text = false, selection = false, width = false, enabled = false, backColor = false,
             alignment = false;
    };
    HeldFocus& focus_;
    bool holding_ = false;
    Changed changed_;
    std::size_t caret_ = 0;
    std::size_t selected_ = 0;
    int width_ = 0;
    bool enabled_ = true;
    Color backColor_ = 0;
    TextAlignment alignment_ = TextAlignment::Right;
};

// A toggle: its click handler runs on every change, held or not, since it is the engine's;
// only the button's own check waits for the release.
class HeldToggle : public ToggleButton {
public:
    // showValue sets only the button's look. The release uses it in place of setValue because
    // onClick has already run for each held change and must not run again for the same one.
    HeldToggle(ToggleButton& toggle, std::function<void(int)> showValue,
               std::function<void()> onClick)
        : toggle_(toggle), showValue_(std::move(showValue)), onClick_(std::move(onClick)) {}

    void hold() {
        value_ = toggle_.value();
        enabled_ = toggle_.isEnabled();
        enabledChanged_ = false;
        holding_ = true;
    }
    void release() {
        holding_ = false;
        // A toggle flipped on and off again while held ends as it began: its handler has run
        // twice, but the button is left alone.
        if (value_ != toggle_.value()) {
            showValue_(value_);
        }
        if (enabledChanged_) {
            toggle_.setEnabled(enabled_);
        }
    }

    int value() const override { return holding_ ? value_ : toggle_.value(); }
    void setValue(int value) override {
        if (!holding_) {
            toggle_.setValue(value);
            return;
        }
        // Setting the value it already has is no click, so the handler does not run.
        if (value == value_) {
            return;
        }
        // Stored before the handler runs, so that a handler asking for value() gets the new one,
        // and one that sets the same value again returns at once.
        value_ = value;
        onClick_();
    }
    void setEnabled(bool enabled) override {
        if (!holding_) {
            toggle_.setEnabled(enabled);
            return;
        }
        enabled_ = enabled;
        enabledChanged_ = true;
    }
    bool isEnabled() const override { return holding_ ? enabled_ : toggle_.isEnabled(); }
    // Not held: a caption reaches the button at once, even during a replay.
    void setCaption(std::string_view caption) override { toggle_.setCaption(caption); }

private:
    ToggleButton& toggle_;
    std::function<void(int)> showValue_;
    std::function<void()> onClick_;
    bool holding_ = false;
    int value_ = 0;
    bool enabled_ = true;
    bool enabledChanged_ = false;
};

// The check and the enabled state need no change marks, since release() compares them with the
// real item. One that ends where it began costs the menus nothing.
class HeldMenuItem : public MenuItem {
public:
    explicit HeldMenuItem(MenuItem& item) : item_(item) {}

    void hold() {
        checked_ = item_.isChecked();
        enabled_ = item_.isEnabled();
        // Empty means that no caption was set during this hold, and release() then leaves the
        // item's own.
        caption_.reset();
        holding_ = true;
    }
    void release() {
        holding_ = false;
        if (checked_ != item_.isChecked()) {
            item_.setChecked(checked_);
        }
        if (enabled_ != item_.isEnabled()) {
            item_.setEnabled(enabled_);
        }
        if (caption_) {
            item_.setCaption(*caption_);
        }
    }

    std::string caption() const override { return caption_.value_or(item_.caption()); }
    void setCaption(std::string_view caption) override {
        if (!holding_) {
            item_.setCaption(caption);
            return;
        }
        caption_ = std::string(caption);
    }
    bool isChecked() const override { return holding_ ? checked_ : item_.isChecked(); }
    void setChecked(bool checked) override {
        if (!holding_) {
            item_.setChecked(checked);
            return;
        }
        checked_ = checked;
    }
    bool isEnabled() const override { return holding_ ? enabled_ : item_.isEnabled(); }
    void setEnabled(bool enabled) override {
        if (!holding_) {
            item_.setEnabled(enabled);
            return;
        }
        enabled_ = enabled;
    }

private:
    MenuItem& item_;
    bool holding_ = false;
    bool checked_ = false;
    bool enabled_ = true;
    std::optional<std::string> caption_;
};

// Holds visibility and colour, compared with the real button at the release. Taking the focus
// while held only changes the shared HeldFocus, which takes it from whichever box had it.
class HeldButton : public Button {
public:
    HeldButton(Button& button, HeldFocus& focus) : button_(button), focus_(focus) {}

    void hold() {
        visible_ = button_.isVisible();
        backColor_ = button_.backColor();
        holding_ = true;
    }
    void release() {
        holding_ = false;
        if (visible_ != button_.isVisible()) {
            button_.setVisible(visible_);
        }
        if (backColor_ != button_.backColor()) {
            button_.setBackColor(backColor_);
        }
    }

    void setFocus() override {
        if (!holding_) {
            button_.setFocus();
            return;
        }
        focus_.current = this;
    }
    bool isVisible() const override { return holding_ ? visible_ : button_.isVisible(); }
    void setVisible(bool visible) override {
        if (!holding_) {
            button_.setVisible(visible);
            return;
        }
        visible_ = visible;
    }
    Color backColor() const override { return holding_ ? backColor_ : button_.backColor(); }
    void setBackColor(Color color) override {
        if (!holding_) {
            button_.setBackColor(color);
            return;
        }
        backColor_ = color;
    }

private:
    Button& button_;
    HeldFocus& focus_;
    bool holding_ = false;
    bool visible_ = true;
    Color backColor_ = 0;
};

// Of all the captions set during a hold, only the last reaches the window; if none was set,
// release() leaves the title as it is.
class HeldCaption : public WindowCaption {
public:
    explicit HeldCaption(WindowCaption& caption) : caption_(caption) {}

    void hold() {
        held_.reset();
        holding_ = true;
    }
    void release() {
        holding_ = false;
        if (held_) {
            caption_.setCaption(*held_);
        }
    }
    std::string caption() const override { return held_.value_or(caption_.caption()); }
    void setCaption(std::string_view caption) override {
        if (!holding_) {
            caption_.setCaption(caption);
            return;
        }
        held_ = std::string(caption);
    }

private:
    WindowCaption& caption_;
    bool holding_ = false;
    std::optional<std::string> held_;
};

} // namespace tallyrow
