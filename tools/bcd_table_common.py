"""Helpers shared by the engine's table generators: exact rounding of a
value to a 58-digit record, the record's C++ initializer bytes, Bernoulli
numbers as exact fractions, and file output with Linux line ends."""
import os
from fractions import Fraction


def round58(x):
    """A nonzero Fraction as (negative, 58 digits, exponent), half up."""
    neg = x < 0
    x = abs(x)
    e = 0
    while x >= 10:
        x /= 10
        e += 1
    while x < 1:
        x *= 10
        e -= 1
    m = x * 10 ** 57
    q, rem = divmod(m.numerator, m.denominator)
    if 2 * rem >= m.denominator:
        q += 1
    if q == 10 ** 58:
        q //= 10
        e += 1
    return neg, str(q), e


def wrap(s, indent):
    """Breaks a ", "-separated list after every tenth item."""
    parts = s.split(", ")
    lines = [", ".join(parts[i:i + 10]) for i in range(0, len(parts), 10)]
    return (",\n" + " " * indent).join(lines)


def words256(v):
    """A C++ initializer of v (0 <= v < 2^256) as four 64-bit words, least
    significant first."""
    assert 0 <= v < 1 << 256
    words = [(v >> (64 * i)) & ((1 << 64) - 1) for i in range(4)]
    return "{%s}" % ", ".join("0x%016XULL" % w for w in words)


def record_fields(x):
    """(NumberText, flag and exponent bytes, mantissa bytes) of x rounded
    to 58 digits, the bytes as C++ hex literals."""
    neg, digits, e = round58(x)
    flags = (0x80 if neg else 0) | (0x40 if e < 0 else 0)
    m = "%04d" % abs(e)
    ehi = (int(m[0]) << 4) | int(m[1])
    elo = (int(m[2]) << 4) | int(m[3])
    mant = [(int(digits[2 * i]) << 4) | int(digits[2 * i + 1]) for i in range(29)]
    head = "0x%02X, 0x%02X, 0x%02X" % (flags, ehi, elo)
    body = ", ".join("0x%02X" % b for b in mant)
    text = "%s%s.%sE%+05d" % ("-" if neg else "+", digits[0], digits[1:], e)
    return text, head, wrap(body, 5)


def bernoulli(n_max):
    """B(0..n_max) as Fractions, B(1) = -1/2."""
    b = [Fraction(0)] * (n_max + 1)
    b[0] = Fraction(1)
    for m in range(1, n_max + 1):
        s = Fraction(0)
        binom = 1
        for k in range(m):
            s += binom * b[k]
            binom = binom * (m + 1 - k) // (k + 1)
        b[m] = -s / (m + 1)
    return b


def write(root, path, text):
    with open(os.path.join(root, path), "w", newline="\n") as f:
        f.write(text)
