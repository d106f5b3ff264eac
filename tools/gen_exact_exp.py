#!/usr/bin/python3
"""Writes tests/engine/data/exact_exp.txt: results of the logarithm,
exponential, power, hyperbolic and log-gamma routines computed by the
digit-exact model in exp_model.py, for a fixed pseudo-random sample of
arguments. The C++ engine must reproduce every line digit for digit and
flag for flag. Arguments stay where the engine follows the formulas as
written (positive asinh arguments, |x| of tanh below 23000).

One case per line (tools/test_data.py): function argument(s) -> NumberText flags.
Deterministic: running it again reproduces the file byte for byte.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import exp_model as m  # noqa: E402
import test_data  # noqa: E402
from sample_random import Lcg  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "tests", "engine", "data", "exact_exp.txt")


def main():
    rng = Lcg(58)

    def arg(lo, hi, signed=False):
        d = rng.digits(58)
        pick = rng.next() % 10
        if pick == 0:  # the series bands and the band edges of ln
            lead = ["10", "99", "11", "98", "1000000", "9999999"][rng.next() % 6]
            d = lead + d[len(lead):]
        if d[0] == "0":
            d = "1" + d[1:]
        e = lo + rng.next() % (hi - lo + 1)
        neg = signed and rng.next() % 2 == 1
        return m.text((neg, int(d), e, False, False))

    plan = [
        ("ln", 60, lambda: [arg(-9999, 9999)]),
        ("exp", 60, lambda: [arg(-60, 4, True)]),
        ("log10", 20, lambda: [arg(-300, 300)]),
        ("pow10", 20, lambda: [arg(-20, 3, True)]),
        ("pow", 30, lambda: [arg(-5, 5, True), arg(-3, 2, True)]),
        ("pow", 10, lambda: [arg(-2, 2).replace("+", "-", 1), "%+d" % (rng.next() % 81 - 40)]),
        ("sinh", 20, lambda: [arg(-40, 3, True)]),
        ("cosh", 10, lambda: [arg(-40, 3, True)]),
        ("tanh", 20, lambda: [arg(-40, 3, True)]),
        ("asinh", 15, lambda: [arg(-40, 20)]),
        ("acosh", 10, lambda: [arg(0, 20)]),
        ("atanh", 15, lambda: [arg(-40, -1, True)]),
        ("acoth", 10, lambda: [arg(0, 20, True)]),
        ("lngamma", 20, lambda: [arg(1, 300)]),
    ]
    funcs = {"ln": m.ln, "exp": m.exp, "log10": m.log10, "pow10": m.pow10, "pow": m.power,
             "sinh": m.sinh, "cosh": m.cosh, "tanh": m.tanh, "asinh": m.asinh,
             "acosh": m.acosh, "atanh": m.atanh, "acoth": m.acoth, "lngamma": m.lngamma}
    lines = []
    for name, count, make in plan:
        for _ in range(count):
            args = make()
            r = funcs[name](*[m.num(a.replace("E", "e")) for a in args])
            lines.append(test_data.case(name, args, m.text(r), m.flags(r)))
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    test_data.write(OUT, "tools/gen_exact_exp.py", [
        "Results of the digit-exact model (tools/exp_model.py): NumberText and flag byte."],
        lines)


if __name__ == "__main__":
    main()
