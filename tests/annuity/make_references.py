#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for financial_references.h, computed with mpmath at 60 digits.

Every input is taken as the exact value of the double it names, the annuity equation is
evaluated or solved at 60 significant digits, and the answer is printed to 17 significant
digits (the nearest double is then within half a unit of the exact answer). Beside each
answer the script prints its sensitivity S = sum over the inputs x of |x d(answer)/dx|: how
far the answer moves when every input moves by its own size, so that a rounding of the inputs
by e moves the answer by about e S.

Run:  python3 tests/annuity/make_references.py  > references.txt  (needs mpmath)
"""

from mpmath import mp, mpf, log1p, expm1, exp, log, diff

mp.dps = 60


def growth(r, n):
    return exp(n * log1p(r))


def fv_of(r, n, p, v, t):
    if r == 0:
        return -(v + p * n)
    return -(v * growth(r, n) + p * (1 + r * t) * expm1(n * log1p(r)) / r)


def pv_of(r, n, p, f, t):
    if r == 0:
        return -(f + p * n)
    return -(f + p * (1 + r * t) * expm1(n * log1p(r)) / r) / growth(r, n)


def pmt_of(r, n, v, f, t):
    if r == 0:
        return -(v + f) / n
    return -(v * growth(r, n) + f) * r / ((1 + r * t) * expm1(n * log1p(r)))


def nper_of(r, p, v, f, t):
    if r == 0:
        return -(v + f) / p
    pk = p * (1 + r * t)
    return log((pk - f * r) / (pk + v * r)) / log1p(r)


def residual(r, n, p, v, f, t):
    """The payment form of the equation, (1 + r t)(p - PMT(r)); same roots as the equation."""
    if r == 0:
        return (v + f) / n + p
    L = n * log1p(r)
    return v * r / (-expm1(-L)) + f * r / expm1(L) + p * (1 + r * t)


def rate_roots(n, p, v, f, t):
    """All roots above -1, found by a scan in ln(1+r) and bisection to 60 digits."""
    roots = []
    us = [mpf(k) / 100 for k in range(-3700, 3000)]
    prev = None
    for u in us:
        r = expm1(u)
        y = residual(r, n, p, v, f, t)
        if y == 0:
            roots.append(r)
        elif prev is not None and prev[1] != 0 and (y > 0) != (prev[1] > 0):
            a, b, ya = prev[0], r, prev[1]
            for _ in range(220):
                m = (a + b) / 2
                ym = residual(m, n, p, v, f, t)
                if (ym > 0) == (ya > 0):
                    a = m
                else:
                    b = m
            roots.append((a + b) / 2)
        prev = (r, y)
    return roots


def rate_of(n, p, v, f, t):
    roots = rate_roots(n, p, v, f, t)
    if not roots:
        return None
    return min(roots, key=lambda r: abs(r - mpf("0.1")))


def sensitivity(fun, args, varying):
    total = mpf(0)
    for i in varying:
        x = args[i]
        if x == 0:
            continue

        def moved(y, i=i):
            a = list(args)
            a[i] = y
            return fun(*a)

        total += abs(x * diff(moved, x))
    return total


def rate_sensitivity(n, p, v, f, t, r):
    # r(x) solves residual(r, x) = 0: dr/dx = -(d residual/dx) / (d residual/dr).
    slope = diff(lambda y: residual(y, n, p, v, f, t), r)
    args = [n, p, v, f]
    total = mpf(0)
    for i in range(4):
        if args[i] == 0:
            continue

        def moved(y, i=i):
            a = list(args)
            a[i] = y
            return residual(r, a[0], a[1], a[2], a[3], t)

        total += abs(args[i] * diff(moved, args[i]) / slope)
    return total


def s17(x):
    return mp.nstr(x, 17, min_fixed=1, max_fixed=0)


PMT_CASES = [
    # realistic loans and savings
    (0.005, 360, 200000, 0, 0),
    (0.005, 360, 200000, 0, 1),
    (0.0058333333333333336, 60, 25000, 0, 0),
    (0.0027083333333333334, 180, 350000, -50000, 0),
    (0.015, 36, 5000, 0, 1),
    (0.0033333333333333335, 240, 0, 100000, 0),
    (0.01, 12, 1000, -200, 0),
    # tiny rates, of both signs
    (1e-6, 360, 200000, 0, 0),
    (1e-8, 360, 200000, 0, 1),
    (1e-10, 360, 200000, -1000, 0),
    (1e-12, 360, 200000, 0, 0),
    (-1e-9, 120, 50000, 0, 0),
    # no interest
    (0.0, 360, 200000, 0, 0),
    (0.0, 7.5, 1000, 500, 1),
    # long and huge terms
    (0.005, 1e4, 200000, 0, 0),
    (0.005, 1e6, 200000, -1e9, 1),
    (1e-9, 1e9, 1e6, 0, 0),
    (0.01, 1e9, 1000, 0, 1),
    (0.005, 1e300, 1000, 5, 0),
    # fractional and negative terms
    (0.005, 360.5, 200000, 0, 0),
    (0.01, 0.25, 1000, 0, 0),
    (0.005, -360, 200000, 0, 0),
    # (1+r)^n far beyond a double, the answer finite
    (0.5, 2000, 1000, -1e6, 0),
    (2.0, 1000, 1000, 0, 1),
    # (1+r)^n far below the smallest double
    (-0.5, 2000, 1000, 300, 0),
    (-0.25, 4000, 1000, -7, 1),
    # enormous amounts
    (0.005, 360, 1e308, 1e308, 0),
    (0.005, 360, 3e-310, 0, 0),
]

FV_CASES = [
    (0.004166666666666667, 120, -100, -1000, 0),
    (0.005, 60, -1199.1, 200000, 0),
    (0.005, 360, -1199.1010503055047, 200000, 0),
    (0.0033333333333333335, 480, -250, 0, 1),
    (1e-6, 360, -100, -1000, 0),
    (1e-12, 360, -100, -1000, 1),
    (-1e-10, 240, -100, 0, 0),
    (0.0, 240, -100, -5000, 1),
    (0.005, 1e4, -1, 0, 0),
    (1e-9, 1e9, -1, -100, 0),
    (0.004, 150000, -1, 1e-300, 0),
    (-0.01, 1e5, -10, -1000, 0),
    (-0.5, 2000, -7, 1e300, 1),
    (0.005, 120.25, -100, -1000, 0),
    (0.005, -120, -100, -1000, 0),
    (0.02, 30000, -1e-100, 0, 1),
]

PV_CASES = [
    (0.005, 360, -1199.1, 0, 0),
    (0.005, 360, -1199.1, 0, 1),
    (0.004166666666666667, 120, -100, 17175.24, 0),
    (0.0058333333333333336, 84, -350, -20000, 0),
    (1e-7, 360, -1000, 0, 0),
    (1e-12, 1200, -1000, 5000, 1),
    (0.0, 360, -1000, 100, 0),
    (0.01, 1e6, -10, 1e300, 0),
    (0.005, 1e308, -3, 0, 1),
    (1e-9, 1e9, -1, 1000, 0),
    (-0.001, 360, -1000, 0, 0),
    (0.005, 359.75, -1199.1, 0, 0),
    (0.005, -60, -100, 0, 0),
]

NPER_CASES = [
    (0.005, -1500, 200000, 0, 0),
    (0.005, -1500, 200000, 0, 1),
    (0.005, -1199.1, 200000, 0, 0),
    (0.004166666666666667, -100, -1000, 17175.24, 0),
    (0.0033333333333333335, -500, 0, 1e6, 1),
    (1e-6, -600, 200000, 0, 0),
    (1e-12, -600, 200000, 0, 1),
    (-1e-9, -600, 200000, -100, 0),
    (0.0, -600, 200000, 0, 0),
    (-0.002, -600, 200000, 0, 0),
    (0.005, 100, 1000, -5000, 0),
    (0.005, -1000, 0, 100, 0),
    (2.5, -3, 1, 0, 1),
    (1e6, -1, 1e-300, 1e300, 0),
    (0.005, -1e-5, 1000, -1e300, 0),
    (0.5, -1e300, 1e300, 1e300, 0),
]

RATE_CASES = [
    # realistic loans, with and without a balloon, end and beginning
    (360, -1199.1, 200000, 0, 0),
    (360, -1199.1, 200000, 0, 1),
    (60, -495.03, 25000, 0, 0),
    (180, -2000, 350000, -50000, 0),
    (36, -180.76, 5000, 0, 1),
    (120, -536.82, 50000, 0, 0),
    (240, -1432.86, 200000, 0, 0),
    (84, -350, 20000, -2000, 0),
    (12, -90, 1000, 0, 0),
    (48, -610.5, 25000, 0, 1),
    # realistic savings
    (120, -100, -1000, 17175.24, 0),
    (120, -100, 0, 17175.24, 0),
    (240, -250, -5000, 130000, 1),
    (480, -100, 0, 1e6, 0),
    (360, -500, -10000, 750000, 0),
    (60, -200, 0, 13000, 1),
    (12, -100, 0, 1300, 1),
    # negative and zero rates
    (360, -500, 200000, 0, 0),
    (120, -1000, 130000, 0, 0),
    # Newton's method on the equation itself from 0.1 leaves the rates or does not settle
    (1e4, -1, 1000, 0, 0),
    (1e6, -0.06, 1, 0, 0),
    (3000, -10, 1000, 0, 0),
    (5000, -0.1, 0, 1e9, 0),
    # huge and fractional terms
    (1e9, -1e-9, 0.5, 0, 0),
    (1e9, -1.5e-9, 1, 0, 1),
    (360.5, -1199.1, 200000, 0, 0),
    (2.5, -10, 100, -80, 0),
    (0.5, -10, 100, -80, 0),
    (0.25, -1, 100, -100.5, 1),
    (-360, 1199.1, 0, 200000, 0),
    # two roots: the one nearer 0.1
    (10, -30, 100, 150, 0),
    (10, -70, 100, 150, 0),
    (20, -30, 100, 1000, 0),
    (20, -30, 150, 600, 0),
    (10, -30, 250, 100, 0),
    (5, -70, 250, 150, 0),
    (10, -50, 100, 600, 0),
]

# No rate above -1 solves these.
RATE_NO_ROOT = [
    (10, -30, 200, 150, 0),
    (10, -20, 100, 120, 0),
    (120, 100, 1000, 1000, 0),
    (120, -100, 0, 100, 0),
    (5, -10, 100, 100, 1),
]


def emit(name, cases, fun, varying):
    print("// %s" % name)
    for case in cases:
        args = [mpf(x) for x in case[:-1]] + [case[-1]]
        value = fun(*args)
        s = sensitivity(fun, args, varying)
        print("    {%s, %s, %s}," % (", ".join(repr(x) for x in case), s17(value), s17(s)))


def main():
    emit("PMT(r, n, v, f, t)", PMT_CASES, pmt_of, [0, 1, 2, 3])
    emit("FV(r, n, p, v, t)", FV_CASES, fv_of, [0, 1, 2, 3])
    emit("PV(r, n, p, f, t)", PV_CASES, pv_of, [0, 1, 2, 3])
    emit("NPER(r, p, v, f, t)", NPER_CASES, nper_of, [0, 1, 2, 3])
    print("// RATE(n, p, v, f, t)")
    for case in RATE_CASES:
        n, p, v, f = (mpf(x) for x in case[:-1])
        t = case[-1]
        r = rate_of(n, p, v, f, t)
        roots = rate_roots(n, p, v, f, t)
        s = rate_sensitivity(n, p, v, f, t, r)
        print("    {%s, %s, %s}, // roots %s" % (", ".join(repr(x) for x in case), s17(r), s17(s),
                                                  " ".join(mp.nstr(x, 8) for x in roots)))
    print("// RATE without a root")
    for case in RATE_NO_ROOT:
        n, p, v, f = (mpf(x) for x in case[:-1])
        print("    {%s}, // roots found: %d" % (", ".join(repr(x) for x in case),
                                                len(rate_roots(n, p, v, f, case[-1]))))


if __name__ == "__main__":
    main()
