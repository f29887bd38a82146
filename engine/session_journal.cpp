// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/session_journal.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace tallyrow {

namespace {

// Turns journal records into lines of text and back. journalLine builds a body from the kind word,
// the fields of that kind and the quoted text, then appends a checksum of that body. readJournal
// goes the other way: it checks the first line, splits the rest at newlines, compares each
// checksum and hands the body to parseBody, which takes it apart with a FieldReader. Writer and
// parser share this table and must agree on the order and spacing of fields, so a change to one
// needs the same change in the other.
constexpr std::array<std::pair<JournalKind, std::string_view>, 5> kKindWords = {{
    {JournalKind::Key, "key"},
    {JournalKind::Option, "option"},
    {JournalKind::Print, "print"},
    {JournalKind::TapeEdit, "edit"},
    {JournalKind::Tape, "tape"},
}};

// FNV-1a: enough to tell a line damaged on disk from one written whole.
std::uint32_t lineChecksum(std::string_view body) {
    std::uint32_t hash = 2166136261u;
    for (const char c : body) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed; without
        // it the same line could give different checksums on different platforms.
        hash ^= static_cast<unsigned char>(c);
        // Unsigned arithmetic wraps modulo 2^32, which the hash relies on.
        hash *= 16777619u;
    }
    return hash;
}

std::string hexOf(std::uint32_t value, int digits) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex(static_cast<std::size_t>(digits), '0');
    // Fills from the right, lowest four bits first, so 0x1F with two digits gives "1f" and 10
    // gives "0a". Bits that do not fit in the given digits are dropped. The letters are lower
    // case, and readJournal compares them as text.
    for (int i = digits - 1; i >= 0; --i) {
        hex[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
        value >>= 4;
    }
    return hex;
}

// Control characters, quotes and backslashes escaped; every other byte as it is, so
// amounts and texts stay readable.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Compared as unsigned, since a negative char would pass the test for < 0x20 and bytes of
        // non-ASCII text would all be escaped.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            // A raw newline would split the record in two, because readJournal cuts lines at '\n'
            // before it looks at quotes.
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                // Two digits exactly, as quotedText reads exactly two after \x.
                out += "\\x" + hexOf(byte, 2);
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string_view flag(bool value) {
    return value ? "1" : "0";
}

// Reads the fields of one line's body from left to right.
class FieldReader {
public:
    explicit FieldReader(std::string_view body) : rest_(body) {}

    // Takes everything up to the next blank and leaves that blank for space() to consume. An empty
    // field or one that starts with a quote is refused.
    std::optional<std::string_view> word() {
        if (rest_.empty() || rest_.front() == ' ' || rest_.front() == '"') {
            return std::nullopt;
        }
        const std::size_t end = rest_.find(' ');
        const std::string_view found = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end);
        return found;
    }

    std::optional<std::size_t> number() {
        const auto text = word();
        if (!text) {
            return std::nullopt;
        }
        std::size_t value = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        // The whole word has to be digits: "12x" stops early and is refused, and so is a number
        // too large for size_t.
        if (error != std::errc() || end != text->data() + text->size()) {
            return std::nullopt;
        }
        return value;
    }

    std::optional<bool> namedFlag(std::string_view name) {
        const auto text = word();
        // For "used" the word must be six characters, as in "used=1". The length is tested first,
        // so the index of the '=' is in range.
        if (!text || text->size() != name.size() + 2 || !text->starts_with(name) ||
            (*text)[name.size()] != '=') {
            return std::nullopt;
        }
        const char value = text->back();
        if (value != '0' && value != '1') {
            return std::nullopt;
        }
        return value == '1';
    }

    std::optional<std::string> quotedText() {
        if (rest_.empty() || rest_.front() != '"') {
            return std::nullopt;
        }
        std::string out;
        // Starts behind the opening quote. An escape is consumed as a pair, so an escaped quote
        // does not end the loop.
        std::size_t i = 1;
        while (i < rest_.size() && rest_[i] != '"') {
            char c = rest_[i++];
            if (c == '\\') {
                if (i >= rest_.size()) {
                    return std::nullopt;
                }
                const char escaped = rest_[i++];
                if (escaped == 'r') {
                    c = '\r';
                } else if (escaped == 'n') {
                    c = '\n';
                } else if (escaped == 't') {
                    c = '\t';
                } else if (escaped == '\\' || escaped == '"') {
                    c = escaped;
                } else if (escaped == 'x' && i + 2 <= rest_.size()) {
                    unsigned value = 0;
                    const char* first = rest_.data() + i;
                    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
                    // Both characters must be hex digits; for "4g" the conversion stops after one
                    // and the text is refused.
                    if (error != std::errc() || end != first + 2) {
                        return std::nullopt;
                    }
                    c = static_cast<char>(value);
                    i += 2;
                } else {
                    return std::nullopt;
                }
            }
            out += c;
        }
        // The body ran out before a closing quote.
        if (i >= rest_.size()) {
            return std::nullopt;
        }
        rest_ = rest_.substr(i + 1);
        return out;
    }

    // Fields are separated by one space; true when one was there.
    bool space() {
        // Takes one blank only. A second one stays in front and makes the next field fail, so a
        // body has just one accepted spacing.
        if (rest_.empty() || rest_.front() != ' ') {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }

    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// Reads the fields in the order journalLine writes them and gives up at the first that does not
// fit, so a caller gets a complete record or none.
std::optional<JournalRecord> parseBody(std::string_view body) {
    FieldReader fields(body);
    const auto kindWord = fields.word();
    if (!kindWord || !fields.space()) {
        return std::nullopt;
    }
    JournalRecord record;
    // record.kind starts out as Key, so an unknown word could not be told from "key" without this.
    bool known = false;
    for (const auto& [kind, word] : kKindWords) {
        if (word == *kindWord) {
            record.kind = kind;
            known = true;
        }
    }
    if (!known) {
        return std::nullopt;
    }
    if (record.kind == JournalKind::Key || record.kind == JournalKind::Option) {
        const auto name = fields.word();
        if (!name || !fields.space()) {
            return std::nullopt;
        }
        record.name = *name;
    }
    if (record.kind == JournalKind::TapeEdit) {
        const auto position = fields.number();
        if (!position || !fields.space()) {
            return std::nullopt;
        }
        const auto removed = fields.number();
        if (!removed || !fields.space()) {
            return std::nullopt;
        }
        record.position = *position;
        record.removed = *removed;
    }
    auto text = fields.quotedText();
    if (!text) {
        return std::nullopt;
    }
    record.text = std::move(*text);
    if (record.kind == JournalKind::Key) {
        std::optional<bool> used;
        std::optional<bool> posted;
        std::optional<bool> point;
        std::optional<bool> typed;
        std::optional<bool> wide;
        // The || chain stops at the first failure and fixes the order of reading; the flags must
        // come as used, posted, point, typed, wide.
        if (!fields.space() || !(used = fields.namedFlag("used")) || !fields.space() ||
            !(posted = fields.namedFlag("posted")) || !fields.space() ||
            !(point = fields.namedFlag("point")) || !fields.space() ||
            !(typed = fields.namedFlag("typed")) || !fields.space() ||
            !(wide = fields.namedFlag("wide"))) {
            return std::nullopt;
        }
        record.typed = *typed;
        record.wide = *wide;
        record.entryUsed = *used;
        record.entryPosted = *posted;
        record.pointKeyed = *point;
    }
    // Anything left over refuses the line, such as flags after the text of a print record.
    if (!fields.atEnd()) {
        return std::nullopt;
    }
    return record;
}

std::string_view kindWord(JournalKind kind) {
    for (const auto& [each, word] : kKindWords) {
        if (each == kind) {
            return word;
        }
    }
    // Reached only for a value that has no row in kKindWords; a new kind needs a row there or it
    // would be written as a key.
    return "key";
}

} // namespace

std::string journalLine(const JournalRecord& record) {
    std::string body(kindWord(record.kind));
    body += ' ';
    if (record.kind == JournalKind::Key || record.kind == JournalKind::Option) {
        // The name goes out unquoted, so it must be a non-empty word without blanks and without a
        // leading quote, or parseBody will refuse the line.
        body += record.name;
        body += ' ';
    }
    if (record.kind == JournalKind::TapeEdit) {
        body += std::to_string(record.position) + ' ' + std::to_string(record.removed) + ' ';
    }
    body += quoted(record.text);
    if (record.kind == JournalKind::Key) {
        body += " used=";
        body += flag(record.entryUsed);
        body += " posted=";
        body += flag(record.entryPosted);
        body += " point=";
        body += flag(record.pointKeyed);
        body += " typed=";
        body += flag(record.typed);
        body += " wide=";
        body += flag(record.wide);
    }
    // The checksum covers the body without the mark. Plus on an entry of 12.5 gives: key plus
    // "12.5" used=0 posted=0 point=1 typed=0 wide=0, then " #" and eight hex digits.
    return body + " #" + hexOf(lineChecksum(body), 8) + "\n";
}

JournalReading readJournal(std::string_view text) {
    JournalReading reading;
    const auto lineEnd = text.find('\n');
    // The first line must match exactly and be ended by a newline; a carriage return before the
    // newline already makes it differ.
    if (lineEnd == std::string_view::npos || text.substr(0, lineEnd) != kJournalFirstLine) {
        reading.damage = text.empty() ? "The journal is empty."
                                      : "The file is not a Tallyrow journal of a version this "
                                        "program reads.";
        return reading;
    }
    reading.isJournal = true;
    std::size_t start = lineEnd + 1;
    std::size_t lineNumber = 1;
    while (start < text.size()) {
        ++lineNumber;
        const std::size_t end = text.find('\n', start);
        // Without its newline the last line counts as unfinished, even if its checksum is there.
        // The records already read stay in the result.
        if (end == std::string_view::npos) {
            reading.damage = "The journal ends in the middle of line " +
                             std::to_string(lineNumber) + ", which was not finished.";
            return reading;
        }
        const std::string_view line = text.substr(start, end - start);
        // Searched from the right, because the quoted text may itself contain " #".
        const std::size_t mark = line.rfind(" #");
        const std::string_view body = line.substr(0, mark);
        std::optional<JournalRecord> record;
        // Ten characters are the two of " #" plus eight hex digits. When no mark was found, the
        // first test keeps the others from running.
        if (mark != std::string_view::npos && line.size() - mark == 10 &&
            line.substr(mark + 2) == hexOf(lineChecksum(body), 8)) {
            record = parseBody(body);
        }
        // Also reached when the checksum matches but parseBody does not accept the fields, for
        // example an unknown kind.
        if (!record) {
            reading.damage = "Line " + std::to_string(lineNumber) + " of the journal is damaged.";
            return reading;
        }
        reading.records.push_back(std::move(*record));
        start = end + 1;
    }
    return reading;
}

} // namespace tallyrow
