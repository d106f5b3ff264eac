#!/usr/bin/python3
"""Writes tests/engine/data/ref_exp.txt: reference values of the logarithm,
exponential, power, hyperbolic and log-gamma functions at a fixed sample of
58-digit arguments, computed with mpmath at 80 digits.

One case per line (tools/test_data.py): function argument(s) -> reference
(64 digits).
Deterministic: running it again reproduces the file byte for byte.
"""
import os
import sys

import mpmath as mp

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_data  # noqa: E402
from sample_random import Lcg  # noqa: E402

mp.mp.dps = 80
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "tests", "engine", "data", "ref_exp.txt")


def text58(digits, exp, neg=False):
    """An argument in the engine's 66-character text form."""
    return "%s%s.%sE%s%04d" % ("-" if neg else "+", digits[0], digits[1:58],
                               "-" if exp < 0 else "+", abs(exp))


def value(t):
    return mp.mpf(t.replace("E", "e"))


def ref_text(v):
    if v == 0:
        return "0"
    return mp.nstr(v, 64, strip_zeros=False, min_fixed=1, max_fixed=0).replace("e", "E")


def sample(rng, lo_exp, hi_exp, count, neg_share=0, first=None):
    """count arguments with random 58-digit mantissas and exponents in
    [lo_exp, hi_exp]; every neg_share-th one negative."""
    out = []
    for i in range(count):
        d = rng.digits(58)
        if first is not None:
            d = first + d[len(first):]
        if d[0] == "0":
            d = "1" + d[1:]
        e = lo_exp + rng.next() % (hi_exp - lo_exp + 1)
        out.append(text58(d, e, neg_share and i % neg_share == 0))
    return out


def lngamma(x):
    return mp.loggamma(x)


def main():
    rng = Lcg(20261216)
    cases = []

    def add(name, fn, args):
        for a in args:
            cases.append((name, a, ref_text(fn(value(a)))))

    # ln: digit method (mantissa 1.1 to 9.9), series bands (1.0x and 9.9x).
    add("ln", mp.log, sample(rng, -300, 300, 16))
    add("ln", mp.log, sample(rng, -9999, 9999, 4))
    add("ln", mp.log, sample(rng, -20, 20, 6, first="10"))
    add("ln", mp.log, sample(rng, -20, 20, 4, first="100000"))
    add("ln", mp.log, sample(rng, -20, 20, 6, first="99"))
    # e^x: small, moderate and large arguments of both signs.
    add("exp", mp.exp, sample(rng, -30, 0, 8, neg_share=2))
    add("exp", mp.exp, sample(rng, 0, 2, 12, neg_share=2))
    add("exp", mp.exp, sample(rng, 3, 4, 6, neg_share=2, first="1"))
    add("log10", mp.log10, sample(rng, -200, 200, 10))
    add("pow10", lambda v: mp.power(10, v), sample(rng, -5, 3, 12, neg_share=3))
    # powers: positive bases, and negative bases with integral exponents.
    for i in range(12):
        a = sample(rng, -3, 3, 1)[0]
        b = sample(rng, -2, 1, 1, neg_share=2 if i % 2 else 0)[0]
        cases.append(("pow", a + " " + b, ref_text(mp.power(value(a), value(b)))))
    for i, b in enumerate(["3", "7", "-5", "12", "25"]):
        a = sample(rng, 0, 1, 1)[0].replace("+", "-", 1)
        bt = text58(b.lstrip("-") + "0" * 60, len(b.lstrip("-")) - 1, b.startswith("-"))
        cases.append(("pow", a + " " + bt, ref_text(mp.power(value(a), int(b)))))
    hyper = [
        ("sinh", mp.sinh), ("cosh", mp.cosh), ("tanh", mp.tanh),
        ("csch", mp.csch), ("sech", mp.sech), ("coth", mp.coth),
    ]
    for name, fn in hyper:
        add(name, fn, sample(rng, -3, 2, 8, neg_share=2))
    add("asinh", mp.asinh, sample(rng, -10, 10, 8))
    add("asinh", mp.asinh, sample(rng, -3, 1, 4, neg_share=1))
    add("acosh", mp.acosh, sample(rng, 0, 10, 8))
    add("atanh", mp.atanh, sample(rng, -6, -1, 8, neg_share=2))
    add("acsch", mp.acsch, sample(rng, -10, 10, 8))
    add("asech", mp.asech, sample(rng, -10, -1, 8))
    add("acoth", mp.acoth, sample(rng, 0, 10, 8, neg_share=2))
    add("lngamma", lngamma, sample(rng, 1, 3, 10, first="3"))
    add("lngamma", lngamma, sample(rng, 2, 300, 10))

    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    test_data.write(OUT, "tools/gen_ref_exp.py", ["mpmath at 80 digits, 64 shown."],
                    [test_data.case(name, a.split(), r) for name, a, r in cases])


if __name__ == "__main__":
    main()
