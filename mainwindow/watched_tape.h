// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape box as the engine writes it. It notes whether a change of the box came from the
// engine, so that the window can tell when the user typed into the tape where the journal
// does not follow; and it can be held as the other controls are.

#include "mainwindow/held_controls.h"

namespace tallyrow {

class WatchedTape : public HeldTextBox {
public:
    WatchedTape(TextBox& tape, HeldFocus& focus) : HeldTextBox(tape, focus) {}

    // True while a change of the box is the engine's.
    bool engineWriting() const { return writing_ > 0; }

    // The tape as it was last held, until dropHeld().
    const std::string& held() const { return text_; }
    void dropHeld() { text_ = std::string(); }

    void release() override {
        const Writing writing(*this);
        HeldTextBox::release();
    }
    void setText(std::string_view text) override {
        const Writing writing(*this);
        HeldTextBox::setText(text);
    }
    void append(std::string_view text) override {
        const Writing writing(*this);
        HeldTextBox::append(text);
    }
    void replaceSelection(std::string_view text) override {
        const Writing writing(*this);
        HeldTextBox::replaceSelection(text);
    }
    void setAlignment(TextAlignment alignment) override {
        const Writing writing(*this);
        HeldTextBox::setAlignment(alignment);
    }

private:
    class Writing {
    public:
        explicit Writing(WatchedTape& tape) : tape_(tape) { ++tape_.writing_; }
        ~Writing() { --tape_.writing_; }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

    private:
        WatchedTape& tape_;
    };

    int writing_ = 0;
};

} // namespace tallyrow
