// SPDX-License-Identifier: GPL-3.0-or-later
// The financial functions against reference values computed independently at high precision,
// and their failures for arguments without a finite answer.

#include "annuity/financial_functions.h"

#include "tests/annuity/extreme_references.h"
#include "tests/annuity/financial_references.h"
#include "tests/annuity/rate_grid.h"

#include "core/runtime_failure.h"
#include "tests/support/failure_of.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace tallyrow {
namespace {

using namespace annuity_references;
using testing::failureOf;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The error allowed is 1e-14 of the sensitivity: what rounding every input by 1e-14 of
// itself would do. A well-conditioned answer (S at most 10 times the answer) thereby stays
// within 1e-13 of itself.
constexpr double kOfSensitivity = 1e-14;
constexpr double kWellConditioned = 10;

struct Accuracy {
    double worstRelative = 0;   // over the well-conditioned answers
    double worstInEpsilonS = 0; // error / (epsilon S), over all
    int wellConditioned = 0;
};

using Function = double (*)(double, double, double, double, int);

// everyRowRelative: hold every answer to 1e-13 of itself, whatever its sensitivity (a rate
// near 0 is as good as its digits, not only as its distance from 0).
void expectAccurate(const char* name, std::span<const Row> rows, Function function,
                    bool everyRowRelative = false) {
    Accuracy accuracy;
    for (const Row& row : rows) {
        const std::string label = std::string(name) + "(" + std::to_string(row.a) + ", " +
                                  std::to_string(row.b) + ", " + std::to_string(row.c) + ", " +
                                  std::to_string(row.d) + ", " + std::to_string(row.t) + ")";
        double got = kNaN;
        try {
            got = function(row.a, row.b, row.c, row.d, row.t);
        } catch (const RuntimeFailure& failure) {
            ADD_FAILURE() << label << " failed with " << failure.number();
            continue;
        }
        const double error = std::fabs(got - row.reference);
        EXPECT_LE(error, kOfSensitivity * row.sensitivity)
            << label << " gave " << got << ", exactly " << row.reference;
        accuracy.worstInEpsilonS =
            std::max(accuracy.worstInEpsilonS,
                     error / (std::numeric_limits<double>::epsilon() * row.sensitivity));
        if (row.sensitivity <= kWellConditioned * std::fabs(row.reference)) {
            ++accuracy.wellConditioned;
            const double relative = error / std::fabs(row.reference);
            EXPECT_LE(relative, 1e-13) << label;
            accuracy.worstRelative = std::max(accuracy.worstRelative, relative);
        } else if (everyRowRelative) {
            EXPECT_LE(error, 1e-13 * std::fabs(row.reference))
                << label << " gave " << got << ", exactly " << row.reference;
        }
    }
    std::printf("%s: %zu cases, %d well conditioned, worst relative error %.3g, worst error "
                "%.3g epsilon S\n",
                name, rows.size(), accuracy.wellConditioned, accuracy.worstRelative,
                accuracy.worstInEpsilonS);
}

// RATE(n, p, v, f, t) where no rate above -1 solves the equation (the scan and a look at the
// limits of the equation at -1 and infinity agree): with payments, balances and signs that
// never balance, or that balance only in the limit at -1.
struct Problem {
    double n, p, v, f;
    int t;
};
const Problem kNoRootRateProblems[] = {
    {10, -30, 200, 150, 0}, {10, -20, 100, 120, 0}, {120, 100, 1000, 1000, 0},
    {120, -100, 0, 100, 0}, {5, -10, 100, 100, 1},
};

TEST(FinancialFunctions, PmtMatchesReferences) {
    expectAccurate("PMT", kPmtRows, PMT);
}

TEST(FinancialFunctions, FvMatchesReferences) {
    expectAccurate("FV", kFvRows, FV);
}

TEST(FinancialFunctions, PvMatchesReferences) {
    expectAccurate("PV", kPvRows, PV);
}

TEST(FinancialFunctions, NperMatchesReferences) {
    expectAccurate("NPER", kNperRows, NPER);
}

TEST(FinancialFunctions, RateMatchesReferences) {
    expectAccurate("RATE realistic", kRealisticRateRows, RATE);
    expectAccurate("RATE hard", kHardRateRows, RATE);
    expectAccurate("RATE two roots", kTwoRootRateRows, RATE);
}

// Tiny amounts grown beyond a double and huge ones discounted below the smallest, with
// answers in range: neither the amounts' scale nor the growth factor may overflow or vanish
// on the way.
TEST(FinancialFunctions, GrowthBeyondADoubleWithAnswersInRange) {
    expectAccurate("PMT extreme growth", kGrowthPmtRows, PMT);
    expectAccurate("FV extreme growth", kGrowthFvRows, FV);
    expectAccurate("PV extreme growth", kGrowthPvRows, PV);
    // to the last digit, the example of a future value of 1e-300 discounted at -90 %
    EXPECT_EQ(PV(-0.9, 400, 0, -1e-300, 0), 1.0000000000000888e+100);
}

// A balance within a unit or two in the last place of the payment over the rate: the two
// ends of (1+r)^n = num/den nearly cancel, and rounding their parts apart can leave 0. The
// doubles given fix the answer to every digit, and each end summed exactly keeps them.
TEST(FinancialFunctions, NperWithBalanceNextToPaymentOverRate) {
    expectAccurate("NPER large rate, balance next to p/r", kNperLargeRateCancelRows, NPER, true);
    expectAccurate("NPER small rate, balance next to p(1+r)/r", kNperSmallRateCancelRows, NPER,
                   true);
}

TEST(FinancialFunctions, NperWithAmountsFarApart) {
    expectAccurate("NPER amounts far apart", kNperFarApartRows, NPER);
}

TEST(FinancialFunctions, RateNearZeroKeepsItsDigits) {
    expectAccurate("RATE near 0", kRateNearZeroRows, RATE, true);
}

// Newton's method on the annuity equation itself, from 0.1, in long double: whether it
// reaches the root within 100 steps.
bool textbookNewtonFindsRoot(const Row& row) {
    const long double n = row.a;
    const long double p = row.b;
    const long double v = row.c;
    const long double f = row.d;
    const long double t = row.t;
    long double r = 0.1L;
    for (int step = 0; step < 100; ++step) {
        if (!(r > -1) || !std::isfinite(r)) {
            return false;
        }
        const long double g = std::pow(1 + r, n);
        const long double dg = n * std::pow(1 + r, n - 1);
        const long double equation = v * g + p * (1 + r * t) * (g - 1) / r + f;
        const long double slope =
            v * dg + p * t * (g - 1) / r + p * (1 + r * t) * (dg * r - (g - 1)) / (r * r);
        const long double next = r - equation / slope;
        if (std::fabs(next - r) <= 1e-15L * std::fabs(next)) {
            return std::fabs(next - row.reference) <= 1e-9L * std::fabs(row.reference);
        }
        r = next;
    }
    return false;
}

TEST(FinancialFunctions, HardRateCasesDefeatTextbookNewton) {
    // The third to sixth hard rows are in the table because the plain method fails them.
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_FALSE(textbookNewtonFindsRoot(kHardRateRows[i])) << i;
    }
    // and the plain method does solve an easy one, so the check above can tell.
    EXPECT_TRUE(textbookNewtonFindsRoot(kRealisticRateRows[16]));
}

TEST(FinancialFunctions, RateWithoutRootFailsWithFive) {
    for (const Problem& q : kNoRootRateProblems) {
        EXPECT_EQ(failureOf([&] { return RATE(q.n, q.p, q.v, q.f, q.t); }), 5)
            << q.n << " " << q.p << " " << q.v << " " << q.f << " " << q.t;
    }
}

TEST(FinancialFunctions, ArgumentsWithoutFiniteAnswerFail) {
    const struct {
        const char* what;
        std::function<double()> call;
        int failure;
    } cases[] = {
        {"PMT over no periods", [] { return PMT(0.005, 0, 1000, 0, 0); }, 5},
        {"PMT at -100 %", [] { return PMT(-1, 360, 1000, 0, 0); }, 5},
        {"PMT below -100 %", [] { return PMT(-2, 12, 1000, 0, 0); }, 5},
        {"PMT NaN rate", [] { return PMT(kNaN, 360, 1000, 0, 0); }, 5},
        {"PMT infinite term", [] { return PMT(0.005, kInf, 1000, 0, 0); }, 5},
        {"PMT infinite amount", [] { return PMT(0.005, 360, -kInf, 0, 0); }, 5},
        {"FV beyond a double", [] { return FV(0.5, 2000, -1, 0, 0); }, 6},
        {"FV over a million periods", [] { return FV(0.005, 1e6, -1, 0, 1); }, 6},
        {"FV of huge amounts", [] { return FV(0.005, 360, -1e308, -1e308, 0); }, 6},
        {"FV NaN payment", [] { return FV(0.005, 360, kNaN, 0, 0); }, 5},
        {"FV negative infinite term", [] { return FV(0.005, -kInf, -1, 0, 0); }, 5},
        {"PV beyond a double", [] { return PV(-0.5, 2000, -1, 1.5, 0); }, 6},
        {"PV at a rate near -1", [] { return PV(-0.9, 1e5, -1, 0, 0); }, 6},
        {"PV at -100 %", [] { return PV(-1, 12, -1, 0, 0); }, 5},
        {"NPER payment below the interest", [] { return NPER(0.005, -500, 200000, 0, 0); }, 5},
        {"NPER payment equal to the interest", [] { return NPER(0.01, -10, 1000, 0, 0); }, 5},
        {"NPER nothing paid, no interest", [] { return NPER(0, 0, 100, 0, 0); }, 5},
        {"NPER no balance to grow", [] { return NPER(0.005, 0, 0, 100, 0); }, 5},
        {"NPER beyond a double", [] { return NPER(0, -1e-309, 1, 0, 0); }, 6},
        {"NPER infinite rate", [] { return NPER(kInf, -1, 100, 0, 0); }, 5},
        {"NPER below -100 %", [] { return NPER(-1.5, -1, 100, 0, 0); }, 5},
        {"RATE over no periods", [] { return RATE(0, -1, 1, 0, 0); }, 5},
        {"RATE of nothing", [] { return RATE(360, 0, 0, 0, 0); }, 5},
        {"RATE NaN payment", [] { return RATE(360, kNaN, 1000, 0, 0); }, 5},
        {"RATE infinite term", [] { return RATE(kInf, -1, 1000, 0, 0); }, 5},
        {"RATE one period, nothing to grow", [] { return RATE(1, 0, 0, 100, 0); }, 5},
        {"RATE one period, rate below -1", [] { return RATE(1, 50, 100, 0, 0); }, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(c.call), c.failure) << c.what;
    }
}

TEST(FinancialFunctions, RateSpecialRoots) {
    // Exact by hand: 360 payments of 100 at the start add up to 36000 without interest, and
    // 150 - 10 x 30 + 150 = 0 (the other root, -0.059, is farther from 0.1).
    EXPECT_LE(std::fabs(RATE(360, -100, 0, 36000, 1)), 1e-15);
    EXPECT_LE(std::fabs(RATE(10, -30, 150, 150, 0)), 1e-15);
    // A term of 1e300 periods is a perpetuity: v r + p = 0 to every digit.
    EXPECT_DOUBLE_EQ(RATE(1e300, -1, 100, 0, 0), 0.01);
    // One period, a line: 100 (1 + r) - 110 = 0.
    EXPECT_DOUBLE_EQ(RATE(1, 0, 100, -110, 0), 0.1);
}

// What RATE costs on loans and savings that people take out: monthly terms of one to forty
// years at 0.5 % to 20 % a year, payments at either end, the payment or the future value
// rounded to cents as the user types it.
TEST(FinancialFunctions, RateSettlesQuicklyOnRealisticProblems) {
    std::vector<int> iterations;
    for (const GridPoint& point : realisticRateGrid()) {
        const RateSolution loan = solveRate(point.n, point.loanPayment, kGridLoan, 0, point.t);
        // The rate found reproduces the payment typed.
        EXPECT_NEAR(PMT(loan.rate, point.n, kGridLoan, 0, point.t), point.loanPayment,
                    1e-9 * std::fabs(point.loanPayment));
        iterations.push_back(loan.iterations);

        const RateSolution savings =
            solveRate(point.n, kGridSavingsPayment, kGridSavingsStart, point.saved, point.t);
        EXPECT_NEAR(FV(savings.rate, point.n, kGridSavingsPayment, kGridSavingsStart, point.t),
                    point.saved, 1e-9 * point.saved);
        iterations.push_back(savings.iterations);
    }
    for (const Row& row : kRealisticRateRows) {
        iterations.push_back(solveRate(row.a, row.b, row.c, row.d, row.t).iterations);
    }
    std::sort(iterations.begin(), iterations.end());
    const int median = iterations[iterations.size() / 2];
    std::printf("RATE on %zu realistic problems: median %d evaluations, at most %d\n",
                iterations.size(), median, iterations.back());
    EXPECT_LE(median, 8);
    EXPECT_LE(iterations.back(), 12);
}

TEST(FinancialFunctions, RateAndSolveRateAgree) {
    for (const Row& row : kHardRateRows) {
        EXPECT_EQ(RATE(row.a, row.b, row.c, row.d, row.t),
                  solveRate(row.a, row.b, row.c, row.d, row.t).rate);
    }
}

} // namespace
} // namespace tallyrow
