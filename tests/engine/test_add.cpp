// Addition and subtraction: the 62-digit frame, truncation, exponent order,
// renormalisation, saturation and underflow.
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

// Fifty-eight nines, one for each mantissa digit: "0." + k58Nines lies 1e-58 below 1, and "9." +
// k58Nines.substr(1) spells a full 58-digit mantissa at exponent 0.
const char* const k58Nines = "9999999999999999999999999999999999999999999999999999999999";

// One table row. The operands are text for num(), the expected result is NumberText from nt(), and
// flags is the whole expected flag byte.
struct Case {
    std::string a;
    // apply() sends any character other than '+' to bcd_sub.
    char op;  // '+' or '-'
    std::string b;
    std::string expected;
    int flags;
};

// Writes the result into a fresh record through the output parameter, so every row starts from a
// new r.
BcdNumber apply(const BcdNumber& a, char op, const BcdNumber& b) {
    BcdNumber r;
    if (op == '+')
        bcd_add(a, b, r);
    else
        bcd_sub(a, b, r);
    return r;
}

}  // namespace

TEST(Add, WorkedValues) {
    const std::string n58(k58Nines);
    // Digits past d57 of the aligned frame are dropped, not rounded. So 1 + 1e-58 stays 1, 1 +
    // 5.5e-57 ends in ...05, and 1 - 0.(58 nines) leaves 1e-58, which gives zero. Results
    // renormalise: 1 - 1e-57 becomes 58 nines at exponent -1, flag byte 0x40. Sums past
    // 9.99..e9999 give the saturated constants instead.
    const Case cases[] = {
        {"1", '+', "1e-57",
         nt('+', "1000000000000000000000000000000000000000000000000000000001", 0), 0x00},
        {"1", '+', "1e-58", nt('+', "1", 0), 0x00},
        {"1", '+', "5.5e-57",
         nt('+', "1000000000000000000000000000000000000000000000000000000005", 0), 0x00},
        {"1", '-', "0." + n58, nt('+', "", 0), 0x00},
        {"1", '-', "1e-57",
         nt('+', "9999999999999999999999999999999999999999999999999999999990", -1), 0x40},
        {"3", '-', "5", nt('-', "2", 0), 0x80},
        {"-3", '+', "5", nt('+', "2", 0), 0x00},
        {"5", '-', "5.000000000000000000000000000000000000000000000000000000001", nt('-', "1", -57),
         0xC0},
        {"9." + n58.substr(1), '+', "1e-57", nt('+', "1", 1), 0x00},
        {"1e5000", '+', "1e-5020", nt('+', "1", 5000), 0x00},
        {"9e9999", '+', "9e9999", text(kMaxPos), 0x20},
        {"-9e9999", '-', "9e9999", text(kMaxNeg), 0xA0},
        {"1.000000000000000000000000000000000000000000000000000000001e-9999", '-', "1e-9999",
         nt('+', "", 0), 0x00},
        {"1.1e-9999", '-', "1e-9999", nt('+', "", 0), 0x00},  // 1e-10000 underflows
        {"0.5", '+', "0.5", nt('+', "1", 0), 0x00},
        {"5e-3", '+', "5e-3", nt('+', "1", -2), 0x40},
        {"10", '-', "9.5", nt('+', "5", -1), 0x40},
        {"1e3", '+', "1e-3", nt('+', "1000001", 3), 0x00},
        {"-1e-3", '-', "1e3", nt('-', "1000001", 3), 0x80},
        {"2.5", '-', "-2.5", nt('+', "5", 0), 0x00},
        {"-7", '+', "-8", nt('-', "15", 1), 0x80},
        {"1.5", '-', "1.5", nt('+', "", 0), 0x00},
        {"-1.5", '+', "1.5", nt('+', "", 0), 0x00},
        {"12345", '-', "12344.99", nt('+', "1", -2), 0x40},
        {"1e-9997", '-', "9.5e-9998", nt('+', "5", -9999), 0x40},
        {"1e-9998", '-', "9.5e-9999", nt('+', "", 0), 0x00},  // 5e-10000
    };
    // Each row is checked twice, on its text and on its full flag byte. Both messages name the
    // operation so a failing row can be found.
    for (const Case& c : cases) {
        const BcdNumber r = apply(num(c.a.c_str()), c.op, num(c.b.c_str()));
        EXPECT_EQ(text(r), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
        EXPECT_EQ(int(r.flags), c.flags) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

// A zero result must match kZero byte for byte. The sign of -123.456 must not survive into x - x.
TEST(Add, ZeroResultsAreTheAllZeroRecord) {
    const BcdNumber x = num("-123.456");
    BcdNumber r;
    bcd_sub(x, x, r);
    EXPECT_TRUE(same_bytes(r, kZero));
    bcd_add(x, num("123.456"), r);
    EXPECT_TRUE(same_bytes(r, kZero));
}

// When one operand is zero, the result is a byte copy of the other record, flag bits such as
// BCD_INVALID included.
TEST(Add, ZeroOperandReturnsTheOtherRecordExactly) {
    BcdNumber x = num("-2.5e-3");
    x.flags |= BCD_INVALID;  // every flag bit travels with the copy
    BcdNumber r;
    bcd_add(kZero, x, r);
    EXPECT_TRUE(same_bytes(r, x));
    bcd_add(x, kZero, r);
    EXPECT_TRUE(same_bytes(r, x));
    bcd_sub(x, kZero, r);
    EXPECT_TRUE(same_bytes(r, x));
    // A zero record is recognised by its first mantissa byte alone.
    BcdNumber odd_zero = num("7");
    // Only the first mantissa byte is cleared, yet the record with BCD_NEG set still counts as
    // zero.
    odd_zero.mant[0] = 0;
    odd_zero.flags = BCD_NEG;
    bcd_add(odd_zero, x, r);
    EXPECT_TRUE(same_bytes(r, x));
    // 0 - x flips x's sign; 0 - 0 gives the second record unchanged.
    bcd_sub(kZero, num("4"), r);
    EXPECT_EQ(text(r), nt('-', "4", 0));
    // bcd_sub with a zero subtrahend copies its first operand. odd_zero therefore comes back with
    // its sign bit unflipped.
    bcd_sub(kZero, odd_zero, r);
    EXPECT_TRUE(same_bytes(r, odd_zero));
}

// The result takes the flag byte of the leading operand: the one with the
// larger exponent, and at equal negative exponents the second operand.
TEST(Add, FlagByteTravelsWithTheLeadingOperand) {
    BcdNumber a = num("2e3"), b = num("3e3");
    a.flags |= BCD_INVALID;
    BcdNumber r;
    bcd_add(a, b, r);
    EXPECT_EQ(text(r), nt('+', "5", 3));
    // At equal non-negative exponents the first operand leads. Its byte, BCD_INVALID included, is
    // copied, and the sum 5e3 sets nothing else, leaving only that bit.
    EXPECT_EQ(int(r.flags), 0x02);

    a = num("2e-3");
    b = num("3e-3");
    a.flags |= BCD_INVALID;
    bcd_add(a, b, r);
    EXPECT_EQ(text(r), nt('+', "5", -3));
    // At equal negative exponents the second operand leads. a's BCD_INVALID is dropped and only
    // the negative-exponent bit 0x40 remains.
    EXPECT_EQ(int(r.flags), 0x40);

    bcd_add(kMaxPos, kOne, r);  // 1 is beyond reach: a copy of kMaxPos
    EXPECT_TRUE(same_bytes(r, kMaxPos));
}

TEST(Add, ResultMayBeAnOperand) {
    BcdNumber x = num("1.25"), y = num("2.5");
    // x is both an input and the output, so bcd_add must read both operands before it writes the
    // result.
    bcd_add(x, y, x);
    EXPECT_EQ(text(x), nt('+', "375", 0));
    // y - y written into y must still produce the all-zero record.
    bcd_sub(y, y, y);
    EXPECT_TRUE(same_bytes(y, kZero));
}

TEST(Add, MatchesTheDigitModelOnRandomOperands) {
    // The fixed seed makes every run draw the same operands, so a failure can be reproduced.
    std::mt19937_64 rng(20240611);
    for (const arith_model::Scale s : arith_model::kScales) {
        for (int i = 0; i < 6000; ++i) {
            const BcdNumber a = arith_model::random_number(rng, s.centre, s.spread);
            BcdNumber b = arith_model::random_number(rng, s.centre, s.spread);
            if (i % 7 == 0) {  // near-cancellation: b close to -a
                b = a;
                b.flags ^= BCD_NEG;
                // Byte 28 holds d56 and d57. XOR 0x01 moves d57 by one and keeps it a decimal
                // digit, so a + b is about one unit of d57 and exercises renormalisation.
                b.mant[28] ^= 0x01;
            }
            BcdNumber r;
            bcd_add(a, b, r);
            const BcdNumber m = arith_model::add(a, b);
            // ASSERT stops at the first mismatch and prints both results in full.
            ASSERT_TRUE(same_bytes(r, m))
                << text(a) << " + " << text(b) << "\n got " << text(r) << "\nwant " << text(m);
            // Subtraction is checked as the model's addition of b with its sign bit flipped.
            BcdNumber nb = b;
            nb.flags ^= BCD_NEG;
            bcd_sub(a, b, r);
            ASSERT_TRUE(same_bytes(r, arith_model::add(a, nb))) << text(a) << " - " << text(b);
        }
    }
}
