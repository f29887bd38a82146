// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tape_csv.h"

#include <optional>
#include <vector>

namespace tallyrow {
namespace {

// Converts the printed tape into CSV, one row for each line that is not blank, leaving out a
// heading on the first line. tapeToCsv cuts the tape at CR LF and asks entryLineOf whether a line
// is an amount with an optional mark. If so, the row gets the plain amount, the mark and whether
// it is a total; otherwise only the text column is filled. appendRow and appendField do the
// joining and quoting.
struct EntryLine {
    std::string amount;
    std::string mark;
};

// Strips blanks only, so a tab stays part of the text.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as the tape prints one: an optional minus, digits with grouping commas, an
// optional fraction and an optional exponent (a floating entry shows what the box shows).
bool isPrintedNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    bool digits = false;
    // A comma counts only after a digit, and the size of the groups is not checked.
    while (i < text.size() && (isDigit(text[i]) || (digits && text[i] == ','))) {
        digits = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            digits = true;
            ++i;
        }
    }
    // Digits on either side of the point will do: ".5" passes, while "-" and "." do not.
    if (!digits) {
        return false;
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        // An exponent needs at least one digit, so "1E+" is refused.
        if (i == exponentStart) {
            return false;
        }
    }
    // Anything behind the number makes the line ordinary text.
    return i == text.size();
}

bool isMark(char c) {
    return c == '+' || c == '-' || c == 'X' || c == '/' || c == 'S' || c == '*';
}

// An entry line is the amount, a blank, the mark (one character, a blank, or nothing) and
// a blank, with padding blanks in front.
std::optional<EntryLine> entryLineOf(std::string_view line) {
    const std::string_view text = trimmed(line);
    if (text.empty()) {
        return std::nullopt;
    }
    std::string_view amount = text;
    std::string mark;
    // The last blank must stand right before a single final mark. "1,250.00 +" splits into
    // "1,250.00" and "+", and the amount comes out as 1250.00. Without a mark the whole text has
    // to be a number.
    if (const std::size_t blank = text.rfind(' ');
        blank != std::string_view::npos && blank + 2 == text.size() && isMark(text.back())) {
        amount = text.substr(0, blank);
        mark = std::string(1, text.back());
    }
    if (!isPrintedNumber(amount)) {
        return std::nullopt;
    }
    std::string plain;
    for (const char c : amount) {
        if (c != ',') {
            plain += c;
        }
    }
    return EntryLine{plain, mark};
}

bool isHeaderLine(std::string_view line) {
    return line == "Top" || line == "Top                    Top";
}

void appendField(std::string& out, std::string_view field) {
    // Only a field with a comma, quote or line break is quoted; quotes inside it are doubled.
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

void appendRow(std::string& out, const std::vector<std::string_view>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendField(out, fields[i]);
    }
    out += "\r\n";
}

} // namespace

std::string tapeToCsv(std::string_view tape) {
    std::string out;
    appendRow(out, {"amount", "mark", "total", "text"});
    std::size_t start = 0;
    bool first = true;
    // With <= a tape that ends in CR LF gets one last empty line, which is skipped below. An empty
    // tape yields just the column names.
    while (start <= tape.size()) {
        const std::size_t end = tape.find("\r\n", start);
        const std::string_view line = tape.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const bool header = first && isHeaderLine(line);
        first = false;
        if (const std::string_view text = trimmed(line); !header && !text.empty()) {
            if (const std::optional<EntryLine> entry = entryLineOf(line)) {
                // "  1,250.00 * " becomes 1250.00,*,yes,"1,250.00 *", where the text column keeps
                // its comma and so is quoted.
                appendRow(out,
                          {entry->amount, entry->mark, entry->mark == "*" ? "yes" : "no", text});
            } else {
                appendRow(out, {"", "", "no", text});
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 2;
    }
    return out;
}

} // namespace tallyrow
