// The financial functions against reference values computed independently at high precision,
// and their failures for arguments without a finite answer.

#include "annuity/financial_functions.h"

#include "engine/runtime_failure.h"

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

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One case: four arguments in the function's order, the timing, the exact answer for these
// doubles and its sensitivity S = sum of |x d(answer)/dx| over the inputs x.
//
// The answers and sensitivities were computed with tests/annuity/make_references.py: mpmath
// at 60 significant digits, each input taken as the exact value of its double, each answer
// printed to 17 significant digits; the rates as the root nearest 0.1 of all the roots that a
// scan of ln(1+r) from -37 to 30 and bisection to 60 digits found.
struct Row {
    double a, b, c, d;
    int t;
    double reference;
    double sensitivity;
};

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

void expectAccurate(const char* name, std::span<const Row> rows, Function function) {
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
        }
    }
    std::printf("%s: %zu cases, %d well conditioned, worst relative error %.3g, worst error "
                "%.3g epsilon S\n",
                name, rows.size(), accuracy.wellConditioned, accuracy.worstRelative,
                accuracy.worstInEpsilonS);
}

// PMT(r, n, v, f, t)
const Row kPmtRows[] = {
    // realistic loans and savings
    {0.005, 360, 200000, 0, 0, -1.1991010503055048e+3, 2.3992693186700805e+3},
    {0.005, 360, 200000, 0, 1, -1.1931353734383132e+3, 2.3813966585103372e+3},
    {0.005833333333333334, 60, 25000, 0, 0, -4.9502996350873838e+2, 9.9126061654474232e+2},
    {0.0027083333333333334, 180, 350000, -50000, 0, -2.2434229734263153e+3, 4.9208922792072415e+3},
    {0.015, 36, 5000, 0, 1, -1.7809061840353121e+2, 3.5454645324206017e+2},
    {0.0033333333333333335, 240, 0, 100000, 0, -2.7264699596608528e+2, 7.9107307025791591e+2},
    {0.01, 12, 1000, -200, 0, -7.3079030942673366e+1, 1.7802941339768209e+2},
    // tiny rates, of both signs
    {1e-06, 360, 200000, 0, 0, -5.5565583933328402e+2, 1.1113119564442502e+3},
    {1e-08, 360, 200000, 0, 1, -5.555565527783678e+2, 1.1111131027789479e+3},
    {1e-10, 360, 200000, -1000, 0, -5.5277778785541673e+2, 1.1111111311943057e+3},
    {1e-12, 360, 200000, 0, 0, -5.5555555565583333e+2, 1.1111111113119444e+3},
    {-1e-09, 120, 50000, 0, 0, -4.1666664145833383e+2, 8.33333333124999e+2},
    // no interest
    {0.0, 360, 200000, 0, 0, -5.5555555555555556e+2, 1.1111111111111111e+3},
    {0.0, 7.5, 1000, 500, 1, -2.0e+2, 4.0e+2},
    // long and huge terms
    {0.005, 10000.0, 200000, 0, 0, -1.0e+3, 2.0e+3},
    {0.005, 1000000.0, 200000, -1000000000.0, 1, -9.9502487562189057e+2, 1.9850993787282493e+3},
    {1e-09, 1000000000.0, 1000000.0, 0, 0, -1.5819767073296633e-3, 3.1639534151196633e-3},
    {0.01, 1000000000.0, 1000, 0, 1, -9.9009900990099012, 1.970395059307911e+1},
    {0.005, 1e+300, 1000, 5, 0, -5.0000000000000001, 1.0e+1},
    // fractional and negative terms
    {0.005, 360.5, 200000, 0, 0, -1.1985067182583436e+3, 2.3980784185519368e+3},
    {0.01, 0.25, 1000, 0, 0, -4.0249689052706018e+3, 8.0698716294101547e+3},
    {0.005, -360, 200000, 0, 0, 1.9910105030550478e+2, 8.5626343968865868e+2},
    // (1+r)^n far beyond a double, the answer finite
    {0.5, 2000, 1000, -1000000.0, 0, -5.0e+2, 1.0e+3},
    {2.0, 1000, 1000, 0, 1, -6.6666666666666667e+2, 8.8888888888888889e+2},
    // (1+r)^n far below the smallest double
    {-0.5, 2000, 1000, 300, 0, -1.5e+2, 3.0e+2},
    {-0.25, 4000, 1000, -7, 1, 2.3333333333333333, 5.4444444444444444},
    // enormous and tiny amounts
    {0.005, 360, 1e+308, 1e+308, 0, -6.991010503055048e+305, 7.0016826836457566e+305},
    {0.005, 360, 3e-310, 0, 0, -1.7986515754582517e-312, 3.5989039780051097e-312},
};

// FV(r, n, p, v, t)
const Row kFvRows[] = {
    // realistic savings and balloons; the third pays the loan off to the cent
    {0.004166666666666667, 120, -100, -1000, 0, 1.7175237442257076e+4, 4.2694049034021769e+4},
    {0.005, 60, -1199.1, 200000, 0, -1.8610878692548624e+5, 4.3713253403497061e+5},
    {0.005, 360, -1199.1010503055047, 200000, 0, -9.182255727099164e-11, 3.6146171639518434e+6},
    {0.0033333333333333335, 480, -250, 0, 1, 2.9647530278111634e+5, 1.1875409180797061e+6},
    // tiny rates and no interest
    {1e-06, 360, -100, -1000, 0, 3.700682283582854e+4, 7.3026950957133842e+4},
    {1e-12, 360, -100, -1000, 1, 3.7000000006858e+4, 7.3000000027054e+4},
    {-1e-10, 240, -100, 0, 0, 2.3999999713200002e+4, 4.7999999425200005e+4},
    {0.0, 240, -100, -5000, 1, 2.9e+4, 5.3e+4},
    // huge terms, growth beyond a double with a finite answer, a negative rate
    {0.005, 10000.0, -1, 0, 0, 9.1547725921597979e+23, 9.1205940626822254e+25},
    {1e-09, 1000000000.0, -1, -100, 0, 1.7182820989280871e+9, 5.436564465606934e+9},
    {0.004, 150000, -1, 1e-300, 0, 2.8501082728717061e+262, 3.4099058827677019e+265},
    {-0.01, 100000.0, -10, -1000, 0, 9.9999999999999998e+2, 2.0e+3},
    {-0.5, 2000, -7, 1e+300, 1, 7.0, 2.1e+1},
    // fractional and negative terms; a tiny payment grown beyond 1e159
    {0.005, 120.25, -100, -1000, 0, 1.825500129080239e+4, 4.7651562751150928e+4},
    {0.005, -120, -100, -1000, 0, -8.4577125993527086e+3, 1.8581522052833774e+4},
    {0.02, 30000, -1e-100, 0, 1, 5.1608713558919639e+159, 6.1018722330201937e+162},
};

// PV(r, n, p, f, t)
const Row kPvRows[] = {
    // realistic loans and savings
    {0.005, 360, -1199.1, 0, 0, 1.9999982481784923e+5, 4.0017765250276479e+5},
    {0.005, 360, -1199.1, 0, 1, 2.0099982394193848e+5, 4.0117854164118936e+5},
    {0.004166666666666667, 120, -100, 17175.24, 0, -1.0000015529618557e+3, 3.5350301359986173e+4},
    {0.005833333333333334, 84, -350, -20000, 0, 3.5460033182223825e+4, 5.868488365727462e+4},
    // tiny rates and no interest
    {1e-07, 360, -1000, 0, 0, 3.5999350207840849e+5, 7.1998702215616659e+5},
    {1e-12, 1200, -1000, 5000, 1, 1.1949999992866e+6, 2.4049999985546e+6},
    {0.0, 360, -1000, 100, 0, 3.599e+5, 7.201e+5},
    // huge terms, a future value discounted to nothing, a negative rate
    {0.01, 1000000.0, -10, 1e+300, 0, 9.9999999999999998e+2, 2.0e+3},
    {0.005, 1e+308, -3, 0, 1, 6.0299999999999999e+2, 1.203e+3},
    {1e-09, 1000000000.0, -1, 1000, 0, 6.3212019076517659e+8, 1.2642414853526171e+9},
    {-0.001, 360, -1000, 0, 0, 4.3358760923591986e+5, 1.0329579047266365e+6},
    // fractional and negative terms
    {0.005, 359.75, -1199.1, 0, 0, 1.9995014265613112e+5, 4.0007838649960119e+5},
    {0.005, -60, -100, 0, 0, -6.9770030509863214e+3, 1.6125772085251029e+4},
};

// NPER(r, p, v, f, t)
const Row kNperRows[] = {
    // realistic loans and savings
    {0.005, -1500, 200000, 0, 0, 2.2027130726361245e+2, 9.8327459301949138e+2},
    {0.005, -1500, 200000, 0, 1, 2.1828614664674395e+2, 9.655109853766436e+2},
    {0.005, -1199.1, 200000, 0, 0, 3.6000088206607627e+2, 2.6619840514931195e+3},
    {0.004166666666666667, -100, -1000, 17175.24, 0, 1.2000001493947106e+2, 2.2968938905066893e+2},
    {0.0033333333333333335, -500, 0, 1000000.0, 1, 6.1121307794137259e+2, 8.7225549895694446e+2},
    // tiny rates and no interest
    {1e-06, -600, 200000, 0, 0, 3.3338906793207798e+2, 6.6694504341044978e+2},
    {1e-12, -600, 200000, 0, 1, 3.3333333338872222e+2, 6.6666666694394444e+2},
    {-1e-09, -600, 200000, -100, 0, 3.3316661094455404e+2, 6.6666649983328555e+2},
    {0.0, -600, 200000, 0, 0, 3.3333333333333333e+2, 6.6666666666666667e+2},
    // negative rates, negative terms, huge rates and amounts
    {-0.002, -600, 200000, 0, 0, 2.5515731384826279e+2, 4.5521283045778075e+2},
    {0.005, 100, 1000, -5000, 0, 3.4957781656328319e+1, 8.4518265844819681e+1},
    {0.005, -1000, 0, 100, 0, 1.0022473808882786e-1, 2.006238614440661e-1},
    {2.5, -3, 1, 0, 1, 2.170671725795407e-1, 5.5139103206242116e-1},
    {1000000.0, -1, 1e-300, 1e+300, 0, 5.0999996308499017e+1, 3.6914988702792873},
    {0.005, -1e-05, 1000, -1e+300, 0, 1.3711520457636467e+5, 1.3697433923813543e+5},
    {0.5, -1e+300, 1e+300, 1e+300, 0, 2.7095112913514548, 1.0609122567658658},
};

// RATE(n, p, v, f, t): realistic loans and savings.
const Row kRealisticRateRows[] = {
    // loans, with and without a balloon, payments at either end
    {360, -1199.1, 200000, 0, 0, 4.9999931931192164e-3, 1.8320518082502702e-2},
    {360, -1199.1, 200000, 0, 1, 5.0391100005832071e-3, 1.8490774032805155e-2},
    {60, -495.03, 25000, 0, 0, 5.8333359114828715e-3, 9.9174805848640958e-2},
    {180, -2000, 350000, -50000, 0, 1.6023487405534872e-3, 2.8514484910766855e-2},
    {36, -180.76, 5000, 0, 1, 1.5953119939640076e-2, 1.7630117496702845e-1},
    {120, -536.82, 50000, 0, 0, 4.3872394100675274e-3, 5.015890439980296e-2},
    {240, -1432.86, 200000, 0, 0, 4.9999847104063285e-3, 2.6059620190189352e-2},
    {84, -350, 20000, -2000, 0, 1.089718580886685e-2, 6.7636116755298187e-2},
    {12, -90, 1000, 0, 0, 1.2043456781418925e-2, 4.6641415349357898e-1},
    {48, -610.5, 25000, 0, 1, 6.9811997813359278e-3, 1.2911579540426691e-1},
    // savings
    {120, -100, -1000, 17175.24, 0, 4.1666688092754805e-3, 4.5985548648628102e-2},
    {120, -100, 0, 17175.24, 0, 5.7161994334332774e-3, 5.1292446879617014e-2},
    {240, -250, -5000, 130000, 1, 4.8701842187941235e-3, 2.348803117807703e-2},
    {480, -100, 0, 1000000.0, 0, 9.5696090224823889e-3, 1.7608340633669173e-2},
    {360, -500, -10000, 750000, 0, 6.1570410944869529e-3, 1.7525565163673463e-2},
    {60, -200, 0, 13000, 1, 2.5947024703726544e-3, 9.8722942962081256e-2},
    {12, -100, 0, 1300, 1, 1.2252792428468304e-2, 4.6839583662388439e-1},
};

// RATE(n, p, v, f, t): negative rates, cases where Newton's method on the equation itself
// from 0.1 leaves the rates or does not settle, huge, fractional and negative terms.
const Row kHardRateRows[] = {
    // negative rates
    {360, -500, 200000, 0, 0, -5.7370141668371009e-4, 1.6631917780295626e-2},
    {120, -1000, 130000, 0, 0, -1.3052538568253814e-3, 4.9565999056933972e-2},
    // Newton's method on the equation itself from 0.1 leaves the rates or does not settle
    {10000.0, -1, 1000, 0, 0, 9.9995435184213884e-4, 2.0012775701097709e-3},
    {1000000.0, -0.06, 1, 0, 0, 5.9999999999999998e-2, 1.2e-1},
    {3000, -10, 1000, 0, 0, 9.9999999999989139e-3, 2.0000000000094772e-2},
    {5000, -0.1, 0, 1000000000.0, 0, 3.4790062150769915e-3, 4.1243677469959089e-3},
    // huge, fractional and negative terms
    {1000000000.0, -1e-09, 0.5, 0, 0, 1.5936242591707636e-9, 6.460077554651802e-9},
    {1000000000.0, -1.5e-09, 1, 0, 1, 8.7421746720198426e-10, 6.1341470331869482e-9},
    {360.5, -1199.1, 200000, 0, 0, 5.0038430547856029e-3, 1.8302480070982093e-2},
    {2.5, -10, 100, -80, 0, 2.1259943797138189e-2, 9.6737475593061949e-1},
    {0.5, -10, 100, -80, 0, -2.7078784028338913e-1, 3.1407878233106149},
    {0.25, -1, 100, -100.5, 1, 3.0532890754331068e-2, 8.3171688102377125},
    {-360, 1199.1, 0, 200000, 0, 4.9999931931192164e-3, 1.8320518082502702e-2},
};

// RATE(n, p, v, f, t) where two rates solve the equation: the one nearer 0.1.
const Row kTwoRootRateRows[] = {
    // roots -0.12641315 and 0.20693916
    {10, -30, 100, 150, 0, 2.0693916473006097e-1, 1.4936783011886116},
    // roots -0.46517942 and 0.6909128
    {10, -70, 100, 150, 0, -4.6517942123656557e-1, 9.6649689510490034e-1},
    // roots 0.093659677 and 0.27688156
    {20, -30, 100, 1000, 0, 9.3659677196030442e-2, 7.8690457546526061e-1},
    // roots 0.052078554 and 0.15277199
    {20, -30, 150, 600, 0, 5.207855402505329e-2, 1.1168200330095064},
    // roots -0.24519728 and -0.069585543
    {10, -30, 250, 100, 0, -6.958554329611849e-2, 1.8172277496507692},
    // roots -0.32696657 and -0.16017195
    {5, -70, 250, 150, 0, -1.6017194950610247e-1, 6.3135072659744571},
    // roots 0.14265246 and 0.39947477
    {10, -50, 100, 600, 0, 1.4265246306654527e-1, 2.2213061208907951},
};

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

int failureOf(const std::function<double()>& call) {
    try {
        call();
    } catch (const RuntimeFailure& failure) {
        return failure.number();
    }
    return 0;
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
    const double terms[] = {12, 24, 36, 48, 60, 72, 84, 120, 180, 240, 300, 360, 480};
    const double annualPercents[] = {0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 18, 20};
    for (const double n : terms) {
        for (const double percent : annualPercents) {
            for (const int t : {0, 1}) {
                const double r = percent / 1200;
                const double payment = std::round(PMT(r, n, 250000, 0, t) * 100) / 100;
                const RateSolution loan = solveRate(n, payment, 250000, 0, t);
                // The rate found reproduces the payment typed.
                EXPECT_NEAR(PMT(loan.rate, n, 250000, 0, t), payment, 1e-9 * std::fabs(payment));
                iterations.push_back(loan.iterations);

                const double saved = std::round(FV(r, n, -100, -1000, t) * 100) / 100;
                const RateSolution savings = solveRate(n, -100, -1000, saved, t);
                EXPECT_NEAR(FV(savings.rate, n, -100, -1000, t), saved, 1e-9 * saved);
                iterations.push_back(savings.iterations);
            }
        }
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
