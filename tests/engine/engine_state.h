#pragma once

// Everything a replay must bring back, as one text, so that a difference shows by name.

#include "engine/session_journal.h"
#include "testing/memory_calc_window.h"

#include <sstream>
#include <string>
#include <vector>

namespace tallyrow::testing {

inline std::string engineState(MemoryCalcWindow& window) {
    const CalcState& e = window.engine().calcState();
    std::ostringstream out;
    out.precision(17);
    out << "tape=" << window.tape() << "\nentry=" << window.entry()
        << "\nentryWidth=" << window.txtEntry.width() << "\ntotal=" << e.mdblTotal
        << "\nmemory=" << e.mdblMemory << "\nlastPosted=" << e.mdblLastPosted
        << "\ntapeMark=" << static_cast<int>(e.mstrTapeMark)
        << "\noperator=" << static_cast<int>(e.mstrOperator)
        << "\npendingOp=" << static_cast<int>(e.mstrPendingOp) << "\nerrorText=" << e.mstrErrorText
        << "\nmode=" << e.mintMode << "\ntempCalc=" << e.mblnTempCalc
        << "\npointKeyed=" << e.mblnPointKeyed << "\nentryUsed=" << e.mblnEntryUsed
        << "\nentryPosted=" << e.mblnEntryPosted << "\nnewCalc=" << e.mblnNewCalc
        << "\nfloating=" << window.chkFloatingDec.value()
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

// Keeps each record as its journal line, so what is replayed has been through the text.
class JournalText : public JournalSink {
public:
    void write(const JournalRecord& record) override { text += journalLine(record); }
    std::string text = std::string(kJournalFirstLine) + "\n";
};

class JournalRecords : public JournalSink {
public:
    void write(const JournalRecord& record) override { records.push_back(record); }
    std::vector<JournalRecord> records;
};

} // namespace tallyrow::testing
