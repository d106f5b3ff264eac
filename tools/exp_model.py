"""A digit-exact model of the decimal engine's arithmetic cores and of its
logarithm, exponential, power, hyperbolic and log-gamma routines, written
from their definitions with Python integers. Used by gen_exact_exp.py to
produce expected results that the C++ engine must match digit for digit.

A number is a tuple (neg, M, e, saturated, invalid): M the 58-digit mantissa
as an integer in [10^57, 10^58) (0 for zero), e the signed exponent.
"""
import os
import sys
from decimal import Decimal
from fractions import Fraction
from math import isqrt

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bcd_table_common as common  # noqa: E402
import gen_ln_tables as tables  # noqa: E402

P57, P58 = 10**57, 10**58
ZERO = (False, 0, 0, False, False)
MAXPOS = (False, P58 - 1, 9999, True, False)
MAXNEG = (True, P58 - 1, 9999, True, False)
INVALID = (False, 0, 0, False, True)
DIV_ZERO = (False, P58 - 1, 9999, True, True)


def num(s):
    """The number a decimal text spells, its digits beyond 58 dropped."""
    d = Decimal(s)
    if d == 0:
        return ZERO
    e = abs(d).adjusted()
    m = int(abs(d).scaleb(57 - e).to_integral_value(rounding="ROUND_DOWN"))
    return (d < 0, m, e, False, False)


def text(a):
    """The 66-character NumberText (sign bits only)."""
    neg, m, e = a[0], a[1], a[2]
    if m == 0:
        return ("-" if neg else "+") + "0." + "0" * 57 + "E+0000"
    s = str(m)
    return "%s%s.%sE%s%04d" % ("-" if neg else "+", s[0], s[1:], "-" if e < 0 else "+", abs(e))


def flags(a):
    f = 0x80 if a[0] else 0
    if a[1] and a[2] < 0:
        f |= 0x40
    return f | (0x20 if a[3] else 0) | (0x02 if a[4] else 0)


def chs(a):
    return a if a[1] == 0 else (not a[0],) + a[1:]


def absolute(a):
    return (False,) + a[1:]


def in_range(neg, m, e):
    if e > 9999:
        return MAXNEG if neg else MAXPOS
    if e < -9999:
        return ZERO
    return (neg, m, e, False, False)


# ---------------------------------------------------------------------------
# Arithmetic cores
# ---------------------------------------------------------------------------

def add(a, b):
    """62-digit frame, truncated to 58 digits."""
    if a[1] == 0:
        return b
    if b[1] == 0:
        return a
    ea, eb = a[2], b[2]
    if (ea < 0 <= eb) or (ea >= 0 and eb >= 0 and ea < eb) or (ea < 0 and eb < 0 and -ea >= -eb):
        a, b, ea, eb = b, a, eb, ea
    d = ea - eb
    if d >= 58:
        return a
    fa, fb = a[1] * 10**4, (b[1] * 10**4) // 10**d
    if a[0] == b[0]:
        s, e = fa + fb, ea
        if s >= 10**62:
            s, e = s // 10, e + 1
        if e > 9999:
            return MAXNEG if a[0] else MAXPOS
        return (a[0], s // 10**4, e, a[3], a[4])
    s = fa - fb
    if s < 0:
        a, s = b, -s
    count = 0
    while s < 10**61 and count < 58:
        s, count = s * 10, count + 1
    if count == 58 or a[2] - count < -9999:
        return ZERO
    return (a[0], s // 10**4, a[2] - count, a[3], a[4])


def mul(a, b):
    """Schoolbook product over the multiples of a, rounded at the 59th
    digit; the bytes 35..63 of the accumulator are not multiplied by ten."""
    if a[1] == 0 or b[1] == 0:
        return ZERO
    ma, digits = a[1], str(b[1]) + "00"
    high = 100**29

    def shift_left(p):
        hi, lo = divmod(p, high)
        return ((hi * 10) % 100**35) * high + lo

    def shift_right(p):
        hi, lo = divmod(p, high)
        return (hi // 10) * high + lo

    def byte(p, i):
        return (p // 100**(63 - i)) % 100

    p = 0
    for j in range(29, -1, -1):
        p += int(digits[2 * j]) * ma * 100 * 100**(29 - j)
    p = shift_left(p)
    for j in range(29, -1, -1):
        p += int(digits[2 * j + 1]) * ma * 100 * 100**(29 - j)
    shift = 1
    if byte(p, 4) // 10 == 0:
        p, shift = shift_left(p), 0
    p += 50 * 100**30
    if byte(p, 3):
        p, shift = shift_right(p), shift + 1
    return in_range(a[0] != b[0], (p // 100**31) % 100**29, a[2] + b[2] + shift)


def div(a, b):
    """a / b: 59 quotient digits, rounded when the first is nonzero."""
    if b[1] == 0:
        return DIV_ZERO
    if a[1] == 0:
        return ZERO
    if abs(b[2]) == 9999:
        if b[2] > 0:
            return ZERO
        return DIV_ZERO if a[0] == b[0] else MAXNEG
    q = a[1] * P58 // b[1]
    if q >= P58:
        m, shift = (q + 5) // 10, 0
    else:
        m, shift = q, 1
    return in_range(a[0] != b[0], m, a[2] - b[2] - shift)


def sqrt(a):
    if a[1] == 0:
        return ZERO
    if a[0]:
        return INVALID
    m = isqrt(a[1] * (P57 if a[2] % 2 == 0 else P58))
    return (False, m, a[2] // 2, False, False)


def integer_part(a):
    if a[1] == 0 or a[2] < 0:
        return ZERO
    if a[2] >= 57:
        return a
    cut = 10**(57 - a[2])
    return (a[0], a[1] // cut * cut, a[2], a[3], a[4])


def fraction_part(a):
    if a[1] == 0 or a[2] < 0:
        return a
    if a[2] >= 58:
        return ZERO
    f = a[1] % 10**(57 - a[2])
    if f == 0:
        return ZERO
    m, e = f * 10**(a[2] + 1), -1
    while m < P57:
        m, e = m * 10, e - 1
    return (a[0], m, e, False, False)


def compare(a, b):
    r = add(a, chs(b))
    return 0 if r[1] == 0 else (-1 if r[0] else 1)


ONE, HALF, MINUS_ONE, TWO = num("1"), num("0.5"), num("-1"), num("2")
LN10 = num("2.302585092994045684017991454684364207601101488628772976033")
LN10_MAX = num("2.302585092994045684017991454684364207601101488628772976032e4")
LN_SQRT_2PI = num("9.189385332046727417803297364056176398613974736377834128172e-1")


def _rounded(fr):
    neg, digits, e = common.round58(fr)
    return (neg, int(digits), e, False, False)


_ROWS = [tables.ln_step_row(k) for k in range(64)]
STEP = [int(_ROWS[k] + _ROWS[k + 1][:2]) for k in range(59)]  # units of 10^-66
ODD = [_rounded(Fraction(1, 2 * k + 1)) for k in range(20)]
_B = common.bernoulli(56)
STIRLING = [_rounded(_B[2 * k + 2] / ((2 * k + 2) * (2 * k + 1))) for k in range(28)]

# ---------------------------------------------------------------------------
# Logarithm and exponential
# ---------------------------------------------------------------------------


def ln_series(y, terms=17):
    one_minus_y = add(ONE, chs(y))
    if one_minus_y[1] == 0:
        return ZERO
    u = div(one_minus_y, add(y, ONE))
    w = mul(u, u)
    s = mul(ODD[terms - 1], w)
    for k in range(terms - 2, 0, -1):
        s = mul(add(ODD[k], s), w)
    t = mul(add(ONE, s), u)
    return chs(add(t, t))


def ln(a):
    if a[1] == 0:
        return MAXNEG
    if a[0]:
        return INVALID
    if a == ONE:
        return ZERO
    m, e = a[1], a[2]
    lead = m // 10**56
    if lead in (10, 99):
        y = (False, m, -1 if lead == 99 else 0, False, False)
        scale = e + 1 if lead == 99 else e
        term = ln_series(y)
    else:
        scale = e + 1
        z = 10**60 - m * 100  # 10 - m in units of 10^-59
        acc = 0
        for k in range(59):
            while True:
                t = z + z // 10**k
                if t < 10**60:
                    z *= 10
                    break
                z = t - 10**60
                acc += STEP[k]
        s = str(acc).rjust(67, "0")
        first = 0 if s[0] != "0" else (1 if s[1] != "0" else 2)
        term = (True, int(s[first:first + 58]), -first, False, False)
    lvalue = mul(num(str(scale)), LN10) if scale else ZERO
    return add(lvalue, term)


def exp(a):
    if a[1] == 0:
        return ONE
    q = div(absolute(a), LN10)
    n, r = integer_part(q), mul(fraction_part(q), LN10)
    if n[1] and n[2] >= 4:
        return ZERO if a[0] else MAXPOS
    n_value = n[1] // 10**(57 - n[2]) if n[1] else 0
    rem = 0 if r[1] == 0 else (r[1] * 10**(9 + r[2]) if r[2] >= -9 else r[1] // 10**(-9 - r[2]))
    p = 10**65  # units of 10^-65
    for k in range(59):
        while rem >= STEP[k]:
            rem -= STEP[k]
            p += (p // 10**6 * 10**6) // 10**k
    value = (False, (p // 10**7 + 5) // 10, n_value, False, False)
    if a[0]:
        return ZERO if n_value == 9999 else div(ONE, value)
    return value


def log10(a):
    r = ln(a)
    return r if (r[3] or r[4]) else div(r, LN10)


def pow10(a):
    if a[3] or compare(a, LN10_MAX) >= 0:
        return MAXPOS
    return exp(mul(a, LN10))


def power(a, b):
    if a[1] == 0:
        return ONE if b[1] == 0 else (MAXPOS if b[0] else ZERO)
    if b[1] == 0:
        return ONE
    odd = False
    if a[0]:
        if b[2] < 0:
            return INVALID
        d = str(b[1])
        if b[2] <= 38 and int(d[b[2] + 1:] or "0"):
            return INVALID
        odd = b[2] <= 57 and int(d[b[2]]) % 2 == 1
    r = exp(mul(ln(absolute(a)), b))
    return (True,) + r[1:] if odd else r


# ---------------------------------------------------------------------------
# Hyperbolic functions and log-gamma, as their formulas are written
# ---------------------------------------------------------------------------

def below_tenth(x):
    return x[1] != 0 and x[2] <= -2


def sinh_series(x):
    """sinh x for |x| < 0.1: x (1 + x^2/(2 3) (1 + x^2/(4 5) (1 + ...)))."""
    x2 = mul(x, x)
    p = ONE
    for k in range(60 // (-2 * x[2] - 2) + 1, 0, -1):
        p = mul(p, x2)
        p = div(p, num(str((2 * k) * (2 * k + 1))))
        p = add(ONE, p)
    return mul(x, p)


def sinh(x):
    if below_tenth(x):
        return sinh_series(x)
    return mul(HALF, add(exp(x), chs(exp(chs(x)))))


def cosh(x):
    return mul(add(exp(chs(x)), exp(x)), HALF)


def tanh(x):
    if below_tenth(x):
        s = sinh_series(x)
        return div(s, sqrt(add(ONE, mul(s, s))))
    e, f = exp(x), exp(chs(x))
    return div(add(e, chs(f)), add(f, e))


def asinh(x):
    return ln(add(sqrt(add(mul(x, x), ONE)), x))


def acosh(x):
    c = compare(x, ONE)
    if c <= 0:
        return INVALID if c < 0 else ZERO
    if compare(x, TWO) < 0:
        return acosh_one_plus(add(x, MINUS_ONE))
    return ln(add(sqrt(add(mul(x, x), MINUS_ONE)), x))


def ln_one_plus(u):
    """ln(1 + u), u >= 0: the series of 2 atanh(u / (2 + u)) below 1/2."""
    if compare(u, HALF) >= 0:
        return ln(add(ONE, u))
    if u[1] == 0 or u[2] < -60:
        return u
    w = div(u, add(TWO, u))
    w2 = mul(w, w)
    total = power = w
    for k in range(3, 400, 2):
        power = mul(power, w2)
        term = div(power, num(str(k)))
        if term[1] == 0 or term[2] < total[2] - 60:
            break
        total = add(total, term)
    return add(total, total)


def acosh_one_plus(d):
    """acosh(1 + d) = ln(1 + d + sqrt(d (2 + d)))."""
    return ln_one_plus(add(d, sqrt(mul(d, add(TWO, d)))))


def atanh(x):
    if compare(absolute(x), ONE) >= 0:
        return INVALID
    return mul(ln(div(add(x, ONE), add(chs(x), ONE))), HALF)


def acoth(x):
    if compare(absolute(x), ONE) <= 0:
        return INVALID
    return mul(ln(div(add(x, ONE), add(x, MINUS_ONE))), HALF)


def lngamma(x):
    h = add(x, chs(HALF))
    lead = add(add(mul(ln(x), h), chs(x)), LN_SQRT_2PI)
    v = div(ONE, mul(x, x))
    s = mul(STIRLING[27], v)
    for k in range(26, 0, -1):
        s = mul(add(STIRLING[k], s), v)
    return add(div(add(STIRLING[0], s), x), lead)
