// SPDX-License-Identifier: GPL-3.0-or-later
// The three number conversions run on every key press; the <charconv> calls on the same
// inputs stand beside them as the floor they are built on.

#include "core/number_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> kTexts = {"1,234.56", "-0.5", "1.5E-07", "125"};
// What from_chars is given for the same numbers: it knows no commas or trailing signs.
constexpr std::array<std::string_view, 4> kPlainTexts = {"1234.56", "-0.5", "1.5E-07", "125"};

constexpr std::array<double, 4> kValues = {1234.56, -0.5, 1.5e-7, 1.0 / 3};

constexpr std::array<std::string_view, 2> kPatterns = {"###,###,###,###,##0.00",
                                                       "###.00000000000000"};
// Fraction digits of each pattern, for to_chars in fixed notation.
constexpr std::array<int, 2> kPatternDecimals = {2, 14};

void BM_ValueOfText(benchmark::State& state) {
    const std::string_view text = kTexts[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(text));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallyrow::valueOfText(text));
    }
}
BENCHMARK(BM_ValueOfText)->DenseRange(0, kTexts.size() - 1);

void BM_FromChars(benchmark::State& state) {
    const std::string_view text = kPlainTexts[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(text));
    for (auto _ : state) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FromChars)->DenseRange(0, kPlainTexts.size() - 1);

void BM_DefaultText(benchmark::State& state) {
    const double value = kValues[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallyrow::defaultText(value));
    }
}
BENCHMARK(BM_DefaultText)->DenseRange(0, kValues.size() - 1);

void BM_ToCharsScientific15(benchmark::State& state) {
    const double value = kValues[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        std::array<char, 32> buf;
        const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                          std::chars_format::scientific, 14);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_ToCharsScientific15)->DenseRange(0, kValues.size() - 1);

// range(0): pattern, range(1): value.
void BM_FormatNumber(benchmark::State& state) {
    const std::string_view pattern = kPatterns[static_cast<std::size_t>(state.range(0))];
    const double value = kValues[static_cast<std::size_t>(state.range(1))];
    state.SetLabel(std::string(pattern));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tallyrow::formatNumber(value, pattern));
    }
}
BENCHMARK(BM_FormatNumber)->ArgsProduct({{0, 1}, {0, 1, 2, 3}});

void BM_ToCharsFixed(benchmark::State& state) {
    const int decimals = kPatternDecimals[static_cast<std::size_t>(state.range(0))];
    const double value = kValues[static_cast<std::size_t>(state.range(1))];
    state.SetLabel(std::to_string(decimals) + " decimals");
    for (auto _ : state) {
        std::array<char, 64> buf;
        const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                          std::chars_format::fixed, decimals);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_ToCharsFixed)->ArgsProduct({{0, 1}, {0, 1, 2, 3}});

} // namespace
