// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses through the real main window on the offscreen platform: typing 123.45+, =,
// CEntry (Alt+N) and CTotal (Alt+T) into the entry box, each key a real key event through the
// window's event filter, the engine and the Qt tape, with the event loop turning once per key
// (painting included). Measured with tapes of 0, 10,000 and 100,000 lines, beside digits typed
// into the plain line edit of the floor window. The windows take turns round by round, so that
// a busy machine slows them alike. Each key's paint events are counted per widget.
//
// Usage: window_bench [--smoke | --profile N]   (--smoke: one round of one cycle, to check
// it runs; --profile N: N rounds with tapes of 0, 100 and 1,000 lines, whose filling is
// quick under a profiler)
// Prints: "key NAME MEDIAN_MICROSECONDS KEYS" for floor, tape_0, tape_10000, tape_100000 (all
// the keys of a cycle); a "kind" line (see printKind) for each kind of key on the
// 100,000-line tape (digit, point, post, equals, clear) and for the floor's key; and, with
// --profile, the widgets each key of one cycle paints and the part of each painted.

#include "bench/floor/floor_window.h"
#include "bench/median.h"
#include "mainwindow/frmCalc.h"
#include "testing/memory_controls.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tallyrow;
using bench::median;
using Clock = std::chrono::steady_clock;

enum class Kind { Digit, Point, Post, Equals, Clear };
constexpr std::array<const char*, 5> kKindNames{"digit", "point", "post", "equals", "clear"};

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Kind kind;
};

// An amount posted with +, its total with =, then CEntry and CTotal by their mnemonics.
const std::vector<Stroke> kCycle{
    {Qt::Key_1, Qt::NoModifier, Kind::Digit},   {Qt::Key_2, Qt::NoModifier, Kind::Digit},
    {Qt::Key_3, Qt::NoModifier, Kind::Digit},   {Qt::Key_Period, Qt::NoModifier, Kind::Point},
    {Qt::Key_4, Qt::NoModifier, Kind::Digit},   {Qt::Key_5, Qt::NoModifier, Kind::Digit},
    {Qt::Key_Plus, Qt::NoModifier, Kind::Post}, {Qt::Key_Equal, Qt::NoModifier, Kind::Equals},
    {Qt::Key_N, Qt::AltModifier, Kind::Clear},  {Qt::Key_T, Qt::AltModifier, Kind::Clear},
};

// Counts the paint events each widget receives.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    void reset() {
        counts_.clear();
        areas_.clear();
    }
    int mostOfOneWidget() const {
        int most = 0;
        for (const auto& [widget, count] : counts_) {
            most = std::max(most, count);
        }
        return most;
    }
    int total() const {
        int sum = 0;
        for (const auto& [widget, count] : counts_) {
            sum += count;
        }
        return sum;
    }
    void print(const char* what) const {
        for (const auto& [widget, count] : counts_) {
            const QRect area = areas_.at(widget);
            std::printf("paints %s %s %s %d %dx%d+%d+%d\n", what, widget->metaObject()->className(),
                        qPrintable(widget->objectName().isEmpty() ? QStringLiteral("-")
                                                                  : widget->objectName()),
                        count, area.width(), area.height(), area.x(), area.y());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++counts_[watched];
            areas_[watched] |= static_cast<QPaintEvent*>(event)->rect();
        }
        return false;
    }

private:
    std::map<QObject*, int> counts_;
    // What each paint covered, united, for --profile.
    std::map<QObject*, QRect> areas_;
};

struct Sample {
    double micros;
    Kind kind;
    int mostPaintsOfOneWidget;
    int paints;
};

void waitUntilActive(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        qFatal("a window did not become active");
    }
}

// Types one key and turns the event loop once; returns the microseconds it took. Kept out
// of line so that a profiler can collect inside it alone.
[[gnu::noinline]] double timedKey(QWidget* target, const Stroke& stroke) {
    const auto start = Clock::now();
    QTest::keyClick(target, stroke.key, stroke.modifiers);
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The key that posts a line, on its own, so that a profiler can collect inside it alone
// (valgrind --tool=callgrind --toggle-collect='*timedPostingKey*').
[[gnu::noinline]] double timedPostingKey(QWidget* target, const Stroke& stroke) {
    return timedKey(target, stroke);
}

Sample measuredKey(PaintCounter& paints, QWidget* target, const Stroke& stroke) {
    paints.reset();
    const double micros =
        stroke.kind == Kind::Post ? timedPostingKey(target, stroke) : timedKey(target, stroke);
    return {micros, stroke.kind, paints.mostOfOneWidget(), paints.total()};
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
    void fillTape(PaintCounter& paints) {
        TextBox& tape = *window.textBoxNamed(QStringLiteral("txtTape"));
        for (int line = 0; line < lines; ++line) {
            tape.append("\r\n123.45 + ");
        }
        for (int warmUp = 0; warmUp < 16; ++warmUp) {
            typeCycle(paints, nullptr);
        }
        if (!dialogs.messages.empty()) {
            qFatal("a key showed a message: %s", dialogs.messages.front().text.c_str());
        }
    }

    void typeCycle(PaintCounter& paints, std::vector<Sample>* samples) {
        QWidget* entry = window.findChild<QWidget*>(QStringLiteral("txtEntry"));
        for (const Stroke& stroke : kCycle) {
            const Sample sample = measuredKey(paints, entry, stroke);
            if (samples != nullptr) {
                samples->push_back(sample);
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

void typeIntoFloor(bench::FloorWindow& floor, PaintCounter& paints, std::vector<Sample>& samples) {
    for (const Stroke& stroke : kCycle) {
        if (stroke.kind == Kind::Digit) {
            samples.push_back(measuredKey(paints, floor.entry(), stroke));
        }
    }
    // As the main window's + empties its entry box; outside the timing.
    floor.entry()->clear();
    QCoreApplication::processEvents();
}

double medianMicros(const std::vector<Sample>& samples) {
    std::vector<double> micros;
    for (const Sample& sample : samples) {
        micros.push_back(sample.micros);
    }
    return median(micros);
}

// "kind NAME MEDIAN_MICROSECONDS KEYS MEDIAN_MOST_PAINTS_OF_ONE_WIDGET MOST_PAINTS_OF_ONE_WIDGET
// MEDIAN_PAINTS": the caret's blink repaints the entry now and then inside a key, so the
// median over the keys says what a key repaints, the largest what it repainted at worst.
void printKind(const char* name, const std::vector<Sample>& samples) {
    std::vector<double> micros;
    std::vector<double> mostOfOneWidget;
    std::vector<double> paints;
    for (const Sample& sample : samples) {
        micros.push_back(sample.micros);
        mostOfOneWidget.push_back(sample.mostPaintsOfOneWidget);
        paints.push_back(sample.paints);
    }
    const double worst = mostOfOneWidget.empty()
                             ? 0
                             : *std::max_element(mostOfOneWidget.begin(), mostOfOneWidget.end());
    std::printf("kind %s %.1f %zu %.0f %.0f %.0f\n", name, median(micros), micros.size(),
                median(mostOfOneWidget), worst, median(paints));
}

} // namespace

int main(int argc, char** argv) {
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const bool profile = argc > 2 && std::strcmp(argv[1], "--profile") == 0;
    const int rounds = smoke ? 1 : profile ? std::atoi(argv[2]) : 40;
    const int longLines = profile ? 1000 : 100000;
    const int mediumLines = profile ? 100 : 10000;
    const int cyclesPerRound = smoke ? 1 : 10;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PaintCounter paints;

    bench::FloorWindow floor;
    waitUntilActive(floor);
    auto emptyTape = std::make_unique<RealWindow>(0);
    emptyTape->fillTape(paints);
    auto mediumTape = std::make_unique<RealWindow>(mediumLines);
    mediumTape->fillTape(paints);
    auto longTape = std::make_unique<RealWindow>(longLines);
    longTape->fillTape(paints);

    std::vector<Sample> floorKeys;
    std::vector<Sample> emptyKeys;
    std::vector<Sample> mediumKeys;
    std::vector<Sample> longKeys;
    // Each window types while it is the active one, with its caret shown, as the user's.
    for (int round = 0; round < rounds; ++round) {
        waitUntilActive(floor);
        for (int cycle = 0; cycle < cyclesPerRound; ++cycle) {
            typeIntoFloor(floor, paints, floorKeys);
        }
        for (const auto& [real, keys] :
             {std::pair{emptyTape.get(), &emptyKeys}, std::pair{mediumTape.get(), &mediumKeys},
              std::pair{longTape.get(), &longKeys}}) {
            waitUntilActive(real->window);
            for (int cycle = 0; cycle < cyclesPerRound; ++cycle) {
                real->typeCycle(paints, keys);
            }
        }
    }
    std::printf("key floor %.1f %zu\n", medianMicros(floorKeys), floorKeys.size());
    std::printf("key tape_0 %.1f %zu\n", medianMicros(emptyKeys), emptyKeys.size());
    std::printf("key tape_%d %.1f %zu\n", mediumLines, medianMicros(mediumKeys), mediumKeys.size());
    std::printf("key tape_%d %.1f %zu\n", longLines, medianMicros(longKeys), longKeys.size());
    printKind("floor", floorKeys);
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
        std::vector<Sample> ofKind;
        std::copy_if(longKeys.begin(), longKeys.end(), std::back_inserter(ofKind),
                     [kind](const Sample& s) { return static_cast<std::size_t>(s.kind) == kind; });
        printKind(kKindNames[kind], ofKind);
    }
    if (profile) {
        // What one posting key paints, widget by widget.
        waitUntilActive(longTape->window);
        QWidget* entry = longTape->window.findChild<QWidget*>(QStringLiteral("txtEntry"));
        for (const Stroke& stroke : kCycle) {
            paints.reset();
            timedKey(entry, stroke);
            paints.print(kKindNames[static_cast<std::size_t>(stroke.kind)]);
        }
    }
    return 0;
}
