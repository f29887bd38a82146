// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting the first posted line of a long tape: the whole session is replayed with the
// new amount through a fresh in-memory main window, so the cost grows with the tape, once.
//
// Usage: correction_bench [--smoke]
// Prints: "correction_first_line LINES MEDIAN_MILLISECONDS RUNS" for 1,000, 10,000 and
// 100,000 lines (100 lines with --smoke).

#include "testing/journal_records.h"
#include "testing/memory_calc_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace tallyrow;
using Clock = std::chrono::steady_clock;

double correctFirstLine(const std::vector<JournalRecord>& records, std::size_t firstPosting) {
    const auto start = Clock::now();
    MemoryCalcWindow window(0);
    testing::JournalRecords corrected;
    window.engine().startJournal(&corrected, false);
    window.engine().replayCorrected(records, TapeCorrection{.kind = CorrectionKind::Amount,
                                                            .record = firstPosting,
                                                            .amount = "99.5",
                                                            .key = ""});
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char* argv[]) {
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const std::vector<int> sizes =
        smoke ? std::vector<int>{100} : std::vector<int>{1000, 10000, 100000};
    for (const int lines : sizes) {
        MemoryCalcWindow live(0);
        testing::JournalRecords session;
        live.engine().startJournal(&session);
        for (int line = 0; line < lines; ++line) {
            live.type("123.45+");
        }
        // Line 1, the first under the header.
        const std::size_t firstPosting = live.engine().tapeLineRecord(1);
        if (firstPosting >= session.records.size()) {
            std::fprintf(stderr, "correction_bench: the first line has no posting\n");
            return 1;
        }
        const int runs = smoke ? 1 : lines >= 100000 ? 5 : 11;
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            times.push_back(correctFirstLine(session.records, firstPosting));
        }
        std::sort(times.begin(), times.end());
        std::printf("correction_first_line %d %.2f %d\n", lines, times[times.size() / 2], runs);
    }
    return 0;
}
