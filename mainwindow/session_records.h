// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The session's journal records in memory, in the order the engine writes them, passed on
// to the journal file when there is one: correcting a line replays them.

#include "engine/session_journal.h"
#include "mainwindow/journal_file.h"

#include <functional>
#include <utility>
#include <vector>

namespace tallyrow {

class SessionRecords : public JournalSink {
public:
    void write(const JournalRecord& record) override {
        records_.push_back(record);
        if (replaying_) {
            return;
        }
        if (file_ != nullptr) {
            file_->write(record);
        }
        if (record.kind == JournalKind::Key && record.name == "cleartape" && onTapeCleared) {
            onTapeCleared();
        }
    }

    const std::vector<JournalRecord>& records() const { return records_; }
    // Hands the records over whole, without a copy, and starts an empty list.
    std::vector<JournalRecord> take() { return std::exchange(records_, {}); }
    void assign(std::vector<JournalRecord> records) { records_ = std::move(records); }

    // The file each new record is appended to; null: none.
    void setFile(JournalFile* file) { file_ = file; }
    JournalFile* file() const { return file_; }
    // While a session is replayed its records are kept here only: the file is rewritten
    // whole afterwards, and its Clear Tape keys are not the user's.
    void setReplaying(bool replaying) { replaying_ = replaying; }

    // The user cleared the tape.
    std::function<void()> onTapeCleared;

private:
    std::vector<JournalRecord> records_;
    JournalFile* file_ = nullptr;
    bool replaying_ = false;
};

} // namespace tallyrow
