// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape box as the engine writes it. It notes whether a change of the box came from the
// engine, so that the window can tell when the user typed into the tape where the journal
// does not follow; and while a session is replayed it keeps the tape in memory and hands
// it to the box once at the end, since the box lays out every line it is given.

#include "core/controls.h"

#include <algorithm>
#include <string>

namespace tallyrow {

class WatchedTape : public ForwardingTextBox {
public:
    explicit WatchedTape(TextBox& tape) : ForwardingTextBox(tape) {}

    // True while a change of the box is the engine's.
    bool engineWriting() const { return writing_ > 0; }

    // From now on the tape is kept here; release() gives it to the box.
    void hold() {
        held_.clear();
        caret_ = 0;
        selected_ = 0;
        holding_ = true;
    }
    void release() {
        holding_ = false;
        const Writing writing(*this);
        box_.setText(held_);
    }
    // The tape as it was last held, until dropHeld().
    const std::string& held() const { return held_; }
    void dropHeld() { held_ = std::string(); }

    std::string text() const override { return holding_ ? held_ : box_.text(); }
    std::size_t length() const override { return holding_ ? held_.size() : box_.length(); }
    void setText(std::string_view text) override {
        if (holding_) {
            held_ = text;
            caret_ = held_.size();
            selected_ = 0;
            return;
        }
        const Writing writing(*this);
        box_.setText(text);
    }
    void append(std::string_view text) override {
        if (holding_) {
            held_ += text;
            return;
        }
        const Writing writing(*this);
        box_.append(text);
    }
    std::size_t selStart() const override { return holding_ ? caret_ : box_.selStart(); }
    std::size_t selLength() const override { return holding_ ? selected_ : box_.selLength(); }
    void setSelStart(std::size_t position) override {
        if (holding_) {
            caret_ = std::min(position, held_.size());
            selected_ = 0;
            return;
        }
        box_.setSelStart(position);
    }
    void setSelLength(std::size_t length) override {
        if (holding_) {
            selected_ = std::min(length, held_.size() - caret_);
            return;
        }
        box_.setSelLength(length);
    }
    std::string selectedText() const override {
        return holding_ ? held_.substr(caret_, selected_) : box_.selectedText();
    }
    void replaceSelection(std::string_view text) override {
        if (holding_) {
            held_.replace(caret_, selected_, text);
            caret_ += text.size();
            selected_ = 0;
            return;
        }
        const Writing writing(*this);
        box_.replaceSelection(text);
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
    bool holding_ = false;
    std::string held_;
    std::size_t caret_ = 0;
    std::size_t selected_ = 0;
};

} // namespace tallyrow
