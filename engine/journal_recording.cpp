// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine writes to the session journal: each key that posts or changes the
// accumulators, the options, the tape's own edits and the other window's prints.

#include "engine/calc_engine.h"

namespace tallyrow {

namespace {
std::string flagText(bool on) {
    return on ? "1" : "0";
}
} // namespace

CalcEngine::JournaledOptions CalcEngine::currentOptions() const {
    return {.floating = std::to_string(c_.chkFloatingDec.value()),
            .stationary = std::to_string(c_.chkShiftDec.value()),
            .places = c_.txtDec.text(),
            .tapeOff = std::to_string(c_.chkTapeOff.value()),
            .pad = flagText(tapePadded())};
}

void CalcEngine::startJournal(JournalSink* sink, bool recordStart) {
    journal_ = sink;
    journaled_ = currentOptions();
    if (journal_ == nullptr || !recordStart) {
        return;
    }
    recordsWritten_ = 0;
    const auto option = [this](std::string name, std::string value) {
        writeJournal(textRecord(JournalKind::Option, std::move(name), std::move(value)));
    };
    option("mode", std::to_string(mintMode));
    option("floating", journaled_.floating);
    option("stationary", journaled_.stationary);
    option("places", journaled_.places);
    option("tapeoff", journaled_.tapeOff);
    option("pad", journaled_.pad);
    writeJournal(textRecord(JournalKind::Tape, "", c_.txtTape.text()));
}

void CalcEngine::writeJournal(const JournalRecord& record) {
    // Counted without a journal too: a session replayed into one numbers its records so.
    trackedTape_.setWritingRecord(recordsWritten_++);
    if (journal_ != nullptr) {
        journal_->write(record);
    }
}

void CalcEngine::journalOptions() {
    const JournaledOptions now = currentOptions();
    for (const auto& [name, field] : journaledOptionFields) {
        if (now.*field != journaled_.*field) {
            writeJournal(textRecord(JournalKind::Option, std::string(name), now.*field));
        }
    }
    journaled_ = now;
}

void CalcEngine::journalModeChosen() {
    journalOptions();
    writeJournal(textRecord(JournalKind::Option, "mode", std::to_string(mintMode)));
}

void CalcEngine::journalKey(std::string_view name) {
    journalOptions();
    writeJournal(keyRecord(std::string(name), c_.txtEntry.text(), mblnEntryUsed, mblnEntryPosted,
                           mblnPointKeyed, journalTyping_, c_.txtEntry.width() != kEntryWidth));
}

void CalcEngine::journalPrint(std::string_view text) {
    journalOptions();
    writeJournal(textRecord(JournalKind::Print, "", std::string(text)));
}

void CalcEngine::printOnTape(std::string_view text) {
    journalPrint(text);
    c_.txtTape.append(text);
}

// Called before the tape's selection is replaced by INSERTED.
void CalcEngine::journalTapeEdit(std::string_view inserted) {
    journalOptions();
    writeJournal(
        tapeEditRecord(c_.txtTape.selStart(), c_.txtTape.selLength(), std::string(inserted)));
}

} // namespace tallyrow
