// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything a replay must bring back, as one text, so that a difference shows by name.

#include "engine/session_journal.h"
#include "testing/journal_records.h"
#include "testing/memory_calc_window.h"

#include <sstream>
#include <string>
#include <vector>

namespace tallyrow::testing {

// The entry box and the flags its typing changes: what the user typed after the last
// posting is not in the journal, so these are compared only right after a key.
inline std::string entryState(MemoryCalcWindow& window) {
    const CalcState& e = window.engine().calcState();
    std::ostringstream out;
    out << "entry=" << window.entry() << "\nentryWidth=" << window.txtEntry.width()
        << "\npointKeyed=" << e.mblnPointKeyed << "\nentryUsed=" << e.mblnEntryUsed
        << "\nentryPosted=" << e.mblnEntryPosted << "\n";
    return out.str();
}

// The tape, the accumulators, the options and the state of the keys.
inline std::string postedState(MemoryCalcWindow& window) {
    const CalcState& e = window.engine().calcState();
    std::ostringstream out;
    out.precision(17);
    out << "tape=" << window.tape() << "\ntotal=" << e.mdblTotal << "\nmemory=" << e.mdblMemory
        << "\nlastPosted=" << e.mdblLastPosted << "\ntapeMark=" << static_cast<int>(e.mstrTapeMark)
        << "\noperator=" << static_cast<int>(e.mstrOperator)
        << "\npendingOp=" << static_cast<int>(e.mstrPendingOp) << "\nerrorText=" << e.mstrErrorText
        << "\nmode=" << e.mintMode << "\ntempCalc=" << e.mblnTempCalc
        << "\nnewCalc=" << e.mblnNewCalc << "\nfloating=" << window.chkFloatingDec.value()
        << "\nstationary=" << window.chkShiftDec.value() << "\nplaces=" << window.txtDec.text()
        << "\ntapeOff=" << window.chkTapeOff.value()
        << "\nfloatingItem=" << window.mnuEditFloatingDecimal.isChecked()
        << "\nstationaryItem=" << window.mnuEditStationaryDecimal.isChecked()
        << "\nstationaryEnabled=" << window.mnuEditStationaryDecimal.isEnabled()
        << "\ntapeOffItem=" << window.mnuWinTapeOff.isChecked()
        << "\npad=" << window.mnuWinPadTape.isChecked()
        << "\nmodes=" << window.mnuWinModes.isEnabled() << window.mnuWinModes.caption()
        << "\nmemoryLit=" << window.button("cmdMemPlus").backColor() << "\n";
    return out.str();
}

inline std::string engineState(MemoryCalcWindow& window) {
    return postedState(window) + entryState(window);
}

} // namespace tallyrow::testing

namespace tallyrow {
inline void PrintTo(const JournalRecord& record, std::ostream* out) {
    *out << journalLine(record);
}
} // namespace tallyrow

namespace tallyrow::testing {

// Keeps each record as its journal line, so what is replayed has been through the text.
class JournalText : public JournalSink {
public:
    void write(const JournalRecord& record) override { text += journalLine(record); }
    std::string text = std::string(kJournalFirstLine) + "\n";
};

} // namespace tallyrow::testing
