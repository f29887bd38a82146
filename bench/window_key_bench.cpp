// Key presses through the real main window on the offscreen platform: typing 123.45+ into
// the entry box, each key a real key event through the window's event filter, the engine
// and the Qt tape, with the event loop turning once per key. Measured with an empty tape
// and with a 100,000-line tape: a key press must cost the same on both.

#include "engine/memory/memory_controls.h"
#include "mainwindow/frmCalc.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tallyrow;

constexpr const char* kAmountAndPlus = "123.45+";

struct RealWindow {
    QTemporaryDir folder;
    SettingsStore store{folder.path(), QStringLiteral("tallyrow")};
    MemoryDialogs dialogs;
    QtClipboard clipboard;
    frmCalc window{CalcServices{store, dialogs, clipboard}};

    RealWindow() {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            qFatal("the main window did not become active");
        }
        window.mnuWinMode_Click(0);
    }

    void typeKeys(const char* keys) {
        QWidget* entry = window.findChild<QWidget*>(QStringLiteral("txtEntry"));
        for (const char* key = keys; *key != '\0'; ++key) {
            QTest::keyClick(entry, *key);
            QCoreApplication::processEvents();
        }
    }
};

void WindowKeyCycle(benchmark::State& state) {
    RealWindow real;
    const auto lines = static_cast<int>(state.range(0));
    // The lines the keys would have printed, written straight onto the tape.
    TextBox& tape = *real.window.textBoxNamed(QStringLiteral("txtTape"));
    for (int line = 0; line < lines; ++line) {
        tape.append("\r\n123.45 + ");
    }
    // Let the tape lay out what was written before the keys are timed.
    for (int warmUp = 0; warmUp < 16; ++warmUp) {
        real.typeKeys(kAmountAndPlus);
    }
    int cycles = 0;
    for (auto _ : state) {
        real.typeKeys(kAmountAndPlus);
        if (lines == 0 && ++cycles == 64) {
            state.PauseTiming();
            real.window.engine().cmdClearAll_Click();
            cycles = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * 7);
    state.SetLabel("7 keys per iteration");
}
BENCHMARK(WindowKeyCycle)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
