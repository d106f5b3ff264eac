// Multiplication: rounding half up at the 59th digit, the packed method's
// unscaled low accumulator, exponent rules, saturation and underflow.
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

// One worked product: both operands as text for num, the expected result in the full text form
// that text() prints, and the expected flags byte, compared as an int with r.flags.
struct Case {
    std::string a, b;
    std::string expected;
    int flags;
};

// A full 58-digit mantissa of nines; substr(1) drops one so that "9." plus the rest is again 58
// significant digits.
const std::string k58Nines(58, '9');

}  // namespace

TEST(Mul, WorkedValues) {
    // 2/3 rounded at the 58th significant digit, 57 sixes and a 7; its square is 0.444...445 with
    // the last digit rounded half up.
    const std::string two_thirds = "0." + std::string(57, '6') + "7";
    // Worked exponents: 5e4999 times 2e4999 is 10e9998, which normalises to 1e9999 and still fits,
    // while 5e4999 times 2e5000 reaches 1e10000 and saturates (0x20). 2e-5000 times 3e-5000 is
    // 6e-10000, below 1e-9999, so it underflows to +0 with no flags. 5e-5000 times 2e-5000 carries
    // into 1e-9999 and survives. In these rows 0x80 goes with a negative result and 0x40 with a
    // negative exponent.
    const Case cases[] = {
        {"3", "7", nt('+', "21", 1), 0x00},
        {"0", "-5", nt('+', "", 0), 0x00},
        {"-2", "3", nt('-', "6", 0), 0x80},
        {"-2", "-3", nt('+', "6", 0), 0x00},
        {"1.000000000000000000000000000000000000000000000000000000005",
         "1.000000000000000000000000000000000000000000000000000000005",
         nt('+', "1000000000000000000000000000000000000000000000000000000010", 0), 0x00},
        {two_thirds, two_thirds,
         nt('+', "4444444444444444444444444444444444444444444444444444444445", -1), 0x40},
        {"0." + std::string(58, '3'), "3", nt('+', k58Nines.c_str(), -1), 0x40},
        {"9." + k58Nines.substr(1), "9." + k58Nines.substr(1),
         nt('+', "9999999999999999999999999999999999999999999999999999999998", 1), 0x00},
        {"0.5", "2", nt('+', "1", 0), 0x00},
        {"5e-3", "2e3", nt('+', "1", 1), 0x00},  // -3 + 3 + the carry into tens
        {"2e-3", "3e3", nt('+', "6", 0), 0x00},
        {"4e-7", "-5e-2", nt('-', "2", -8), 0xC0},
        {"6e5000", "3e5000", text(kMaxPos), 0x20},
        {"-6e5000", "3e5000", text(kMaxNeg), 0xA0},
        {"5e4999", "2e4999", nt('+', "1", 9999), 0x00},
        {"5e4999", "2e5000", text(kMaxPos), 0x20},
        {"2e-5000", "3e-5000", nt('+', "", 0), 0x00},
        {"5e-5000", "2e-5000", nt('+', "1", -9999), 0x40},
        // Products whose low accumulator digits stay unscaled: one digit
        // below the exactly rounded product (…720 and …555).
        {"3.824607421282162301558184203532411580271153375971025590438",
         "2.541943136719108630093442903279603969784700930793598005585",
         nt('+', "9721934585173160985047219438253317923320283802142569919719", 0), 0x00},
        {"3.378827152458356785910824972063309843209889903672489314071",
         "9.487394320776252404704695659998806249729312161820417955409",
         nt('+', "3205626553711801090936113566164412458299203006985429134554", 1), 0x00},
    };
    // Each product is checked twice, by its full text and by its flags byte, so a right digit
    // string with a wrong mark still fails.
    for (const Case& c : cases) {
        BcdNumber r;
        bcd_mul(num(c.a.c_str()), num(c.b.c_str()), r);
        EXPECT_EQ(text(r), c.expected) << c.a << " * " << c.b;
        EXPECT_EQ(int(r.flags), c.flags) << c.a << " * " << c.b;
    }
}

// The result's flags come from the product alone. kMaxPos times 1 keeps kMaxPos's digits but ends
// with flags 0. An operand's BCD_INVALID bit is dropped, leaving only the sign. Zero times kMaxNeg
// gives exactly the bytes of +0.
TEST(Mul, MarksOfTheOperandsAreNotCarriedOver) {
    BcdNumber r;
    bcd_mul(kMaxPos, kOne, r);
    EXPECT_EQ(text(r), text(kMaxPos));
    EXPECT_EQ(int(r.flags), 0x00);
    BcdNumber x = num("-2");
    x.flags |= BCD_INVALID;
    bcd_mul(x, kThree, r);
    EXPECT_EQ(int(r.flags), int(BCD_NEG));
    bcd_mul(num("0"), kMaxNeg, r);
    EXPECT_TRUE(same_bytes(r, kZero));
}

// The result record is also both operands, so bcd_mul must read the operands before it writes r:
// 1.5 squared must come out as 2.25.
TEST(Mul, ResultMayBeAnOperand) {
    BcdNumber x = num("1.5");
    bcd_mul(x, x, x);
    EXPECT_EQ(text(x), nt('+', "225", 0));
}

// The fixed seed makes every run draw the same operands. Each operand is drawn around half of a
// scale's centre exponent, so products land near that centre. ASSERT stops at the first byte
// mismatch and prints both records.
TEST(Mul, MatchesTheDigitModelOnRandomOperands) {
    std::mt19937_64 rng(7);
    for (const arith_model::Scale s : arith_model::kScales) {
        for (int i = 0; i < 8000; ++i) {
            const BcdNumber a = arith_model::random_number(rng, s.centre / 2, s.spread);
            const BcdNumber b = arith_model::random_number(rng, s.centre / 2, s.spread);
            BcdNumber r;
            bcd_mul(a, b, r);
            const BcdNumber m = arith_model::mul(a, b);
            ASSERT_TRUE(same_bytes(r, m))
                << text(a) << " * " << text(b) << "\n got " << text(r) << "\nwant " << text(m);
        }
    }
}
