// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape box as the engine writes it, with the journal record that wrote each of its
// lines, so that a line the user chooses can be traced back to the key that posted it.
// Every call goes on to the window's box.

#include "core/controls.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace tallyrow {

inline constexpr std::size_t kNoRecord = std::numeric_limits<std::size_t>::max();

class TrackedTape : public ForwardingTextBox {
public:
    explicit TrackedTape(TextBox& tape) : ForwardingTextBox(tape) {}

    // The record whose lines are being written now; kNoRecord when none is.
    void setWritingRecord(std::size_t record) { writing_ = record; }
    // The record that wrote each line of the tape, line 0 the header.
    const std::vector<std::size_t>& lineRecords() const { return lineRecords_; }

    void setText(std::string_view text) override {
        box_.setText(text);
        lineRecords_.assign(lineBreaks(text) + 1, kNoRecord);
    }
    void append(std::string_view text) override {
        box_.append(text);
        lineRecords_.insert(lineRecords_.end(), lineBreaks(text), writing_);
    }
    // A cut or paste: the lines it brings or joins were posted by no key of their own; a line
    // it leaves whole keeps its posting.
    void replaceSelection(std::string_view text) override {
        const std::string tape = box_.text();
        const std::size_t start = std::min(box_.selStart(), tape.size());
        const std::size_t end = std::min(start + box_.selLength(), tape.size());
        const std::size_t lastLine = lineRecords_.size() - 1;
        const std::size_t first =
            std::min(lineBreaks(std::string_view(tape).substr(0, start)), lastLine);
        const std::size_t last = std::min(
            first + lineBreaks(std::string_view(tape).substr(start, end - start)), lastLine);
        const bool startsAtLineEnd = start == tape.size() || tape.compare(start, 2, "\r\n") == 0;
        const bool startsAtLineStart =
            start == 0 || (start >= 2 && tape.compare(start - 2, 2, "\r\n") == 0);
        const bool endsAtLineStart =
            end == 0 || (end >= 2 && tape.compare(end - 2, 2, "\r\n") == 0);
        const bool endsAtLineEnd = end == tape.size() || tape.compare(end, 2, "\r\n") == 0;
        std::vector<std::size_t> brought(lineBreaks(text) + 1, kNoRecord);
        if (brought.size() > 1) {
            if (startsAtLineEnd && text.starts_with("\r\n")) {
                brought.front() = lineRecords_[first];
            }
            if (endsAtLineStart && text.ends_with("\r\n")) {
                brought.back() = lineRecords_[last];
            }
        } else if (text.empty()) {
            if (startsAtLineStart && endsAtLineStart) {
                brought.front() = lineRecords_[last];
            } else if (startsAtLineEnd && endsAtLineEnd) {
                brought.front() = lineRecords_[first];
            }
        }
        box_.replaceSelection(text);
        const auto begin = lineRecords_.begin() + static_cast<std::ptrdiff_t>(first);
        lineRecords_.erase(begin, begin + static_cast<std::ptrdiff_t>(last - first + 1));
        lineRecords_.insert(lineRecords_.begin() + static_cast<std::ptrdiff_t>(first),
                            brought.begin(), brought.end());
    }

private:
    std::size_t writing_ = kNoRecord;
    std::vector<std::size_t> lineRecords_{kNoRecord};

    static std::size_t lineBreaks(std::string_view text) {
        std::size_t count = 0;
        for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
             at = text.find("\r\n", at + 2)) {
            ++count;
        }
        return count;
    }
};

} // namespace tallyrow
