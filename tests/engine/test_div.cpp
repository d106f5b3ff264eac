// Division: 59 quotient digits, rounded only when the first is nonzero;
// zero divisors, exponent rules, saturation and underflow.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "arith_model.h"
#include "bcd_test_util.h"

using bcd_test::nt;
using bcd_test::num;
using bcd_test::same_bytes;
using bcd_test::text;

namespace {

// One row: both operands as text, the quotient in text() form and the whole flag byte expected.
struct Case {
    std::string a, b;
    std::string expected;
    int flags;
};

// Cycles the unit and cuts it at exactly n characters, so repeat("142857", 58) ends in "1428",
// part of a unit.
std::string repeat(const std::string& unit, int n) {
    std::string s;
    while (int(s.size()) < n) s += unit;
    return s.substr(0, n);
}

}  // namespace

TEST(Div, WorkedValues) {
    const std::string invalid_max = text(kMaxPos);
    // In these rows 0x80 goes with each negative result and 0x40 with each negative exponent. A
    // zero divisor gives the text of kMaxPos with 0x22 whatever the dividend, 0 included. A
    // dividend of 0, or a quotient below the range, gives the zero text with no flags.
    const Case cases[] = {
        {"6", "2", nt('+', "3", 0), 0x00},
        {"7", "6", nt('+', ("11" + repeat("6", 55) + "7").c_str(), 0), 0x00},  // rounded up
        {"1", "3", nt('+', repeat("3", 58).c_str(), -1), 0x40},                // not rounded
        {"2", "3", nt('+', repeat("6", 58).c_str(), -1), 0x40},
        {"1", "7", nt('+', repeat("142857", 58).c_str(), -1), 0x40},  // ...428, not ...429
        {"22", "7", nt('+', ("3" + repeat("142857", 57)).c_str(), 0), 0x00},
        {"5", "0", invalid_max, 0x22},
        {"-5", "0", invalid_max, 0x22},
        {"0", "0", invalid_max, 0x22},
        {"0", "5", nt('+', "", 0), 0x00},
        {"1", "2", nt('+', "5", -1), 0x40},
        {"-6", "2", nt('-', "3", 0), 0x80},
        {"-6", "-2", nt('+', "3", 0), 0x00},
        {"1e-3", "1e2", nt('+', "1", -5), 0x40},
        {"2e5", "4e-3", nt('+', "5", 7), 0x00},
        {"1e-3", "2e-3", nt('+', "5", -1), 0x40},
        {"3e4", "6e4", nt('+', "5", -1), 0x40},
        {"1", "5e9999", nt('+', "", 0), 0x00},  // 2e-10000 underflows
        {"1e-9999", "2", nt('+', "", 0), 0x00},
        {"1e9000", "1e-2000", text(kMaxPos), 0x20},
        {"-1e9000", "1e-2000", text(kMaxNeg), 0xA0},
        // A divisor of exponent +-9999 is divided like any other.
        {"1", "1e-9999", nt('+', "1", 9999), 0x00},
        {"-1", "1e-9999", nt('-', "1", 9999), 0x80},
        {"1e-9999", "1e-9999", nt('+', "1", 0), 0x00},
        {"1e9999", "1e9999", nt('+', "1", 0), 0x00},
        {"20", "1e-9999", text(kMaxPos), 0x20},
        {"5e-9999", "5e9999", nt('+', "", 0), 0x00},
    };
    for (const Case& c : cases) {
        BcdNumber r;
        bcd_div(num(c.a.c_str()), num(c.b.c_str()), r);
        EXPECT_EQ(text(r), c.expected) << c.a << " / " << c.b;
        EXPECT_EQ(int(r.flags), c.flags) << c.a << " / " << c.b;
    }
}

// A zero quotient has exactly kZero's bytes, taking no sign from the divisor. kMaxNeg divided by
// -1 keeps no saturation bit in its flags.
TEST(Div, ZeroResultsAndMarks) {
    BcdNumber r;
    bcd_div(kZero, num("-5"), r);
    EXPECT_TRUE(same_bytes(r, kZero));
    bcd_div(kMaxNeg, kMinusOne, r);  // the saturation mark is not carried over
    EXPECT_EQ(text(r), text(kMaxPos));
    EXPECT_EQ(int(r.flags), 0x00);
}

// The result may be the same object as either operand, or as both at once.
TEST(Div, ResultMayBeAnOperand) {
    BcdNumber x = num("1"), y = num("8");
    bcd_div(x, y, x);
    EXPECT_EQ(text(x), nt('+', "125", -1));
    bcd_div(y, y, y);
    EXPECT_EQ(text(y), nt('+', "1", 0));
}

// The fixed seed makes a failing case come back on each run. The divisor is drawn around the
// negated centre, so for each scale the exponents of dividend and divisor lie on opposite sides.
TEST(Div, MatchesTheDigitModelOnRandomOperands) {
    std::mt19937_64 rng(99);
    for (const arith_model::Scale s : arith_model::kScales) {
        for (int i = 0; i < 3000; ++i) {
            const BcdNumber a = arith_model::random_number(rng, s.centre, s.spread);
            BcdNumber b = arith_model::random_number(rng, -s.centre, s.spread);
            // Copying 27 mantissa bytes of the dividend into every fifth divisor puts the mantissa
            // quotient at or next to 1. There, whether the first quotient digit is zero or nonzero
            // is closest to changing.
            if (i % 5 == 0) std::memcpy(b.mant, a.mant, 27);  // close mantissas
            BcdNumber r;
            bcd_div(a, b, r);
            const BcdNumber m = arith_model::div(a, b);
            ASSERT_TRUE(same_bytes(r, m))
                << text(a) << " / " << text(b) << "\n got " << text(r) << "\nwant " << text(m);
        }
    }
}
