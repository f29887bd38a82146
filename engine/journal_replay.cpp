// SPDX-License-Identifier: GPL-3.0-or-later
// Replaying the session journal: each record runs the key or command that made it, with
// the entry and its flags as they stood, so the engine prints the same tape again.

#include "engine/calc_engine.h"

#include <array>

namespace tallyrow {

void CalcEngine::beginReplay() {
    // A replay writes the session again from its first record.
    recordsWritten_ = 0;
}

void CalcEngine::replayJournal(const std::vector<JournalRecord>& records) {
    beginReplay();
    for (const JournalRecord& record : records) {
        replayRecord(record);
    }
}

void CalcEngine::replayRecord(const JournalRecord& record) {
    const bool wasQuiet = quietDialogs_.quiet;
    quietDialogs_.quiet = true;
    switch (record.kind) {
    case JournalKind::Key:
        replayKey(record);
        break;
    case JournalKind::Option:
        replayOption(record);
        break;
    case JournalKind::Print:
        printOnTape(record.text);
        break;
    case JournalKind::TapeEdit:
        c_.txtTape.setSelStart(record.position);
        c_.txtTape.setSelLength(record.removed);
        journalTapeEdit(record.text);
        c_.txtTape.replaceSelection(record.text);
        break;
    case JournalKind::Tape:
        writeJournal(record);
        c_.txtTape.setText(record.text);
        break;
    }
    quietDialogs_.quiet = wasQuiet;
}

void CalcEngine::replayKey(const JournalRecord& record) {
    using Handler = void (CalcEngine::*)();
    static constexpr std::array<std::pair<std::string_view, Handler>, 15> kKeys = {{
        {"plus", &CalcEngine::cmdPlus_Click},
        {"minus", &CalcEngine::cmdMinus_Click},
        {"times", &CalcEngine::cmdTimes_Click},
        {"divide", &CalcEngine::cmdDivide_Click},
        {"equals", &CalcEngine::cmdEquals_Click},
        {"total", &CalcEngine::cmdClearCalc_Click},
        {"percent", &CalcEngine::cmdPercent_Click},
        {"sqrt", &CalcEngine::cmdSquareRoot_Click},
        {"memplus", &CalcEngine::cmdMemPlus_Click},
        {"memstore", &CalcEngine::cmdMemStore_Click},
        {"memrecall", &CalcEngine::cmdMemRecall_Click},
        {"memclear", &CalcEngine::cmdMemClear_Click},
        {"clearentry", &CalcEngine::cmdClearCurrent_Click},
        {"clearall", &CalcEngine::cmdClearAll_Click},
        {"cleartape", &CalcEngine::cmdClearTape_Click},
    }};
    for (const auto& [name, handler] : kKeys) {
        if (name == record.name) {
            // A box that showed what the engine put there (a posted amount, a total) shows
            // what this replay put there: after a correction that is the corrected amount.
            if (!(keepShownEntry_ && record.entryUsed)) {
                c_.txtEntry.setText(record.text);
                c_.txtEntry.setWidth(record.wide ? kWideEntryWidth : kEntryWidth);
            }
            mblnEntryUsed = record.entryUsed;
            mblnEntryPosted = record.entryPosted;
            mblnPointKeyed = record.pointKeyed;
            journalTyping_ = record.typed;
            (this->*handler)();
            journalTyping_ = false;
            if (record.typed) {
                txtEntry_KeyUp(0, 0);
            }
            return;
        }
    }
    // A key of a later version: nothing this engine can do with it.
}

void CalcEngine::replayOption(const JournalRecord& record) {
    const int value = record.text == "1" ? 1 : 0;
    if (record.name == "mode") {
        // The Win menu's mode command itself, which writes the record again.
        mnuWinMode_Click(record.text == "0" ? 0 : 1);
        return;
    }
    // The record is written as it was, once: the commands below find it already noted.
    journalOptions();
    writeJournal(record);
    for (const auto& [name, field] : journaledOptionFields) {
        if (name == record.name) {
            journaled_.*field = record.text;
        }
    }
    if (record.name == "floating") {
        if (c_.chkFloatingDec.value() != value) {
            c_.chkFloatingDec.setValue(value);
        }
        c_.mnuEditFloatingDecimal.setChecked(value == 1);
    } else if (record.name == "stationary") {
        if (c_.chkShiftDec.value() != value) {
            c_.chkShiftDec.setValue(value);
        }
        c_.mnuEditStationaryDecimal.setChecked(value == 1);
    } else if (record.name == "places") {
        c_.txtDec.setText(record.text);
    } else if (record.name == "tapeoff") {
        if (c_.chkTapeOff.value() != value) {
            c_.chkTapeOff.setValue(value);
        }
        c_.mnuWinTapeOff.setChecked(value == 1);
    } else if (record.name == "pad") {
        // As the Win menu's Pad Tape: only a tape that holds nothing but its header changes.
        c_.mnuWinPadTape.setChecked(value == 1);
        ApplyPadTape();
    }
    journalOptions();
}

} // namespace tallyrow
