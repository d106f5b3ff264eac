"""Tests of the quorvel_engine module against the shared library it loads
(LD_LIBRARY_PATH points at the build) and, when QUORVEL_KEYS names the
quorvel-keys program, against the calculator's keys.

    LD_LIBRARY_PATH=build/engine QUORVEL_KEYS=build/shell/quorvel-keys \
        python3 -m unittest discover -s python
"""

import fractions
import math
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import quorvel_engine as qe  # noqa: E402
from quorvel_engine import Number  # noqa: E402


class Construction(unittest.TestCase):
    def test_strict_text(self):
        for text, value in (("-1.5", fractions.Fraction(-3, 2)), ("2E-30", fractions.Fraction(2, 10**30)),
                            (".5", fractions.Fraction(1, 2)), ("7.", 7), ("+0012.50e+1", 125),
                            ("0", 0), ("-0.000", 0)):
            self.assertEqual(Number(text)._fraction(), value, text)
        for bad in ("", " 1", "1 ", "1-", "--1", "1.2.3", ".", "e5", "1e", "1e+", "inf", "nan",
                    "0x10", "1,5", "١"):
            with self.assertRaises(ValueError, msg=bad):
                Number(bad)
        for huge in ("1E10000", "-9.9E+9999999", "1E-10000"):
            with self.assertRaises(OverflowError, msg=huge):
                Number(huge)
        # The range ends are numbers.
        self.assertEqual(Number("1E-9999").text[61:], "-9999")
        self.assertEqual(Number("0.00001E-9994").text, Number("1E-9999").text)

    def test_int_and_float(self):
        self.assertEqual(Number(12345678901234567890).text,
                         "+1.234567890123456789000000000000000000000000000000000000000E+0019")
        self.assertEqual(str(Number(-(10**70) - 1)), "-1E+70")  # digits past 58 truncated
        for x in (0.1, -2.5e-300, 1.7976931348623157e308, 5e-324, 2.0 / 3, math.pi, -0.0):
            self.assertEqual(float(Number(x)), x, repr(x))
        self.assertEqual(Number(0.1)._fraction(),
                         fractions.Fraction(1000000000000000055511151231257827021181583404541015625,
                                            10**55))
        self.assertTrue(Number(float("inf")).saturated)
        with self.assertRaises(ValueError):
            Number(float("nan"))
        with self.assertRaises(TypeError):
            Number(True)

    def test_str_and_repr(self):
        for value, shown in (("123.4500", "123.45"), ("-0.00120", "-0.0012"), ("1E-8", "1E-8"),
                             ("5E60", "5E+60"), ("0", "0"), ("1E57", "1" + "0" * 57)):
            self.assertEqual(str(Number(value)), shown)
            self.assertEqual(Number(str(Number(value))), Number(value))
        self.assertEqual(repr(Number("2.5")), "Number('2.5')")


class Arithmetic(unittest.TestCase):
    def test_operators_mix_types(self):
        self.assertEqual(Number(2) + 3, 5)
        self.assertEqual(1 - Number("0.25"), Number("0.75"))
        self.assertEqual(Number(3) * 0.5, 1.5)
        self.assertEqual(str(Number(1) / 3), "0." + "3" * 58)
        # e^(10 ln 2): the error stays in the last two digits.
        self.assertEqual((2 ** Number(10)).round(56), 1024)
        self.assertEqual(-Number(4), -4)
        self.assertEqual(abs(Number(-4)), 4)
        self.assertIs(Number(1).__add__("1"), NotImplemented)

    def test_invalid_and_saturated(self):
        with self.assertRaises(ZeroDivisionError):
            Number(1) / 0
        for f, x in ((qe.ln, -1), (qe.sqrt, -4), (qe.asin, 2), (qe.lngamma, 0), (qe.lngamma, -2.5)):
            with self.assertRaises(qe.InvalidOperation, msg="%s(%s)" % (f.__name__, x)):
                f(x)
        with self.assertRaises(qe.InvalidOperation):
            Number(-8) ** Number("0.5")
        big = qe.exp(30000)
        self.assertTrue(big.saturated)
        self.assertEqual(big, qe.max_pos)
        self.assertEqual(qe.exp(-30000), 0)

    def test_comparison_and_hash(self):
        a, b = Number("1.5"), Number("1.50")
        self.assertTrue(a == b and a <= b and a >= b and not a < b)
        self.assertTrue(Number(-2) < Number("-1.9") < 0 < Number("1E-9999"))
        self.assertEqual(hash(a), hash(b))
        self.assertEqual(hash(Number(7)), hash(7))
        self.assertEqual(hash(Number("0.5")), hash(0.5))
        self.assertEqual(len({Number(1), Number("1.0"), 1, 1.0}), 1)
        self.assertFalse(Number(1) == float("nan"))
        self.assertTrue(Number(1) < float("inf"))

    def test_lngamma_below_thirty_against_the_recurrence(self):
        # ln Gamma(x + 1) = ln Gamma(x) + ln x, across the shift at 30.
        for x in ("0.001", "0.5", "1.5", "7.25", "29.5", "29.999"):
            lhs = qe.lngamma(Number(x) + 1)
            rhs = qe.lngamma(x) + qe.ln(x)
            self.assertLess(abs(float(lhs - rhs)), 1e-54, x)
        # Next to the zeros the error is absolute, a few units of 1E-56.
        self.assertLess(abs(float(qe.lngamma("0.5") - qe.ln(qe.sqrt_pi))), 5e-56)
        self.assertLess(abs(float(qe.lngamma(2))), 5e-56)


# (engine function or operator, operands, quorvel-keys script): keys that call
# one engine entry directly, in radians.
KEY_TABLE = [
    ("add", ("2", "3"), "2 enterkey 3 mathadd"),
    ("sub", ("1.5", "7.25"), "1.5 enterkey 7.25 mathsub"),
    ("mul", ("3.14159", "-2.5"), "3.14159 enterkey -2.5 mathmul"),
    ("div", ("22", "-7E-30"), "22 enterkey -7E-30 mathdiv"),
    ("pow", ("7.5", "-3.2"), "7.5 enterkey -3.2 y2x"),
    ("sqrt", ("2",), "2 sqrt_x"),
    ("ln", ("0.001",), ".001 loge"),
    ("exp", ("-2.5",), "-2.5 e2x"),
    ("log10", ("2",), "2 log10"),
    ("sin", ("100",), "100 sine"),
    ("cos", ("1E-3",), "1E-3 cosine"),
    ("tan", ("1.5",), "1.5 tang"),
    ("atan", ("3",), "3 atan"),
    ("sinh", ("0.75",), "0.75 sinh"),
    ("lngamma", ("45.5",), "45.5 lngamma"),
]


@unittest.skipUnless(os.environ.get("QUORVEL_KEYS"), "QUORVEL_KEYS names no quorvel-keys")
class AgainstTheKeys(unittest.TestCase):
    def test_table(self):
        operators = {"add": lambda a, b: a + b, "sub": lambda a, b: a - b,
                     "mul": lambda a, b: a * b, "div": lambda a, b: a / b,
                     "pow": lambda a, b: a ** b}
        for name, operands, script in KEY_TABLE:
            numbers = [Number(x) for x in operands]
            f = operators.get(name) or getattr(qe, name)
            out = subprocess.run([os.environ["QUORVEL_KEYS"]] + script.split(),
                                 capture_output=True, text=True, check=True).stdout
            x_line = [line.split() for line in out.splitlines() if line.startswith("X:")]
            self.assertEqual(len(x_line), 1, out)
            self.assertEqual(f(*numbers).text, x_line[0][1], script)


if __name__ == "__main__":
    unittest.main()
