// SPDX-License-Identifier: GPL-3.0-or-later
// The session journal's cost per key: typing 123.45+ on the in-memory main window while
// every posting is appended to the journal file and flushed, with an empty tape and with a
// 100,000-line tape (and so a 100,000-record journal). Appending must cost the record,
// never the journal, so the two figures should match. Beside them the same keys without a
// journal, and the journal's bytes per posting.
//
// Usage: journal_bench [--smoke]
// Prints: "journal_key NAME MEDIAN_MICROSECONDS CYCLES" for off_tape_0, on_tape_0 and
// on_tape_100000, and "journal_bytes_per_posting BYTES".

#include "mainwindow/journal_file.h"
#include "testing/memory_calc_window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace tallyrow;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kAmountAndPlus = "123.45+";

struct Machine {
    explicit Machine(bool journaled, const QString& folder) : journal(folder) {
        if (journaled && journal.lock() && journal.begin({})) {
            window.engine().startJournal(&journal);
        }
    }
    JournalFile journal;
    MemoryCalcWindow window{0};
};

double timedCycle(MemoryCalcWindow& window) {
    const auto start = Clock::now();
    window.type(kAmountAndPlus);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int fill = smoke ? 100 : 100000;
    const int rounds = smoke ? 1 : 2001;

    QTemporaryDir offFolder, emptyFolder, longFolder;
    Machine off(false, offFolder.path());
    Machine empty(true, emptyFolder.path());
    Machine full(true, longFolder.path());
    for (int line = 0; line < fill; ++line) {
        full.window.type(kAmountAndPlus);
    }
    const qint64 bytesBefore = QFileInfo(full.journal.runningPath()).size();

    // The machines take turns cycle by cycle, so a busy machine slows them alike.
    std::vector<double> offTimes, emptyTimes, fullTimes;
    for (int round = 0; round < rounds; ++round) {
        offTimes.push_back(timedCycle(off.window));
        emptyTimes.push_back(timedCycle(empty.window));
        fullTimes.push_back(timedCycle(full.window));
        // Keep the empty tapes empty, outside the timing.
        if (round % 64 == 63) {
            off.window.engine().cmdClearAll_Click();
            empty.window.engine().cmdClearAll_Click();
        }
    }
    const qint64 bytesAfter = QFileInfo(full.journal.runningPath()).size();
    if (!full.journal.writing() || bytesAfter <= bytesBefore) {
        std::fprintf(stderr, "journal_bench: the journal was not written\n");
        return 1;
    }
    std::printf("journal_key off_tape_0 %.3f %d\n", median(offTimes), rounds);
    std::printf("journal_key on_tape_0 %.3f %d\n", median(emptyTimes), rounds);
    std::printf("journal_key on_tape_100000 %.3f %d\n", median(fullTimes), rounds);
    std::printf("journal_bytes_per_posting %.1f\n",
                static_cast<double>(bytesAfter - bytesBefore) / rounds);
    return 0;
}
