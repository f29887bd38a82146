// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting a posted line: which keys and amounts a correction may give, and the replay
// of the session with the correction made.

#include "engine/tape_correction.h"

#include "core/number_text.h"
#include "engine/calc_engine.h"

#include <algorithm>

namespace tallyrow {

// Checks what a correction may contain and replays a list of records with one of them altered.
// replayCorrected passes records to replayRecord in order and treats only the chosen Key record
// differently, going through replayPosting where a new amount is involved. It does not call
// isPostingKey or amountProblem itself, so a caller has to check first.
bool isPostingKey(std::string_view key) {
    return std::find(kPostingKeys.begin(), kPostingKeys.end(), key) != kPostingKeys.end();
}

std::string_view amountProblem(std::string_view amount) {
    if (amount.size() > kEntryMaxLength || !isNumber(amount)) {
        return kBadAmountMessage;
    }
    return {};
}

std::size_t CalcEngine::tapeLineRecord(std::size_t line) const {
    // A line beyond the tracked ones gives kNoRecord instead of an index.
    const std::vector<std::size_t>& records = trackedTape_.lineRecords();
    return line < records.size() ? records[line] : kNoRecord;
}

void CalcEngine::replayCorrected(const std::vector<JournalRecord>& records,
                                 const TapeCorrection& correction, const ReplayProgress& progress) {
    beginReplay();
    keepShownEntry_ = true;
    correctionFailure_.clear();
    // Told at every hundredth of the records, so that a long tape is not slowed by its
    // observer; without one the loop costs a comparison a record.
    const std::size_t all = records.size();
    const std::size_t step = std::max<std::size_t>((all + 99) / 100, 1);
    std::size_t nextReport = progress ? std::min(step, all) : all + 1;
    for (std::size_t index = 0; index < all; ++index) {
        if (index == correction.record && records[index].kind == JournalKind::Key) {
            noteFailures_ = true;
            replayCorrectedRecord(records[index], correction);
        } else {
            replayRecord(records[index]);
        }
        if (index + 1 == nextReport) {
            progress(nextReport, all);
            nextReport = std::min(nextReport + step, all);
        }
    }
    noteFailures_ = false;
    keepShownEntry_ = false;
}

void CalcEngine::replayCorrectedRecord(const JournalRecord& record,
                                       const TapeCorrection& correction) {
    JournalRecord changed = record;
    switch (correction.kind) {
    case CorrectionKind::Amount:
        replayPosting(changed, correction.amount);
        break;
    case CorrectionKind::Key:
        changed.name = correction.key;
        replayRecord(changed);
        break;
    case CorrectionKind::Delete:
        break;
    case CorrectionKind::Insert:
        changed.name = correction.key;
        replayPosting(changed, correction.amount);
        replayRecord(record);
        break;
    }
}

void CalcEngine::forgetSession() {
    static_cast<CalcState&>(*this) = CalcState{};
    journalDepth_ = 0;
    journalTyping_ = false;
    keepShownEntry_ = false;
    c_.cmdMemPlus.setBackColor(kButtonFaceColor);
    RestoreModesMenu();
    c_.txtEntry.setText("");
    c_.txtEntry.setWidth(kEntryWidth);
}

// The amount comes as a fresh entry pasted into the box, then the record's key runs on it.
void CalcEngine::replayPosting(JournalRecord record, const std::string& amount) {
    // Saved and put back, since the dialogs may already be quiet when this is called.
    const bool wasQuiet = quietDialogs_.quiet;
    quietDialogs_.quiet = true;
    mblnEntryUsed = false;
    mblnEntryPosted = false;
    mblnPointKeyed = false;
    c_.txtEntry.setText(amount);
    validateReplacedEntry();
    // Read back after validation, so the record holds what the box and flags ended up with, not
    // the raw amount.
    record.text = c_.txtEntry.text();
    record.entryUsed = mblnEntryUsed;
    record.entryPosted = mblnEntryPosted;
    record.pointKeyed = mblnPointKeyed;
    record.wide = c_.txtEntry.width() == kWideEntryWidth;
    quietDialogs_.quiet = wasQuiet;
    replayRecord(record);
}

} // namespace tallyrow
