// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting the first posted line of a long tape through the real main window on the
// offscreen platform: Edit > Correct Line... answered with a new amount, the session replayed
// on the live window, the tape box given the corrected tape, the marks drawn, the journal
// file rewritten, and the event loop turned once to paint it. The session (123.45+ typed
// LINES times) is brought in as an interrupted session's journal, restored at the start.
//
// Usage: window_correction_bench [--smoke]
// Prints: "window_correction_first_line LINES MEDIAN_MILLISECONDS RUNS" for 1,000, 10,000
// and 100,000 lines (100 lines with --smoke), then the same again as
// "window_correction_first_line_progress_shown ..." with the progress box shown from the
// replay's first step, what it costs when it is there.

#include "bench/median.h"
#include "mainwindow/frmCalc.h"
#include "mainwindow/tape_dialogs.h"
#include "testing/journal_records.h"
#include "testing/memory_calc_window.h"
#include "testing/memory_controls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace tallyrow;
using Clock = std::chrono::steady_clock;

// Answers every Correct Line dialog with the amount it is given.
class AmountAnswers : public TapeDialogs {
public:
    TapePrintOutcome printTape(QWidget* /*parent*/, const TapePrintJob& /*job*/) override {
        return {};
    }
    std::optional<TapeExportTarget> chooseExportFile(QWidget* /*parent*/) override { return {}; }
    std::optional<LineCorrection> askLineCorrection(QWidget* /*parent*/,
                                                    const LineCorrection& posted,
                                                    Dialogs& /*dialogs*/) override {
        return LineCorrection{LineCorrectionChoice::Change, amount, posted.key};
    }
    std::string amount;
};

bool writeInterruptedJournal(const QString& folder, int lines) {
    MemoryCalcWindow typed(0);
    testing::JournalRecords session;
    typed.engine().startJournal(&session);
    for (int line = 0; line < lines; ++line) {
        typed.type("123.45+");
    }
    std::string text = std::string(kJournalFirstLine) + "\n";
    for (const JournalRecord& record : session.records) {
        text += journalLine(record);
    }
    QFile file(QDir(folder).filePath(QStringLiteral("session.journal")));
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const std::vector<int> sizes =
        smoke ? std::vector<int>{100} : std::vector<int>{1000, 10000, 100000};
    for (const int lines : sizes) {
        QTemporaryDir settings;
        QTemporaryDir journal;
        if (!writeInterruptedJournal(journal.path(), lines)) {
            std::fprintf(stderr, "window_correction_bench: cannot write the journal\n");
            return 1;
        }
        SettingsStore store(settings.path(), QStringLiteral("tallyrow"));
        MemoryDialogs dialogs;
        dialogs.answers.push_back(MessageAnswer::Yes);
        QtClipboard clipboard;
        ProgramState state;
        AmountAnswers answers;
        CalcServices services{store, dialogs, clipboard, state};
        services.tapeDialogs = &answers;
        services.journalFolder = journal.path();
        frmCalc window(services);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window) ||
            window.textBoxNamed(QStringLiteral("txtTape"))->text().find("123.45") ==
                std::string::npos) {
            std::fprintf(stderr, "window_correction_bench: the session was not restored\n");
            return 1;
        }
        dialogs.messages.clear();
        const int runs = smoke ? 1 : lines >= 100000 ? 5 : 11;
        const auto correctFirstLine = [&] {
            std::vector<double> times;
            for (int run = 0; run < runs; ++run) {
                answers.amount = run % 2 == 0 ? "99.5" : "123.45";
                // Line 1, the first under the header.
                window.chooseTapeLine(1);
                const auto start = Clock::now();
                window.findChild<QAction*>(QStringLiteral("mnuEditCorrectLine"))->trigger();
                QCoreApplication::processEvents();
                times.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            }
            return bench::median(times);
        };
        const double quiet = correctFirstLine();
        window.setCorrectionProgressDelay(std::chrono::milliseconds(0));
        const double shown = correctFirstLine();
        const std::string first =
            window.textBoxNamed(QStringLiteral("txtTape"))->text().substr(0, 20);
        if (window.markedTapeLines().empty() || !dialogs.messages.empty()) {
            std::fprintf(stderr, "window_correction_bench: the line was not corrected (%s)\n",
                         dialogs.messages.empty() ? "no mark" : dialogs.messages[0].text.c_str());
            return 1;
        }
        std::printf("window_correction_first_line %d %.2f %d\n", lines, quiet, runs);
        std::printf("window_correction_first_line_progress_shown %d %.2f %d\n", lines, shown, runs);
        std::fflush(stdout);
    }
    return 0;
}
