// SPDX-License-Identifier: GPL-3.0-or-later
// The financial functions: time per call over the reference tables of realistic loans and
// savings and of hard cases, and the evaluations RATE's search needs on each. The realistic
// RATE problems are the reference rows and the grid of loans and savings the tests settle
// RATE on: monthly terms of one to forty years at 0.5 % to 20 % a year, payments at either
// end, the payment or the future value rounded to cents as the user types it.
//
// Usage: annuity_bench [--smoke]    (--smoke: one pass over each table, to check it runs)
// Prints: "call NAME NANOSECONDS CASES" for each function and table, and
// "rate_iterations NAME MEDIAN MAX CASES" for the realistic and the hard RATE problems.

#include "annuity/financial_functions.h"
#include "bench/median.h"
#include "tests/annuity/financial_references.h"
#include "tests/annuity/rate_grid.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

namespace {

using namespace tallyrow;
using bench::median;
using namespace tallyrow::annuity_references;
using Clock = std::chrono::steady_clock;
using Function = double (*)(double, double, double, double, int);

struct Problem {
    double a, b, c, d;
    int t;
};

std::vector<Problem> problemsOf(std::span<const Row> rows) {
    std::vector<Problem> problems;
    for (const Row& row : rows) {
        problems.push_back({row.a, row.b, row.c, row.d, row.t});
    }
    return problems;
}

std::vector<Problem> realisticRateProblems() {
    std::vector<Problem> problems = problemsOf(kRealisticRateRows);
    for (const GridPoint& point : realisticRateGrid()) {
        problems.push_back({point.n, point.loanPayment, kGridLoan, 0, point.t});
        problems.push_back({point.n, kGridSavingsPayment, kGridSavingsStart, point.saved, point.t});
    }
    return problems;
}

// The median over passes of the mean time of one call over the problems.
double nanosecondsPerCall(Function function, const std::vector<Problem>& problems, int passes) {
    std::vector<double> perCall;
    volatile double sink = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const auto start = Clock::now();
        for (const Problem& q : problems) {
            sink = sink + function(q.a, q.b, q.c, q.d, q.t);
        }
        const std::chrono::duration<double, std::nano> took = Clock::now() - start;
        perCall.push_back(took.count() / static_cast<double>(problems.size()));
    }
    return median(perCall);
}

void printCalls(const char* name, Function function, const std::vector<Problem>& problems,
                int passes) {
    std::printf("call %s %.1f %zu\n", name, nanosecondsPerCall(function, problems, passes),
                problems.size());
}

void printIterations(const char* name, const std::vector<Problem>& problems) {
    std::vector<double> iterations;
    for (const Problem& q : problems) {
        iterations.push_back(solveRate(q.a, q.b, q.c, q.d, q.t).iterations);
    }
    std::printf("rate_iterations %s %.0f %.0f %zu\n", name, median(iterations),
                *std::max_element(iterations.begin(), iterations.end()), iterations.size());
}

} // namespace

int main(int argc, char** argv) {
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int passes = smoke ? 1 : 2001;
    const std::vector<Problem> realisticRate = realisticRateProblems();
    const std::vector<Problem> hardRate = problemsOf(kHardRateRows);
    printCalls("PMT", PMT, problemsOf(kPmtRows), passes);
    printCalls("FV", FV, problemsOf(kFvRows), passes);
    printCalls("PV", PV, problemsOf(kPvRows), passes);
    printCalls("NPER", NPER, problemsOf(kNperRows), passes);
    printCalls("RATE_realistic", RATE, realisticRate, smoke ? 1 : 101);
    printCalls("RATE_hard", RATE, hardRate, passes);
    printIterations("realistic", realisticRate);
    printIterations("hard", hardRate);
    return 0;
}
