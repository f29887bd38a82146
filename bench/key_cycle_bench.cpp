// SPDX-License-Identifier: GPL-3.0-or-later
// One key cycle of the adding machine: typing an amount and + on the in-memory main window,
// with an empty tape and with a 100,000-line tape. Appending a line must cost the line,
// never the tape, so the two figures should match.

#include "testing/memory_calc_window.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using tallyrow::MemoryCalcWindow;

constexpr std::string_view kAmountAndPlus = "123.45+";

void fillTape(MemoryCalcWindow& window, int lines) {
    for (int line = 0; line < lines; ++line) {
        window.type(kAmountAndPlus);
    }
}

void KeyCycle(benchmark::State& state) {
    const int tapeLines = static_cast<int>(state.range(0));
    MemoryCalcWindow window(0);
    fillTape(window, tapeLines);
    int typed = 0;
    for (auto _ : state) {
        window.type(kAmountAndPlus);
        // Keep the empty tape empty: clear it now and then, outside the timing.
        if (tapeLines == 0 && ++typed == 64) {
            state.PauseTiming();
            window.engine().cmdClearAll_Click();
            typed = 0;
            state.ResumeTiming();
        }
    }
    state.counters["tape_lines_at_end"] =
        static_cast<double>(std::count(window.tape().begin(), window.tape().end(), '\n'));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KeyCycle)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
