// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The session journal: what shaped the tape and the accumulators, in order, so that a
// fresh engine given the same records prints the same tape and ends in the same state.
// One record is one line of text a person can read; see docs/journal.md for the format.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrow {

enum class JournalKind {
    // A key that posts or changes the accumulators, with the entry as it stood.
    Key,
    // An option that changes how later keys work: mode, floating, stationary, places,
    // tapeoff, pad.
    Option,
    // Text another window printed on the tape (the financial calculator's blocks).
    Print,
    // The user's own cut or paste in the tape: REMOVED characters at POSITION replaced.
    TapeEdit,
    // The tape's whole text, as it stood when the journal began.
    Tape,
};

struct JournalRecord {
    JournalKind kind = JournalKind::Key;
    // Key: plus, minus, times, divide, equals, total, percent, sqrt, memplus, memstore,
    // memrecall, memclear, clearentry, clearall, cleartape. Option: its name.
    std::string name;
    // Key: the entry box's text. Option: the value. Print, TapeEdit, Tape: the text.
    std::string text;
    // Key: the flags a typed character changes, as they stood when the key was pressed.
    bool entryUsed = false;
    bool entryPosted = false;
    bool pointKeyed = false;
    // Key: typed into the entry box, whose key-up then formats the entry once more.
    bool typed = false;
    // Key: the entry box had widened for a long text.
    bool wide = false;
    // TapeEdit only.
    std::size_t position = 0;
    std::size_t removed = 0;

    bool operator==(const JournalRecord&) const = default;
};

inline JournalRecord keyRecord(std::string name, std::string entry, bool entryUsed,
                               bool entryPosted, bool pointKeyed, bool typed = false,
                               bool wide = false) {
    JournalRecord record;
    record.name = std::move(name);
    record.text = std::move(entry);
    record.entryUsed = entryUsed;
    record.entryPosted = entryPosted;
    record.pointKeyed = pointKeyed;
    record.typed = typed;
    record.wide = wide;
    return record;
}

inline JournalRecord textRecord(JournalKind kind, std::string name, std::string text) {
    JournalRecord record;
    record.kind = kind;
    record.name = std::move(name);
    record.text = std::move(text);
    return record;
}

inline JournalRecord tapeEditRecord(std::size_t position, std::size_t removed,
                                    std::string inserted) {
    JournalRecord record = textRecord(JournalKind::TapeEdit, "", std::move(inserted));
    record.position = position;
    record.removed = removed;
    return record;
}

inline constexpr std::string_view kJournalFirstLine = "tallyrow-journal 1";

// One record as a line of the journal, ending in "\n".
std::string journalLine(const JournalRecord& record);

struct JournalReading {
    std::vector<JournalRecord> records;
    // Empty when the whole text was read; otherwise why the reading stopped, for the user.
    std::string damage;
    // True when at least the first line was a journal's.
    bool isJournal = false;
};

// Reads a journal's text up to its end or to the first line that is damaged, cut short
// or of a later version; the records before it are kept.
JournalReading readJournal(std::string_view text);

// Receives each record as the engine makes it.
class JournalSink {
public:
    virtual ~JournalSink() = default;
    virtual void write(const JournalRecord& record) = 0;
};

} // namespace tallyrow
