#!/usr/bin/python3
"""Writes tests/engine/data/trig_digit_model.txt: the exact outcome of the
decimal rotation (tangent quotient) and of the pseudo-division (arctangent)
for a fixed sample of arguments, computed by a plain big-integer model of
the two digit methods, independent of the engine's packed fields.

Line format (tools/test_data.py): kind argument -> d.ddd...e<exponent>
    rotate: t = X / Y of the rotation of y (10^-3 <= y <= pi/2)
    vector: Z of the pseudo-division of x (0.01 <= x < 10)
    the result's 58 digits are the mantissa, its exponent the signed exponent

Deterministic: running it again reproduces the file byte for byte.
Run from anywhere: /usr/bin/python3 tools/gen_trig_model.py
"""
import os
import sys
from decimal import Decimal, getcontext, ROUND_FLOOR

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_trig_tables  # noqa: E402  (the table rows, as committed)
import test_data  # noqa: E402
from sample_random import Lcg  # noqa: E402

getcontext().prec = 200
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "tests", "engine", "data", "trig_digit_model.txt")
ROWS = [int(gen_trig_tables.atan_step_row(k)) for k in range(64)]  # x 10^63


def scaled(text, decimals):
    """floor(value * 10^decimals) of a decimal text."""
    return int(Decimal(text).scaleb(decimals).to_integral_value(rounding=ROUND_FLOOR))


def first58(value, scale, last):
    """value / 10^scale read down to decimal `last`, its first 58
    significant digits (truncated) and the exponent of the first."""
    v = value // 10 ** (scale - last)
    s = str(v)
    return (s + "0" * 58)[:58], len(s) - 1 - last


def divide(a, ea, b, eb):
    """The engine's division of two 58-digit mantissas: half up at the 59th
    digit when a >= b, else the 58 digits after the leading zero."""
    A, B = int(a), int(b)
    q = A * 10 ** 58 // B
    if A >= B:
        m, e = (q + 5) // 10, ea - eb
        if m >= 10 ** 58:
            m, e = m // 10, e + 1
        return str(m), e
    return str(q), ea - eb - 1


def rotate(y):
    """Z = y with 63 decimals, Y = 1 with 62, X exact (held as X * 10^(k+62))."""
    z, yy, x = scaled(y, 63), 10 ** 62, 0
    for k in range(59):
        while z >= ROWS[k]:
            z -= ROWS[k]
            t = x // 10 ** (2 * k)  # X * 10^-k truncated to 62 decimals
            x += yy
            yy -= t
        x *= 10
    xs, xe = first58(x, 59 + 62, 61)
    ys, ye = ("1" + "0" * 57, 0) if yy == 10 ** 62 else first58(yy, 62, 62)
    return divide(xs, xe, ys, ye)


def vector(x):
    """X * 10^k with 63 decimals, Y with 65, Z with 63."""
    xf, yf, zf = scaled(x, 63), 10 ** 65, 0
    for k in range(59):
        while True:
            y_trial = yf // 100  # the trial reads 63 decimals of Y
            if xf < y_trial:
                break
            copied = xf // 100  # T copies 61 decimals of X * 10^k
            t = copied * 10 ** (4 - 2 * k) if k <= 2 else copied // 10 ** (2 * k - 4)
            yf += t
            xf -= y_trial
            zf += ROWS[k]
        xf *= 10
    return first58(zf, 63, 63)


def number(g, exponents):
    e = exponents[g.digit() % len(exponents)]
    m = g.mantissa()
    return "%s.%se%d" % (m[0], m[1:], e)


def case(kind, arg, digits, exponent):
    """The outcome as a number: d.ddd...e<exponent>."""
    return test_data.case(kind, [arg], "%s.%se%d" % (digits[0], digits[1:], exponent))


def main():
    g = Lcg(58)
    lines = []
    while len(lines) < 150:
        y = number(g, [0, 0, -1, -2, -3])
        if Decimal(y) <= Decimal("1.570796326794896619231321691639751442098584699687552910487"):
            lines.append(case("rotate", y, *rotate(y)))
    while len(lines) < 300:
        x = number(g, [0, -1, -2])
        if Decimal(x) >= Decimal("0.01"):
            lines.append(case("vector", x, *vector(x)))
    test_data.write(OUT, "tools/gen_trig_model.py", [
        "The 58 digits and the exponent of the rotation's tangent quotient and the",
        "pseudo-division's angle, from a big-integer model of the same fields."], lines)


if __name__ == "__main__":
    main()
