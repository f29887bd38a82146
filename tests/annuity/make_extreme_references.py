#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes extreme_references.h: classes of annuity problems at the edges of a double, each
case with its exact answer, computed with mpmath at 80 digits.

The classes:
  - PMT, FV and PV with (1+r)^n or (1+r)^-n beyond a double and amounts so tiny or so huge
    (and so far apart from each other) that the answer still fits;
  - NPER where the balance lies within a few units in the last place of the payment over the
    rate, -p(1+rt)/r or p(1+rt)/r, at rates of 100 % and more and at small rates;
  - NPER with amounts more than 2^1000 apart in size;
  - RATE of loans and savings (one change of sign in the cash flows, so one root) whose root
    lies near 0, between 1e-15 and 1e-4 a period.

Every input is taken as the exact value of the double it names; each answer is printed to 17
significant digits, with its sensitivity S = sum over the inputs x of |x d(answer)/dx| (see
make_references.py). The derivatives are taken in a relative move of each input, so that the
step stays on the scale of inputs near 1e300 or 1e-300.

Run:  python3 tests/annuity/make_extreme_references.py > tests/annuity/extreme_references.h
      clang-format -i tests/annuity/extreme_references.h
      (needs mpmath; the cases come from a fixed seed, so the file is reproduced exactly)
      With --count N, N cases per class instead of the table's, printed one a line
      ("TABLE FUN a b c d t answer S") for checking many more cases than the table holds.
"""

import math
import random
import sys

from mpmath import mp, mpf, diff, findroot, log, log1p

from make_references import fv_of, nper_of, pmt_of, pv_of, residual

mp.dps = 80


def sensitivity(fun, args, varying):
    total = mpf(0)
    for i in varying:
        x = args[i]
        if x == 0:
            continue

        def moved(u, i=i, x=x):
            a = list(args)
            a[i] = x * (1 + u)
            return fun(*a)

        total += abs(diff(moved, 0))
    return total


def nper_sensitivity(r, p, v, f, t):
    # Analytic: a numerical step would cross the sign change of a balance that nearly cancels.
    k = 1 + r * t
    num = p * k - f * r
    den = p * k + v * r
    l = log1p(r)
    n = log(num / den) / l
    dp = (k / num - k / den) / l
    dv = -(r / den) / l
    df = -(r / num) / l
    dr = ((t * p - f) / num - (t * p + v) / den) / l - n / ((1 + r) * l)
    return abs(r * dr) + abs(p * dp) + abs(v * dv) + abs(f * df)


def rate_sensitivity(n, p, v, f, t, r):
    slope = diff(lambda y: residual(y, n, p, v, f, t), r)
    args = [n, p, v, f]
    total = mpf(0)
    for i in range(4):
        if args[i] == 0:
            continue

        def moved(u, i=i):
            a = list(args)
            a[i] = args[i] * (1 + u)
            return residual(r, a[0], a[1], a[2], a[3], t)

        total += abs(diff(moved, 0) / slope)
    return total


def signed(rng, exponent10):
    return float(rng.choice([-1, 1]) * rng.uniform(1, 10) * 10 ** exponent10)


def clamp(exponent10):
    return max(min(exponent10, 307), -307)


def growth_cases(fun, count, rng):
    """(args, t) of fun with |n ln(1+r)| between 500 and 1600 and an answer from 1e-290 to
    1e300."""
    cases = []
    while len(cases) < count:
        r = float(10 ** rng.uniform(-3, 3)) if rng.random() < 0.5 else -float(
            10 ** rng.uniform(-3, -0.001))
        n = float(round(rng.uniform(500, 1600) * rng.choice([-1, 1]) / float(log1p(mpf(r))),
                        rng.choice([0, 2])))
        if n == 0:
            continue
        t = rng.choice([0, 1])
        L = mpf(n) * log1p(mpf(r))
        growth10 = float(L / log(10))
        rate10 = float(log(abs(mpf(r)), 10))
        target = rng.uniform(-290, 290)
        keep = rng.choice(["both", "first", "second"])
        if fun == "FV":  # f = -(v g + p k (g - 1)/r)
            a = signed(rng, clamp(target - (growth10 if L > 0 else 0) + rate10))
            b = signed(rng, clamp(target - growth10))
            reference = fv_of
        elif fun == "PV":  # v = -(f + p k (g - 1)/r)/g
            a = signed(rng, clamp(target + (0 if L > 0 else growth10) + rate10))
            b = signed(rng, clamp(target + growth10))
            reference = pv_of
        else:  # p = -(v g + f) r/(k (g - 1))
            a = signed(rng, clamp(target - (0 if L > 0 else growth10) - rate10))
            b = signed(rng, clamp(target + (growth10 if L > 0 else 0) - rate10))
            reference = pmt_of
        if keep == "first":
            b = 0.0
        elif keep == "second":
            a = 0.0
        args = (r, n, a, b)
        exact = [mpf(x) for x in args]
        answer = reference(*exact, t)
        if not mpf("1e-290") < abs(answer) < mpf("1e300"):
            continue
        cases.append((fun, args, t, answer, sensitivity(reference, exact + [t], [0, 1, 2, 3])))
    return cases


def nudged(x, units):
    for _ in range(abs(units)):
        x = math.nextafter(x, math.inf if units > 0 else -math.inf)
    return x


def nper_cancel_cases(count, rng, large_rates):
    """NPER with v within two units in the last place of -p(1+rt)/r, or f of p(1+rt)/r."""
    cases = []
    while len(cases) < count:
        if large_rates:
            r = float(rng.choice([1, 2, 4, 10, 100])) if rng.random() < 0.2 else float(
                10 ** rng.uniform(0, 6))
            t = rng.choice([0, 1])
        else:
            r = float(10 ** rng.uniform(-4, -0.01)) * rng.choice([1, -1])
            t = 1
        p = float(rng.choice([-1, 1]) * rng.choice([1, 10, 100, 1234.56, 10 ** rng.uniform(-3, 6)]))
        pk = mpf(p) * (1 + mpf(r) * t)
        units = rng.choice([-2, -1, 0, 0, 0, 1, 2])
        far = mpf(10) ** rng.uniform(1, 12)
        if rng.random() < 0.5:
            v = nudged(float(-pk / mpf(r)), units)
            den = pk + mpf(v) * mpf(r)
            if den == 0:
                continue
            f = float((pk - den * far) / mpf(r))
        else:
            f = nudged(float(pk / mpf(r)), units)
            num = pk - mpf(f) * mpf(r)
            if num == 0:
                continue
            v = float((num * far - pk) / mpf(r))
        exact = [mpf(x) for x in (r, p, v, f)]
        answer = nper_of(*exact, t)
        if not isinstance(answer, type(mpf(0))) or answer == 0:
            continue  # a balance rounded across zero
        cases.append(("NPER", (r, p, v, f), t, answer, nper_sensitivity(*exact, t)))
    return cases


def nper_far_apart_cases(count, rng):
    """NPER with one amount above 1e100 and another below 1e-100."""
    cases = []
    while len(cases) < count:
        r = float(10 ** rng.uniform(-3, 1)) if rng.random() < 0.7 else -float(
            10 ** rng.uniform(-3, -0.01))
        t = rng.choice([0, 1])
        big = float(rng.choice([-1, 1]) * 10 ** rng.uniform(100, 308))
        small = float(rng.choice([-1, 1]) * 10 ** rng.uniform(-320, -100))
        ordinary = float(-10 ** rng.uniform(-3, 3))
        kind = rng.choice(["payment", "present", "future"])
        if kind == "payment":
            args = (r, small, 0.0, big) if rng.random() < 0.5 else (r, small, big, 0.0)
        elif kind == "present":
            args = (r, ordinary, small, big)
        else:
            args = (r, ordinary, big, small)
        exact = [mpf(x) for x in args]
        pk = exact[1] * (1 + exact[0] * t)
        num = pk - exact[3] * exact[0]
        den = pk + exact[2] * exact[0]
        if num == 0 or den == 0 or (num > 0) != (den > 0):
            continue
        answer = nper_of(*exact, t)
        if answer == 0:
            continue
        cases.append(("NPER", args, t, answer, nper_sensitivity(*exact, t)))
    return cases


def rate_near_zero_cases(count, rng):
    """Loans, loans with a balloon and savings built at a rate between 1e-15 and 1e-4, the
    last amount rounded to a double; the root of the doubles found at 80 digits."""
    cases = []
    while len(cases) < count:
        built = mpf(10) ** rng.uniform(-15, -4) * rng.choice([1, -1])
        n = float(rng.choice([2.5, 12, 36, 60, 120, 360, 480, 1000, 10000]))
        t = rng.choice([0, 1])
        kind = rng.choice(["loan", "balloon", "savings"])
        if kind == "loan":
            v = float(rng.choice([1000, 25000, 200000, 10 ** rng.uniform(0, 8)]))
            f = 0.0
            p = float(pmt_of(built, mpf(n), mpf(v), mpf(f), t))
        elif kind == "balloon":
            v = float(rng.choice([25000, 200000, 10 ** rng.uniform(2, 8)]))
            p = -float(round(v / n * rng.uniform(0.3, 0.9), 2))
            f = float(fv_of(built, mpf(n), mpf(p), mpf(v), t))
        else:
            v = -float(rng.choice([0, 1000, 10 ** rng.uniform(0, 5)]))
            p = -float(round(rng.uniform(10, 1000), 2))
            f = float(fv_of(built, mpf(n), mpf(p), mpf(v), t))
        exact = [mpf(x) for x in (n, p, v, f)]
        root = findroot(lambda y: residual(y, *exact, t), built, tol=mpf(10) ** -70)
        if abs(residual(root, *exact, t)) > mpf(10) ** -60:
            continue
        cases.append(("RATE", (n, p, v, f), t, root, rate_sensitivity(*exact, t, root)))
    return cases


def s17(x):
    return mp.nstr(x, 17, min_fixed=1, max_fixed=0)


# Cases by hand in front of the generated ones: amounts near 1e-28 grown by about e^750, a
# tiny future value discounted at -90 %, a huge loan at -90 %, a tiny payment against a huge
# future value.
FIXED = {
    "PMT": [((-0.9, 400.0, 1e300, 0.0), 0), ((-0.9, 400.0, 1e300, -1e-200), 1)],
    "FV": [((0.5, 1850.0, -1e-28, -1e-28), 0), ((0.5, 1850.0, -1e-28, -1e-28), 1)],
    "PV": [((-0.9, 400.0, 0.0, -1e-300), 0), ((-0.9, 400.0, -1e-290, -1e-300), 1)],
    "NPER": [((0.5, -1e-300, 0.0, 1e300), 0)],
}


def fixed_cases(fun):
    reference = {"PMT": pmt_of, "FV": fv_of, "PV": pv_of}.get(fun)
    cases = []
    for args, t in FIXED[fun]:
        exact = [mpf(x) for x in args]
        if fun == "NPER":
            cases.append((fun, args, t, nper_of(*exact, t), nper_sensitivity(*exact, t)))
        else:
            cases.append((fun, args, t, reference(*exact, t),
                          sensitivity(reference, exact + [t], [0, 1, 2, 3])))
    return cases


def classes(rng, count):
    one = count or 24
    return [
        ("kGrowthPmtRows", "PMT(r, n, v, f, t) with (1+r)^n beyond a double",
         fixed_cases("PMT") + growth_cases("PMT", one, rng)),
        ("kGrowthFvRows", "FV(r, n, p, v, t) with (1+r)^n beyond a double",
         fixed_cases("FV") + growth_cases("FV", one, rng)),
        ("kGrowthPvRows", "PV(r, n, p, f, t) with (1+r)^n beyond a double",
         fixed_cases("PV") + growth_cases("PV", one, rng)),
        ("kNperLargeRateCancelRows",
         "NPER(r, p, v, f, t) at rates of 1 and more, the balance next to p(1+rt)/r",
         nper_cancel_cases(count or 40, rng, True)),
        ("kNperSmallRateCancelRows",
         "NPER(r, p, v, f, 1) at small rates, the balance next to p(1+r)/r",
         nper_cancel_cases(count or 16, rng, False)),
        ("kNperFarApartRows", "NPER(r, p, v, f, t) with amounts more than 2^1000 apart",
         fixed_cases("NPER") + nper_far_apart_cases(count or 20, rng)),
        ("kRateNearZeroRows", "RATE(n, p, v, f, t) of loans and savings with a root near 0",
         rate_near_zero_cases(count or 30, rng)),
    ]


HEADER = """#pragma once

// Generated by tests/annuity/make_extreme_references.py; do not edit. Classes of annuity
// problems at the edges of a double, each with its exact answer and sensitivity (see Row):
// growth factors beyond a double with amounts that keep the answer in range, NPER with a
// balance next to the payment over the rate, NPER with amounts far apart in size, and RATE
// with a root near 0.

#include "tests/annuity/financial_references.h"

namespace tallyrow::annuity_references {
"""


def main():
    count = 0
    if len(sys.argv) > 2 and sys.argv[1] == "--count":
        count = int(sys.argv[2])
    rng = random.Random(12)
    tables = classes(rng, count)
    if count:
        for name, _, cases in tables:
            for fun, args, t, answer, s in cases:
                print(name, fun, *(repr(x) for x in args), t, s17(answer), s17(s))
        return
    print(HEADER)
    for name, title, cases in tables:
        print("// %s" % title)
        print("inline constexpr Row %s[] = {" % name)
        for _, args, t, answer, s in cases:
            print("    {%s, %d, %s, %s}," % (", ".join(repr(x) for x in args), t, s17(answer),
                                          s17(s)))
        print("};\n")
    print("} // namespace tallyrow::annuity_references")


if __name__ == "__main__":
    main()
