"""The seeded randomness every test-data generator draws from, so that a
sample never depends on a library's generator and each file can be
reproduced byte for byte.

One 64-bit linear congruential generator (Knuth's MMIX constants) with two
ways to read a step: `next` keeps the high 53 bits (blocks of digits),
`digit` takes one decimal digit from bits 33 and up. Generators that drew
from Python's Mersenne Twister keep it through `uniform_source`, so their
committed samples stay what they are.

    >>> g = Lcg(58); len(g.digits(58)), g.digit() < 10
    (58, True)
"""
import random


class Lcg:
    """x <- x * 6364136223846793005 + 1442695040888963407 (mod 2^64)."""

    def __init__(self, seed):
        self.state = seed

    def step(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % 2**64
        return self.state

    def next(self):
        """The high 53 bits of the next state."""
        return self.step() >> 11

    def digits(self, n):
        """n decimal digits, fifteen per step."""
        out = ""
        while len(out) < n:
            out += "%015d" % (self.next() % 10**15)
        return out[:n]

    def digit(self):
        """One decimal digit from the next state."""
        return (self.step() >> 33) % 10

    def mantissa(self):
        """58 digits, the first nonzero, one step per digit."""
        return str(1 + self.digit() % 9) + "".join(str(self.digit()) for _ in range(57))


def uniform_source(seed):
    """Python's seeded Mersenne Twister (uniform draws of the gamma sample)."""
    return random.Random(seed)
