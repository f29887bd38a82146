// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A journal kept in memory, record by record, for tests and benchmarks that replay a
// session without a file.

#include "engine/session_journal.h"

#include <vector>

namespace tallyrow::testing {

class JournalRecords : public JournalSink {
public:
    void write(const JournalRecord& record) override { records.push_back(record); }
    std::vector<JournalRecord> records;
};

} // namespace tallyrow::testing
