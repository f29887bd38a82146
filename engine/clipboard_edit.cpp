// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, Copy and Paste on whichever box has the focus. A paste into the entry box replaces
// the whole entry and must be a number the box can hold.

#include "core/number_text.h"
#include "engine/calc_engine.h"

namespace tallyrow {

namespace {
constexpr std::string_view kNotANumberMessage = "Pasted entry is not a valid number.";

bool isDigitOrEmpty(std::string_view text) {
    return text.empty() || (text.size() == 1 && text[0] >= '0' && text[0] <= '9');
}
} // namespace

TextBox* CalcEngine::focusedTextBox() const {
    for (TextBox* box : {&c_.txtEntry, &c_.txtTape, &c_.txtDec}) {
        if (box->hasFocus()) {
            return box;
        }
    }
    return nullptr;
}

void CalcEngine::mnuEditCopy_Click() {
    if (TextBox* box = focusedTextBox()) {
        c_.clipboard.clear();
        c_.clipboard.setText(box->selectedText());
    }
}

void CalcEngine::mnuEditCut_Click() {
    if (TextBox* box = focusedTextBox()) {
        c_.clipboard.clear();
        c_.clipboard.setText(box->selectedText());
        if (box == &c_.txtTape) {
            journalTapeEdit("");
        }
        box->replaceSelection("");
    }
}

void CalcEngine::mnuEditPaste_Click() {
    TextBox* box = focusedTextBox();
    if (box == nullptr) {
        return;
    }
    const std::string pasted = c_.clipboard.text();
    if (box == &c_.txtEntry) {
        c_.txtEntry.setText(pasted);
        validateReplacedEntry();
    } else if (box == &c_.txtDec) {
        // The places box takes what its keys allow, one digit, so that a paste can never
        // leave it holding something every later posting would fail on.
        const std::size_t kept = c_.txtDec.length() - c_.txtDec.selLength();
        const std::size_t keep = kept >= 1 ? 0 : 1;
        const std::string before = c_.txtDec.text();
        c_.txtDec.replaceSelection(std::string_view(pasted).substr(0, keep));
        if (!isDigitOrEmpty(c_.txtDec.text())) {
            c_.txtDec.setText(before);
            c_.dialogs.beep();
        }
    } else {
        journalTapeEdit(pasted);
        box->replaceSelection(pasted);
    }
}

// At most 20 characters can be pasted into the entry box. A longer text is refused whole
// rather than cut, because a cut number is a different number. What the formatter then
// shows may be longer (digit groups, places), as for a typed entry; the box widens for it.
void CalcEngine::validateReplacedEntry() {
    const auto refuse = [this] {
        c_.dialogs.messageBox(kNotANumberMessage, kAppTitle);
        c_.txtEntry.setText("");
    };
    std::string text = c_.txtEntry.text();
    if (text.size() > kEntryMaxLength || !isNumber(text)) {
        refuse();
        return;
    }
    try {
        cutExcessDecimals(text);
    } catch (const RuntimeFailure& failure) {
        ReportError(failure);
        return;
    }
    // A cut text must still be the number pasted, less some decimals. Where the decimals
    // counted run into an exponent, the cut takes the exponent with them and leaves no
    // number (1.5E-07 becomes 1.5E) or another one (1.23E5 becomes 1.23).
    const bool cut = c_.txtEntry.text() != text;
    if (!isNumber(c_.txtEntry.text()) || (cut && text.find_first_of("Ee") != std::string::npos)) {
        refuse();
        return;
    }
    mblnEntryUsed = false;
    FormatEntry();
}

void CalcEngine::cutExcessDecimals(std::string text) {
    if (!floatingDecimal() && text.find('.') != std::string::npos) {
        mblnPointKeyed = true;
        // Excess decimals are cut off, not rounded: the user sees only what was pasted.
        const std::size_t decimals = text.size() - (text.find('.') + 1);
        const auto d = static_cast<std::size_t>(decimalPlaces());
        if (d < decimals) {
            text.resize(d == 0 ? text.size() - decimals - 1 : text.size() - decimals + d);
            c_.txtEntry.setText(text);
        }
    }
}

} // namespace tallyrow
