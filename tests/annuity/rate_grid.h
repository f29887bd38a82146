// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The loans and savings RATE is settled on, for its test and its benchmark: monthly terms of
// one to forty years at 0.5 % to 20 % a year, payments at either end, the payment or the
// future value rounded to cents as the user types it.

#include "annuity/financial_functions.h"

#include <cmath>
#include <vector>

namespace tallyrow::annuity_references {

inline constexpr double kGridLoan = 250000;         // borrowed, nothing left at the end
inline constexpr double kGridSavingsPayment = -100; // paid in every month
inline constexpr double kGridSavingsStart = -1000;  // paid in at the start

struct GridPoint {
    double n;
    int t;
    double loanPayment; // the loan's payment at the point's rate, to the cent
    double saved;       // the savings' future value at the point's rate, to the cent
};

inline std::vector<GridPoint> realisticRateGrid() {
    std::vector<GridPoint> grid;
    const double terms[] = {12, 24, 36, 48, 60, 72, 84, 120, 180, 240, 300, 360, 480};
    const double annualPercents[] = {0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 18, 20};
    for (const double n : terms) {
        for (const double percent : annualPercents) {
            for (const int t : {0, 1}) {
                const double r = percent / 1200;
                const double payment = std::round(PMT(r, n, kGridLoan, 0, t) * 100) / 100;
                const double saved =
                    std::round(FV(r, n, kGridSavingsPayment, kGridSavingsStart, t) * 100) / 100;
                grid.push_back({n, t, payment, saved});
            }
        }
    }
    return grid;
}

} // namespace tallyrow::annuity_references
