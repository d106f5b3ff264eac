#!/usr/bin/python3
"""Writes tests/calc/data/ref_gamma.txt: Gamma(x) and ln|Gamma(x)| at 80-digit
precision (mpmath) for a fixed sample of arguments across (-50, 3249).

Two lines per x (tools/test_data.py): gamma x -> Gamma(x) and
lnabsgamma x -> ln|Gamma(x)|; the values carry 58 significant digits, rounded
half even. Running the script
again reproduces the committed file byte for byte.

Usage: /usr/bin/python3 tools/gen_ref_gamma.py [output.txt]
"""
import decimal
import os
import sys

import mpmath

mpmath.mp.dps = 80
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_data  # noqa: E402
from sample_random import uniform_source  # noqa: E402

# Hand-picked points: every branch of the gamma routine and its boundaries.
FIXED = [
    "-49.5", "-33.25", "-20.7", "-10.1", "-5.5", "-2.25", "-1.5", "-0.999",
    "-0.5", "-0.001", "-0.0000001", "0.0000001", "0.001", "0.1", "0.5",
    "0.999", "1.001", "1.5", "1.999", "2.001", "2.5", "2.999", "3.001", "3.5",
    "4.5", "7.1", "12.34", "25.5", "29.9", "30.5", "31.7", "54.5", "55.5",
    "100.25", "500.5", "1234.567", "3000.5", "3248.9", "3249.5",
]


def sample():
    """The fixed points and 40 more with four decimals, from a seeded draw."""
    rng = uniform_source(20240611)
    drawn = []
    for _ in range(25):
        drawn.append("%.4f" % rng.uniform(-49.9, 30.0))
    for _ in range(15):
        drawn.append("%.4f" % rng.uniform(30.0, 3249.0))
    points = FIXED + [d for d in drawn if decimal.Decimal(d) % 1 != 0]
    return sorted(set(points), key=decimal.Decimal)


def digits58(v):
    d = decimal.Decimal(mpmath.nstr(v, 75, min_fixed=1, max_fixed=0))
    with decimal.localcontext() as ctx:
        ctx.prec = 58
        ctx.rounding = decimal.ROUND_HALF_EVEN
        d = +d
    return "{:.57E}".format(d)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "tests", "calc", "data", "ref_gamma.txt")
    lines = []
    for x in sample():
        g = mpmath.gamma(mpmath.mpf(x))
        lines.append(test_data.case("gamma", [x], digits58(g)))
        lines.append(test_data.case("lnabsgamma", [x], digits58(mpmath.log(abs(g)))))
    test_data.write(out_path, "tools/gen_ref_gamma.py", [
        "Gamma(x) and ln|Gamma(x)|, mpmath at 80 digits, 58 shown (half even);",
        "a negative Gamma(x) has no real logarithm."], lines)


if __name__ == "__main__":
    main()
