// bcd_cmp decides most pairs from signs, exponents and mantissa bytes; its
// answer must be the sign of the engine's 58-digit difference, which
// cmp_by_subtraction forms by subtraction. Both are run over near-equal operands.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "bcd_test_util.h"
#include "engine/compare_internal.h"

namespace {

// The subtraction's answer for a, b.
int reference_cmp(const BcdNumber& a, const BcdNumber& b) {
    return bcd_internal::cmp_by_subtraction(a, b);
}

void set_exponent(BcdNumber& r, int e) {
    const int m = e < 0 ? -e : e;
    r.exp_hi = std::uint8_t(((m / 1000) << 4) | ((m / 100) % 10));
    r.exp_lo = std::uint8_t((((m / 10) % 10) << 4) | (m % 10));
    r.flags = std::uint8_t((r.flags & BCD_NEG) | (e < 0 ? BCD_EXPNEG : 0));
}

void set_digit(BcdNumber& r, int i, int d) {
    std::uint8_t& b = r.mant[i >> 1];
    b = (i & 1) ? std::uint8_t((b & 0xF0) | d) : std::uint8_t((b & 0x0F) | (d << 4));
}

class NearEqual {
  public:
    explicit NearEqual(unsigned seed) : rng_(seed) {}

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Mantissas that sit on digit boundaries: random digits, 1 then zeros,
    // nines, each with a random tail of a few digits.
    void mantissa(BcdNumber& r) {
        const int kind = pick(0, 2);
        const int tail = pick(0, 4);
        for (int i = 0; i < kBcdDigits; ++i) {
            int d = kind == 0 ? pick(0, 9) : kind == 1 ? (i == 0) : 9;
            if (i >= kBcdDigits - tail) d = pick(0, 9);
            set_digit(r, i, d);
        }
        if (pick(0, 30) != 0 && (r.mant[0] >> 4) == 0) set_digit(r, 0, pick(1, 9));
    }

    int exponent() {
        switch (pick(0, 3)) {
            case 0:
                return pick(-9999, -9930);
            case 1:
                return pick(9990, 9999);
            default:
                return pick(-60, 60);
        }
    }

    // b: a itself, a with its last digits changed, or a number of a nearby
    // exponent; a zero now and then.
    void pair(BcdNumber& a, BcdNumber& b) {
        std::memset(&a, 0, sizeof a);
        mantissa(a);
        a.flags = pick(0, 1) ? BCD_NEG : 0;
        set_exponent(a, exponent());
        b = a;
        switch (pick(0, 3)) {
            case 0:
                break;
            case 1:
                set_digit(b, kBcdDigits - 1 - pick(0, 3), pick(0, 9));
                break;
            default: {
                mantissa(b);
                int e = bcd_exponent(a) + pick(-2, 2);
                e = e < -9999 ? -9999 : e > 9999 ? 9999 : e;
                set_exponent(b, e);
            }
        }
        if (pick(0, 9) == 0) b.flags ^= BCD_NEG;
        if (pick(0, 40) == 0) std::memset(pick(0, 1) ? &a : &b, 0, sizeof a);
        if (pick(0, 80) == 0) b.mant[0] = 0;  // zero by its first byte alone
    }

  private:
    std::mt19937 rng_;
};

}  // namespace

TEST(CompareFast, SignsOfKnownPairs) {
    using bcd_test::num;
    const std::string nines = "0." + std::string(58, '9');
    const std::string ones = "1e-9999",
                      twos = "1.000000000000000000000000000000000000000000000000000000001e-9999";
    struct Case {
        BcdNumber a, b;
        int expected;
    } cases[] = {
        {num("1"), num(nines.c_str()), 0},  // the difference leaves the frame
        {num("-1"), num(("-" + nines).c_str()), 0},
        {num(ones.c_str()), num(twos.c_str()), 0},  // the difference is below 10^-9999
        {num("1e-9940"), num("1.000000000000000000000000000000000000000000000000000000001e-9940"),
         -1},
        {num("2"), num("1.99"), 1},
        {num("-5e3"), num("4e1"), -1},
        {kZero, num("-3"), 1},
        {num("7"), num("7"), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bcd_cmp(c.a, c.b), c.expected)
            << bcd_test::text(c.a) << " vs " << bcd_test::text(c.b);
        EXPECT_EQ(reference_cmp(c.a, c.b), c.expected);
    }
}

TEST(CompareFast, AgreesWithTheSubtractionOnNearEqualOperands) {
    NearEqual gen(20240917);
    int equal = 0;
    for (int i = 0; i < 400000; ++i) {
        BcdNumber a, b;
        gen.pair(a, b);
        const int fast = bcd_cmp(a, b);
        ASSERT_EQ(fast, reference_cmp(a, b)) << bcd_test::text(a) << " vs " << bcd_test::text(b);
        ASSERT_EQ(bcd_cmp(b, a), reference_cmp(b, a))
            << bcd_test::text(b) << " vs " << bcd_test::text(a);
        equal += fast == 0;
    }
    EXPECT_GT(equal, 1000);  // the generator reaches the equality boundary
}
