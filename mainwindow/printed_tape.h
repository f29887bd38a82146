// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape as another window prints on it: every call goes to the tape box, and what is
// appended is also handed to the session journal, so a restored tape has it in its place.

#include "core/controls.h"
#include "engine/calc_engine.h"

namespace tallyrow {

class PrintedTape : public TextBox {
public:
    PrintedTape(TextBox& tape, CalcEngine& engine) : tape_(tape), engine_(engine) {}

    std::string text() const override { return tape_.text(); }
    std::size_t length() const override { return tape_.length(); }
    void setText(std::string_view text) override { tape_.setText(text); }
    void append(std::string_view text) override {
        engine_.journalPrint(text);
        tape_.append(text);
    }
    std::size_t selStart() const override { return tape_.selStart(); }
    std::size_t selLength() const override { return tape_.selLength(); }
    void setSelStart(std::size_t position) override { tape_.setSelStart(position); }
    void setSelLength(std::size_t length) override { tape_.setSelLength(length); }
    std::string selectedText() const override { return tape_.selectedText(); }
    void replaceSelection(std::string_view text) override { tape_.replaceSelection(text); }
    void setFocus() override { tape_.setFocus(); }
    bool hasFocus() const override { return tape_.hasFocus(); }
    void setBackColor(Color color) override { tape_.setBackColor(color); }
    void setEnabled(bool enabled) override { tape_.setEnabled(enabled); }
    bool isEnabled() const override { return tape_.isEnabled(); }
    int width() const override { return tape_.width(); }
    void setWidth(int twips) override { tape_.setWidth(twips); }
    void setAlignment(TextAlignment alignment) override { tape_.setAlignment(alignment); }

private:
    TextBox& tape_;
    CalcEngine& engine_;
};

} // namespace tallyrow
