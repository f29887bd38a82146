// SPDX-License-Identifier: GPL-3.0-or-later
// A long tape in the real main window on the offscreen platform: the resident memory its
// lines take, beside the same lines appended to a bare QPlainTextEdit, and the time of Copy
// Entire Tape and Tape to Notepad (copy, file written, editor started) over it.
//
// Usage: tape_bench LINES [COPIES]   (COPIES timed of each command, 5 unless told)
// Prints: "tape_bytes_per_line LINES BYTES", "floor_tape_bytes_per_line LINES BYTES",
// "copy_tape LINES MEDIAN_SECONDS" and "tape_to_editor LINES MEDIAN_SECONDS".
// One process a length, so that each memory figure starts from the same empty program.

#include "bench/floor/floor_window.h"
#include "mainwindow/frmCalc.h"
#include "testing/memory_controls.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

using namespace tallyrow;
using Clock = std::chrono::steady_clock;

// The editor "opens" the tape file at once and it is removed, so that the command's own
// work (copy and file) is what is timed, and no file outlives the bench.
class ImmediateEditor : public Programs {
public:
    bool start(std::string_view /*program*/, const std::vector<std::string>& /*args*/) override {
        return false;
    }
    bool openInTextEditor(std::string_view file) override {
        QFile::remove(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
        return true;
    }
};

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

template <typename Command> double medianSeconds(int runs, Command command) {
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        command();
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        QCoreApplication::processEvents();
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tape_bench LINES [COPIES]\n");
        return 2;
    }
    const int lines = std::atoi(argv[1]);
    const int copies = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QTemporaryDir folder;
    SettingsStore store{folder.path(), QStringLiteral("tallyrow")};
    MemoryDialogs dialogs;
    QtClipboard clipboard;
    ImmediateEditor editor;
    ProgramState state;
    frmCalc window{CalcServices{store, dialogs, clipboard, state, {}, &editor, nullptr}};
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        qFatal("the window did not become active");
    }
    window.engine().mnuWinMode_Click(0);
    // The hints that Copy Entire Tape shows while Pad Tape is off are not what is timed.
    window.engine().mnuWinPadTape_Click();
    QCoreApplication::processEvents();

    // The lines as the keys print them: appended one by one.
    TextBox& tape = *window.textBoxNamed(QStringLiteral("txtTape"));
    const long before = residentBytes();
    for (int line = 0; line < lines; ++line) {
        tape.append("\r\n123.45 + ");
    }
    QCoreApplication::processEvents();
    const long after = residentBytes();

    bench::FloorWindow floor;
    floor.show();
    QCoreApplication::processEvents();
    const long floorBefore = residentBytes();
    for (int line = 0; line < lines; ++line) {
        QTextCursor end(floor.tape()->document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("\n123.45 + "));
    }
    QCoreApplication::processEvents();
    const long floorAfter = residentBytes();
    floor.hide();

    window.activateWindow();
    const double copy = medianSeconds(copies, [&] { window.mnuEditCopyTape_Click(); });
    const double toEditor = medianSeconds(copies, [&] { window.mnuEditTapeToNotepad_Click(); });
    if (!dialogs.messages.empty()) {
        qFatal("a command showed a message: %s", dialogs.messages.front().text.c_str());
    }
    if (clipboard.text().size() < static_cast<std::size_t>(lines) * 10) {
        qFatal("the clipboard does not hold the whole tape");
    }

    std::printf("tape_bytes_per_line %d %.1f\n", lines,
                static_cast<double>(after - before) / lines);
    std::printf("floor_tape_bytes_per_line %d %.1f\n", lines,
                static_cast<double>(floorAfter - floorBefore) / lines);
    std::printf("copy_tape %d %.4f\n", lines, copy);
    std::printf("tape_to_editor %d %.4f\n", lines, toEditor);
    return 0;
}
