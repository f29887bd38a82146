// Key presses through the real main window on the offscreen platform: typing 123.45+ into
// the entry box, each key a real key event through the window's event filter, the engine
// and the Qt tape, with the event loop turning once per key (painting included). Measured
// with tapes of 0, 10,000 and 100,000 lines, beside the same keys typed into the plain line
// edit of the floor window. The windows take turns round by round, so that a busy machine
// slows them alike. Also the resident memory the 100,000-line tape adds.
//
// Usage: window_bench [--smoke | --profile N]   (--smoke: one round of one cycle, to check
// it runs; --profile N: N rounds with tapes of 0, 100 and 1,000 lines, whose filling is
// quick under a profiler)
// Prints: "key NAME MEDIAN_MICROSECONDS KEYS" for floor, tape_0, tape_10000, tape_100000,
// "tape_bytes_per_line BYTES", and "floor_tape_bytes_per_line BYTES": the same lines appended
// one by one to the floor window's plain text box.

#include "bench/floor/floor_window.h"
#include "mainwindow/frmCalc.h"
#include "testing/memory_controls.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace tallyrow;
using Clock = std::chrono::steady_clock;

constexpr const char* kAmountAndPlus = "123.45+";

void waitUntilActive(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        qFatal("a window did not become active");
    }
}

// Types one key and turns the event loop once; returns the microseconds it took. Kept out
// of line so that a profiler can collect inside it alone.
[[gnu::noinline]] double timedKey(QWidget* target, char key) {
    const auto start = Clock::now();
    QTest::keyClick(target, key);
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

struct RealWindow {
    QTemporaryDir folder;
    SettingsStore store{folder.path(), QStringLiteral("tallyrow")};
    MemoryDialogs dialogs;
    QtClipboard clipboard;
    ProgramState state;
    frmCalc window{CalcServices{store, dialogs, clipboard, state}};
    int lines;
    int cyclesSinceClear = 0;

    explicit RealWindow(int tapeLines) : lines(tapeLines) {
        waitUntilActive(window);
        window.engine().mnuWinMode_Click(0);
    }

    // The lines the keys would have printed, written straight onto the tape, then laid out
    // by typing as the user would.
    void fillTape() {
        TextBox& tape = *window.textBoxNamed(QStringLiteral("txtTape"));
        for (int line = 0; line < lines; ++line) {
            tape.append("\r\n123.45 + ");
        }
        for (int warmUp = 0; warmUp < 16; ++warmUp) {
            typeCycle(nullptr);
        }
    }

    void typeCycle(std::vector<double>* samples) {
        QWidget* entry = window.findChild<QWidget*>(QStringLiteral("txtEntry"));
        for (const char* key = kAmountAndPlus; *key != '\0'; ++key) {
            const double micros = timedKey(entry, *key);
            if (samples != nullptr) {
                samples->push_back(micros);
            }
        }
        // The empty tape stays empty: cleared now and then, outside the timing.
        if (lines == 0 && ++cyclesSinceClear == 64) {
            window.engine().cmdClearAll_Click();
            QCoreApplication::processEvents();
            cyclesSinceClear = 0;
        }
    }
};

void typeIntoFloor(bench::FloorWindow& floor, std::vector<double>& samples) {
    for (const char* key = kAmountAndPlus; *key != '\0'; ++key) {
        samples.push_back(timedKey(floor.entry(), *key));
    }
    // As the main window's + empties its entry box; outside the timing.
    floor.entry()->clear();
    QCoreApplication::processEvents();
}

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

double median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0;
    }
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

} // namespace

int main(int argc, char** argv) {
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const bool profile = argc > 2 && std::strcmp(argv[1], "--profile") == 0;
    const int rounds = smoke ? 1 : profile ? std::atoi(argv[2]) : 40;
    const int longLines = profile ? 1000 : 100000;
    const int mediumLines = profile ? 100 : 10000;
    const int cyclesPerRound = smoke ? 1 : 15;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // The longest tape first, while the process holds little else, for its memory.
    auto longTape = std::make_unique<RealWindow>(longLines);
    QCoreApplication::processEvents();
    const long before = residentBytes();
    longTape->fillTape();
    const long after = residentBytes();

    // The same lines in a plain text box of Qt's own, appended one by one as the tape's are.
    bench::FloorWindow floor;
    waitUntilActive(floor);
    const long floorBefore = residentBytes();
    for (int line = 0; line < longLines; ++line) {
        QTextCursor end(floor.tape()->document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("\n123.45 + "));
    }
    QCoreApplication::processEvents();
    const long floorAfter = residentBytes();

    auto emptyTape = std::make_unique<RealWindow>(0);
    emptyTape->fillTape();
    auto mediumTape = std::make_unique<RealWindow>(mediumLines);
    mediumTape->fillTape();

    std::vector<double> floorKeys;
    std::vector<double> emptyKeys;
    std::vector<double> mediumKeys;
    std::vector<double> longKeys;
    // Each window types while it is the active one, with its caret shown, as the user's.
    for (int round = 0; round < rounds; ++round) {
        waitUntilActive(floor);
        for (int cycle = 0; cycle < cyclesPerRound; ++cycle) {
            typeIntoFloor(floor, floorKeys);
        }
        for (const auto& [real, keys] :
             {std::pair{emptyTape.get(), &emptyKeys}, std::pair{mediumTape.get(), &mediumKeys},
              std::pair{longTape.get(), &longKeys}}) {
            waitUntilActive(real->window);
            for (int cycle = 0; cycle < cyclesPerRound; ++cycle) {
                real->typeCycle(keys);
            }
        }
    }
    std::printf("key floor %.1f %zu\n", median(floorKeys), floorKeys.size());
    std::printf("key tape_0 %.1f %zu\n", median(emptyKeys), emptyKeys.size());
    std::printf("key tape_%d %.1f %zu\n", mediumLines, median(mediumKeys), mediumKeys.size());
    std::printf("key tape_%d %.1f %zu\n", longLines, median(longKeys), longKeys.size());
    std::printf("tape_bytes_per_line %.1f\n", static_cast<double>(after - before) / longLines);
    std::printf("floor_tape_bytes_per_line %.1f\n",
                static_cast<double>(floorAfter - floorBefore) / longLines);
    return 0;
}
