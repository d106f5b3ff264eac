#!/usr/bin/python3
"""Writes tests/engine/data/ref_trig.txt: reference values of the circular
and inverse circular functions, the polar angle and the hypotenuse, computed
with mpmath at 80 digits for a fixed sample of 58-digit arguments.

Line format (tools/test_data.py):
    function argument [argument2] -> reference allowance
The arguments are exact 58-digit decimal texts; the reference has 70
significant digits. The allowance names the accuracy band of the sample:
    u<n>   within n units of the 58th digit of the result
    r<d>   relative error below 10^-d (series bands: the first omitted term)
    a<d>   absolute error below 10^-d (results formed as pi/2 - something,
           or arguments whose reduction keeps fewer fraction digits)

Deterministic: running it again reproduces the file byte for byte.
Run from anywhere: /usr/bin/python3 tools/gen_ref_trig.py
"""
import os
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 80
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "tests", "engine", "data", "ref_trig.txt")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_data  # noqa: E402
from sample_random import Lcg  # noqa: E402


def text(mant, exp, neg=False):
    return "%s%s.%se%d" % ("-" if neg else "", mant[0], mant[1:], exp)


def scaled(gen, lo, hi, neg=False):
    """A 58-digit number in [lo, hi) (both mpf, same decade span allowed)."""
    m = gen.mantissa()
    frac = mpf("0." + m)  # in [0.1, 1)
    v = lo + (hi - lo) * (frac - mpf("0.1")) / mpf("0.9")
    e = int(mpmath.floor(mpmath.log10(v)))
    digits = mpmath.nstr(v / mpf(10) ** e, 70, strip_zeros=False).replace(".", "")
    digits = (digits + "0" * 58)[:58]
    if digits[0] == "0":
        digits = digits[1:] + "0"
        e -= 1
    return text(digits, e, neg)


def ref(v):
    return mpmath.nstr(v, 70, strip_zeros=False, min_fixed=1, max_fixed=0)


FUNCS = {
    "sin": mpmath.sin, "cos": mpmath.cos, "tan": mpmath.tan,
    "csc": lambda x: 1 / mpmath.sin(x), "sec": lambda x: 1 / mpmath.cos(x),
    "cot": lambda x: 1 / mpmath.tan(x),
    "atan": mpmath.atan, "acot": lambda x: mp.pi / 2 - mpmath.atan(x),
    "asin": mpmath.asin, "acos": mpmath.acos,
    "acsc": lambda x: mpmath.asin(1 / x), "asec": lambda x: mp.pi / 2 - mpmath.asin(1 / x),
}


def polar(x, y):
    a = mpmath.atan2(y, x)
    return a + 2 * mp.pi if a < 0 else a


def digit_method_tolerance(sensitivity):
    """The rotation and the pseudo-division leave an angle below
    atan(10^-58) unturned: an absolute error of up to 10^-58 in the angle,
    which costs sensitivity * 10^-58 relative (|d ln f / d angle|), on top
    of about a unit of the 58th digit from the truncations."""
    rel = mpf(10) ** -57 + mpf(10) ** -58 * abs(sensitivity)
    return "r%.1f" % float(mpmath.floor(-10 * mpmath.log10(rel)) / 10)


def sin_tolerance(x):
    return digit_method_tolerance(mpmath.cot(mpf(x)))


def tan_tolerance(x):
    v = mpf(x)
    return digit_method_tolerance(1 / (mpmath.sin(v) * mpmath.cos(v)))


def negative_tan_tolerance(x, tol):
    """The tangent folds a negative argument by adding pi and taking pi - r:
    the reduced argument keeps only its digits down to 10^-57, an absolute
    error of up to about 3 units there, carried through sec^2."""
    v = mpf(x)
    if v > 0:
        return tol
    bound = 3 * mpf(10) ** -57 / mpmath.cos(v) ** 2
    if tol[0] == "r":  # its own relative bound as well
        bound = max(bound, mpf(10) ** -mpf(tol[1:]) * abs(mpmath.tan(v)))
    return "a%d" % int(mpmath.floor(-mpmath.log10(bound)))


def samples():
    g = Lcg(20241216)
    rows = []
    one, half_pi = mpf(1), mp.pi / 2

    def add(func, tol, *args):
        rows.append((func, tol, args))

    # Rotation range of the sine and tangent: 10^-3 <= y, pi/2 - y >= 10^-3.
    for i in range(16):
        x = scaled(g, mpf("0.001"), half_pi - mpf("0.001"), i % 2 == 1)
        add("sin", sin_tolerance(x), x)
        x = scaled(g, mpf("0.001"), half_pi - mpf("0.001"), i % 2 == 1)
        add("tan", negative_tan_tolerance(x, tan_tolerance(x)), x)
    for i in range(4):
        x = scaled(g, mpf("0.01"), mpf("1.5"), i % 2 == 1)
        add("csc", sin_tolerance(x), x)
    for i in range(4):
        x = scaled(g, mpf("0.01"), mpf("1.5"), i % 2 == 1)
        add("cot", negative_tan_tolerance(x, tan_tolerance(x)), x)
    # The cosine computes sin(x + pi/2): the sum is taken at 58 digits.
    for i in range(8):
        add("cos", "a56", scaled(g, mpf("0.001"), mpf("1.2"), i % 2 == 1))
    for i in range(4):  # sec y = 1 / sin(y + pi/2): an absolute error in cos
        x = scaled(g, mpf("0.01"), mpf("1.2"), i % 2 == 1)
        add("sec", digit_method_tolerance(10 * mpmath.tan(mpf(x))), x)
    # Either side of 10^-3: the rotation just above, the series just below.
    just_above = "1.000000000000000000000000000000000000000000000000000000001e-3"
    add("sin", sin_tolerance(just_above), just_above)
    add("tan", tan_tolerance(just_above), just_above)
    add("sin", "r45", "9.999999999999999999999999999999999999999999999999999999999e-4")
    add("tan", "r44", "9.999999999999999999999999999999999999999999999999999999999e-4")
    # Series bands near 0: the first omitted term bounds the error.
    tan_bands = [(4, "r44"), (5, "r50"), (6, "r52"), (9, "r56"), (10, "r55"),
                 (14, "r56"), (15, "r56"), (29, "r56"), (40, "r56")]
    for e, tol in tan_bands:
        x = text(g.mantissa(), -e, e % 2 == 1)
        add("tan", negative_tan_tolerance(x, tol), x)
    sin_bands = [(4, "r45"), (6, "r56"), (7, "r56"), (12, "r56"), (19, "r56"),
                 (50, "r56"), (120, "r56")]
    for e, tol in sin_bands:
        add("sin", tol, text(g.mantissa(), -e, e % 2 == 0))
    # Series bands near pi/2: x = pi/2 - w, w of exponent -e. The tangent
    # there is about 1/w: an error of a unit of the 58th digit in the reduced
    # argument costs e digits of the result.
    for e, tol in [(4, "r48"), (5, "r51"), (7, "r49"), (12, "r44"), (17, "r39"), (25, "r31")]:
        w = mpf(text(g.mantissa(), -e))
        add("tan", tol, text(*split(half_pi - w)))
    for e, tol in [(4, "a44"), (6, "a56"), (9, "a56"), (12, "a56"), (20, "a56")]:
        w = mpf(text(g.mantissa(), -e))
        add("sin", tol, text(*split(half_pi - w)))
    # Arguments beyond the first period: the reduction keeps 57 - p fraction
    # digits of x / period, p the exponent of that quotient.
    for x, tol in [("7.5", "a55"), ("-123.456", "a54"), ("98765.4321", "a51"),
                   ("1e20", "a36")]:
        add("sin", tol, x)
        add("cos", tol, x)

    # Arctangent: pseudo-division for 0.01 <= |x| < 10, series below, the
    # reciprocal above (a pi/2 - atan(1/x) result, absolute bound).
    for i in range(12):
        x = scaled(g, mpf("0.01"), mpf("9.99"), i % 2 == 1)
        add("atan", digit_method_tolerance(1 / mpmath.atan(mpf(x))), x)
    add("atan", digit_method_tolerance(1 / mpmath.atan(mpf("0.01"))), "0.0100000001")
    add("atan", digit_method_tolerance(1), "9.99")  # the pseudo-division
    add("atan", "u4", "0.0099")          # the series
    for e in (3, 5, 20, 57):
        add("atan", "u4", text(g.mantissa(), -e, e % 2 == 1))
    for e in (1, 3, 30):
        add("atan", "a56", text(g.mantissa(), e, e % 2 == 0))
    for i in range(4):
        add("acot", "a56", scaled(g, mpf("0.05"), mpf("20"), i % 2 == 1))
    # Arcsine family on |x| <= 0.9 (the square root of 1 - x^2 stays exact
    # enough); acos and asec are pi/2 - something: absolute bounds.
    for i in range(8):
        x = scaled(g, mpf("0.001"), mpf("0.9"), i % 2 == 1)
        add("asin", digit_method_tolerance(1 / mpmath.asin(mpf(x))), x)
    add("asin", "u4", text(g.mantissa(), -5))
    for i in range(6):
        add("acos", "a56", scaled(g, mpf("0.001"), mpf("0.9"), i % 2 == 1))
    for i in range(4):
        x = scaled(g, mpf("1.2"), mpf("900"), i % 2 == 1)
        add("acsc", digit_method_tolerance(1 / mpmath.asin(1 / mpf(x))), x)
        add("asec", "a56", scaled(g, mpf("1.2"), mpf("900"), i % 2 == 1))
    # Polar angle in all four quadrants, and the hypotenuse.
    for sx, sy in ((1, 1), (-1, 1), (-1, -1), (1, -1), (1, 1), (-1, -1)):
        x = scaled(g, mpf("0.1"), mpf("50"), sx < 0)
        y = scaled(g, mpf("0.1"), mpf("50"), sy < 0)
        add("polar", "a56", x, y)
    for i in range(6):
        x = scaled(g, mpf("0.001"), mpf("1000"), i % 2 == 1)
        y = scaled(g, mpf("0.001"), mpf("1000"), i % 3 == 1)
        add("hypot", "u2", x, y)
    return rows


def split(v):
    """An mpf as (58 digits, exponent), truncated."""
    e = int(mpmath.floor(mpmath.log10(abs(v))))
    digits = mpmath.nstr(abs(v) / mpf(10) ** e, 75, strip_zeros=False).replace(".", "")
    return (digits + "0" * 58)[:58], e


def main():
    lines = []
    for func, tol, args in samples():
        vals = [mpf(a) for a in args]
        if func == "polar":
            v = polar(*vals)
        elif func == "hypot":
            v = mpmath.sqrt(vals[0] ** 2 + vals[1] ** 2)
        else:
            v = FUNCS[func](vals[0])
        lines.append(test_data.case(func, args, ref(v), allowance=tol))
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    test_data.write(OUT, "tools/gen_ref_trig.py", [
        "mpmath at 80 digits, 70 shown; the allowance names the sample's accuracy band."],
        lines)


if __name__ == "__main__":
    main()
