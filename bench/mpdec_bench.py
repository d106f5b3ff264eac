#!/usr/bin/env python3
"""Times the engine's operations in libmpdec (Python's decimal) at 58 digits.

Prints JSON {op: nanoseconds}. The cost of an empty call through the same
harness is measured and subtracted, so the figures are libmpdec's own work.
Operations libmpdec lacks (circular, hyperbolic, ln-gamma) use the standard
recipes built from its primitives; they are marked with a trailing '*' in the
report.
"""
import decimal
import functools
import json
import math
import timeit
from decimal import Decimal as D

ctx = decimal.Context(prec=58, Emax=9999, Emin=-9999)
decimal.setcontext(ctx)

A = D("1.234567890123456789012345678901234567890123456789012345678")
B = D("9.876543210987654321098765432109876543210987654321098765432")
# The operands of the banded rows of bench/engine_bench.cpp.
BANDS = {
    "0.43": D("0.4321098765432109876543210987654321098765432109876543210"),
    "1.23": D("1.234567890123456789012345678901234567890123456789012345678"),
    "1.2E4": D("12345.67890123456789012345678901234567890123456789012345"),
    "1.2E100": D("1.234567890123456789012345678901234567890123456789012345678E100"),
}
LN_BANDS = {
    "1.05": D("1.051234567890123456789012345678901234567890123456789012345"),
    "2": D("2.012345678901234567890123456789012345678901234567890123456"),
    "1E500": D("1.234567890123456789012345678901234567890123456789012345678E500"),
}
EXP_BANDS = {
    "0.5": D("0.5123456789012345678901234567890123456789012345678901234567"),
    "12.3": D("12.34567890123456789012345678901234567890123456789012345678"),
    "-1000": D("-1000.123456789012345678901234567890123456789012345678901234"),
    "23000": D("23000.12345678901234567890123456789012345678901234567890123"),
}
SMALL = D("0.4321098765432109876543210987654321098765432109876543210")
GAMMA_ARG = D("123.45678901234567890123456789012345678901234567890123456")
TEXT = "1.234567890123456789012345678901234567890123456789012345678"


def pi():
    return D("3.141592653589793238462643383279502884197169399375105820975")


def reduce_2pi(x):
    """x modulo 2 pi, with as many more digits as x has integer digits."""
    extra = max(x.adjusted(), 0) + 10
    with decimal.localcontext() as c:
        c.prec = 58 + extra
        two_pi = 2 * pi_digits(c.prec)
        r = x - (x / two_pi).to_integral_value() * two_pi
    return +r


@functools.lru_cache(maxsize=None)
def pi_digits(prec):
    """pi to prec digits, the decimal module's documented recipe."""
    with decimal.localcontext() as c:
        c.prec = prec + 2
        three = D(3)
        lasts, t, s, n, na, d, da = 0, three, 3, 1, 0, 0, 24
        while s != lasts:
            lasts = s
            n, na = n + na, na + 8
            d, da = d + da, da + 32
            t = (t * n) / d
            s += t
    return s


def sin(x):
    x = reduce_2pi(x)
    # Taylor series, the decimal module's documented recipe.
    i, lasts, s, fact, num, sign = 1, 0, x, 1, x, 1
    while s != lasts:
        lasts = s
        i += 2
        fact *= i * (i - 1)
        num *= x * x
        sign *= -1
        s += num / fact * sign
    return +s


def cos(x):
    x = reduce_2pi(x)
    i, lasts, s, fact, num, sign = 0, 0, 1, 1, 1, 1
    while s != lasts:
        lasts = s
        i += 2
        fact *= i * (i - 1)
        num *= x * x
        sign *= -1
        s += num / fact * sign
    return +s


def tan(x):
    return sin(x) / cos(x)


def atan(x):
    # Halve the argument twice, then the Euler series.
    y = x / (1 + (1 + x * x).sqrt())
    y = y / (1 + (1 + y * y).sqrt())
    y2 = y * y
    t = y / (1 + y2)
    s, k, last = t, 1, 0
    term = t
    while s != last:
        last = s
        term = term * 2 * k * y2 / ((2 * k + 1) * (1 + y2))
        s += term
        k += 1
    return 4 * s


def asin(x):
    return atan(x / (1 - x * x).sqrt())


def sinh(x):
    e = x.exp()
    return (e - 1 / e) / 2


def tanh(x):
    e = x.exp()
    return (e - 1 / e) / (e + 1 / e)


def asinh(x):
    return (x + (x * x + 1).sqrt()).ln()


def atanh(x):
    return ((1 + x) / (1 - x)).ln() / 2


def lngamma(x):
    # Stirling series with 28 Bernoulli terms, as the engine does.
    from fractions import Fraction
    s = (x - D("0.5")) * x.ln() - x + D("0.9189385332046727417803297364056176398613974736377834128172")
    for c in STIRLING:
        x_pow = x ** (2 * c[0] - 1)
        s += c[1] / x_pow
    return s


def _stirling():
    from fractions import Fraction
    b = [Fraction(1)]
    for m in range(1, 58):
        b.append(-sum(math.comb(m + 1, k) * b[k] for k in range(m)) / (m + 1))
    out = []
    for k in range(1, 29):
        f = b[2 * k] / (2 * k * (2 * k - 1))
        out.append((k, D(f.numerator) / D(f.denominator)))
    return out


STIRLING = _stirling()


def factorial(n):
    # The product 1 * 2 * ... * n at 58 digits.
    r = D(1)
    for k in range(2, n + 1):
        r *= k
    return r


def hypot(x, y):
    return (x * x + y * y).sqrt()


def polar_angle(x, y):
    return atan(y / x)


OPS = {
    "add": (lambda: A + B, False),
    "sub": (lambda: A - B, False),
    "mul": (lambda: A * B, False),
    "div": (lambda: A / B, False),
    "sqrt": (lambda: B.sqrt(), False),
    "cmp": (lambda: A.compare(B), False),
    "to_text": (lambda: str(A), False),
    "from_text": (lambda: D(TEXT), False),
    **{f"ln@{k}": ((lambda v=v: v.ln()), False) for k, v in LN_BANDS.items()},
    **{f"exp@{k}": ((lambda v=v: v.exp()), False) for k, v in EXP_BANDS.items()},
    "log10": (lambda: B.log10(), False),
    "pow10": (lambda: D(10) ** A, False),
    "pow": (lambda: B ** A, False),
    **{f"{name}@{k}": ((lambda f=f, v=v: f(v)), True)
       for name, f in (("sin", lambda v: sin(v)), ("cos", lambda v: cos(v)),
                       ("tan", lambda v: tan(v)))
       for k, v in BANDS.items()},
    "atan": (lambda: atan(A), True),
    "asin": (lambda: asin(SMALL), True),
    "hypot": (lambda: hypot(A, B), True),
    "polar_angle": (lambda: polar_angle(A, B), True),
    "sinh": (lambda: sinh(A), True),
    "tanh": (lambda: tanh(SMALL), True),
    "asinh": (lambda: asinh(A), True),
    "atanh": (lambda: atanh(SMALL), True),
    "lngamma": (lambda: lngamma(GAMMA_ARG), True),
    "gamma": (lambda: lngamma(GAMMA_ARG).exp(), True),
    "factorial": (lambda: factorial(100), True),
}


def best_ns(fn, number):
    return min(timeit.repeat(fn, number=number, repeat=5)) / number * 1e9


def main():
    empty = best_ns(lambda: None, 200000)
    out = {}
    for name, (fn, recipe) in OPS.items():
        t = best_ns(fn, 2000)
        number = max(10, min(200000, int(2e8 / max(t, 1.0))))
        t = best_ns(fn, number)
        out[name] = {"ns": max(t - empty, 0.0), "recipe": recipe}
    out["_empty_call_ns"] = {"ns": empty, "recipe": False}
    print(json.dumps(out, indent=1))


if __name__ == "__main__":
    main()
