// Comparison, copy, sign operations, integer and fraction parts, rounding.
#include <gtest/gtest.h>

#include <string>

#include "bcd_test_util.h"

using bcd_test::flags;
using bcd_test::nt;
using bcd_test::num;
using bcd_test::same_bytes;
using bcd_test::text;

namespace {

// Short names for the sign and negative-exponent flag bits, used in the expected-flag columns.
constexpr int N = BCD_NEG, X = BCD_EXPNEG;

// A full 58-digit mantissa, used to test boundaries of the frame.
const std::string k58Nines(58, '9');
const std::string k58Twos(58, '2');
// 58 digits: a 1, 56 zeros and a final 1, so at exponent 0 it is 1 plus one unit of d57, that is 1
// + 1e-57.
const std::string kOneUlpAbove = "1" + std::string(56, '0') + "1";  // 1.000...01

// The number whose NumberText nt() spells.
BcdNumber rec(char sign, const std::string& digits, int exponent) {
    // Goes through number_text_to_bcd so that full 58-digit mantissas at any exponent can be
    // built. The record is whatever that NumberText parses to.
    BcdNumber r;
    number_text_to_bcd(nt(sign, digits.c_str(), exponent).c_str(), r);
    return r;
}

// A table row: operand -> expected NumberText and flag byte.
struct UnaryCase {
    BcdNumber in;
    std::string out;
    int flags;
};

// For each case, checks the text and flag byte of op(in). It then reruns op with input and output
// as one record and requires identical bytes.
void check_unary(void (*op)(const BcdNumber&, BcdNumber&), const UnaryCase* cases, int count) {
    for (int i = 0; i < count; ++i) {
        const UnaryCase& c = cases[i];
        BcdNumber r;
        op(c.in, r);
        EXPECT_EQ(text(r), c.out) << "case " << i << ": " << text(c.in);
        EXPECT_EQ(flags(r), c.flags) << "case " << i << ": " << text(c.in);
        BcdNumber same = c.in;  // the result may be the operand
        op(same, same);
        EXPECT_TRUE(same_bytes(same, r)) << "in place, case " << i;
    }
}

// Expected text for any zero result, so a zero must print as the positive zero record whatever the
// operand's sign was.
const std::string kZeroText = text(kZero);

}  // namespace

// ---------------------------------------------------------------------------
// Comparison
// ---------------------------------------------------------------------------

TEST(Compare, Table) {
    struct Case {
        BcdNumber a, b;
        int expected;
    };
    // The 58-digit difference decides equality. 1 - 0.(58 nines) is 1e-58, past the frame, so the
    // pair compares equal. With only 57 nines the difference 1e-57 still fits, so 1 compares
    // greater. 1.0..01e-9999 - 1e-9999 underflows, so those compare equal as well.
    const Case cases[] = {
        {num("1"), num("2"), -1},
        {num("2"), num("1"), 1},
        {num("-1"), num("1"), -1},
        {num("1"), num("-1"), 1},
        {num("-3"), num("-2"), -1},
        {num("0"), num("0"), 0},
        {num("0"), num("-5"), 1},
        {num("0"), num("5E-9999"), -1},
        {num("7.25"), num("7.25"), 0},
        // Equality of the 58-digit difference.
        {num("1"), rec('+', k58Nines, -1), 0},
        {num("1"), rec('+', std::string(57, '9'), -1), 1},
        {rec('+', kOneUlpAbove, -9999), num("1E-9999"), 0},
        {num("1E5000"), num("1E-5020"), 1},
        {kMaxPos, kMaxNeg, 1},
        {kMaxNeg, kMaxPos, -1},
        {kMaxPos, kMaxPos, 0},
        {kMax999, kMaxPos, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bcd_cmp(c.a, c.b), c.expected) << text(c.a) << " vs " << text(c.b);
}

// A zero mantissa head makes the record zero even with the sign bit, the exponent sign and an
// exponent digit set.
TEST(Compare, ZeroIsRecognisedByItsFirstMantissaByte) {
    BcdNumber odd_zero{};
    odd_zero.flags = BCD_NEG | BCD_EXPNEG;
    odd_zero.exp_lo = 0x07;
    EXPECT_EQ(bcd_cmp(odd_zero, kZero), 0);
    EXPECT_EQ(bcd_cmp(kZero, odd_zero), 0);
    EXPECT_EQ(bcd_cmp(odd_zero, kOne), -1);
}

// ---------------------------------------------------------------------------
// Copy and sign operations
// ---------------------------------------------------------------------------

TEST(SignOps, Table) {
    // The all-zero record with only the sign bit set.
    BcdNumber neg_zero{};
    neg_zero.flags = BCD_NEG;
    // operand, then expected text and flags of abs, neg, chs
    struct Case {
        BcdNumber in;
        std::string abs, neg, chs;
        int abs_flags, neg_flags, chs_flags;
    };
    // The rows show abs clears the sign bit, neg sets it and chs toggles it. On kZero, neg and chs
    // leave the record as it is. On neg_zero, only abs clears bit 7, and neg and chs keep it set.
    // kMaxPos keeps BCD_SATURATED through all three.
    const Case cases[] = {
        {num("5"), nt('+', "5", 0), nt('-', "5", 0), nt('-', "5", 0), 0, N, N},
        {num("-5"), nt('+', "5", 0), nt('-', "5", 0), nt('+', "5", 0), 0, N, 0},
        {num("-2.5E-3"), nt('+', "25", -3), nt('-', "25", -3), nt('+', "25", -3), X, N | X, X},
        {kZero, kZeroText, kZeroText, kZeroText, 0, 0, 0},
        // A zero record is left as it is by neg and chs; abs clears bit 7.
        {neg_zero, kZeroText, nt('-', "0", 0), nt('-', "0", 0), 0, N, N},
        {kMaxPos, text(kMaxPos), text(kMaxNeg), text(kMaxNeg), BCD_SATURATED, 0xA0, 0xA0},
    };
    for (const Case& c : cases) {
        BcdNumber r;
        bcd_abs(c.in, r);
        EXPECT_EQ(text(r), c.abs);
        EXPECT_EQ(flags(r), c.abs_flags);
        bcd_neg(c.in, r);
        EXPECT_EQ(text(r), c.neg);
        EXPECT_EQ(flags(r), c.neg_flags);
        bcd_chs(c.in, r);
        EXPECT_EQ(text(r), c.chs);
        EXPECT_EQ(flags(r), c.chs_flags);
    }
    // chs on a saturated value must flip only the sign bit, so the result is exactly kMaxNeg.
    BcdNumber r;
    bcd_chs(kMaxPos, r);
    EXPECT_TRUE(same_bytes(r, kMaxNeg));  // only bit 7 changes
}

TEST(SignOps, CopyIsByteExact) {
    // A record not in normal form, with a zero first mantissa byte but a digit in mant[5], must
    // still be copied byte for byte.
    BcdNumber odd{};
    odd.flags = BCD_INVALID | BCD_NEG;
    odd.mant[5] = 0x42;
    BcdNumber r;
    bcd_copy(odd, r);
    EXPECT_TRUE(same_bytes(r, odd));
    bcd_copy(kPi, r);
    EXPECT_TRUE(same_bytes(r, kPi));
}

// ---------------------------------------------------------------------------
// Integer and fraction parts
// ---------------------------------------------------------------------------

TEST(IntFrac, IntegerPart) {
    // At exponent 56, d0..d56 form the integer part and d57 is the only fraction digit, so int()
    // clears just the last 2. At exponent 57 all 58 digits are integer and nothing changes.
    std::string cleared = std::string(57, '2') + "0";
    // int(-0.25) is the positive zero with flag byte 0, and 123.999 becomes 123 at exponent 2.
    // kMaxNeg is returned with its flag byte 0xA0 intact.
    const UnaryCase cases[] = {
        {num("-7.75"), nt('-', "7", 0), N},
        {num("0.25"), kZeroText, 0},
        {num("-0.25"), kZeroText, 0},
        {num("123.999"), nt('+', "123", 2), 0},
        {num("5"), nt('+', "5", 0), 0},
        {num("0"), kZeroText, 0},
        {rec('+', k58Twos, 56), nt('+', cleared.c_str(), 56), 0},
        {rec('-', k58Twos, 57), nt('-', k58Twos.c_str(), 57), N},
        {num("1.5E300"), nt('+', "15", 300), 0},
        {kMaxNeg, text(kMaxNeg), 0xA0},
    };
    check_unary(bcd_int, cases, int(std::size(cases)));
}

// The fraction keeps the operand's sign and gets the negative-exponent bit. -7.75 gives -0.75 with
// N | X. At exponent 58 or more there are no fraction digits, so 1E60 and kMaxPos give zero, and
// kMaxPos's saturation bit is dropped.
TEST(IntFrac, FractionPart) {
    const UnaryCase cases[] = {
        {num("-7.75"), nt('-', "75", -1), N | X},
        {num("12.5"), nt('+', "5", -1), X},
        {num("3"), kZeroText, 0},
        {num("1E60"), kZeroText, 0},
        {num("0.25"), nt('+', "25", -1), X},
        {num("-0.25"), nt('-', "25", -1), N | X},
        {num("123456789.987654321"), nt('+', "987654321", -1), X},
        {num("100.001"), nt('+', "1", -3), X},
        {rec('+', kOneUlpAbove, 0), nt('+', "1", -57), X},
        {rec('+', k58Twos, 56), nt('+', "2", -1), X},
        {rec('+', k58Twos, 57), kZeroText, 0},
        {num("0"), kZeroText, 0},
        {kMaxPos, kZeroText, 0},
    };
    check_unary(bcd_frac, cases, int(std::size(cases)));
}

// ---------------------------------------------------------------------------
// Rounding
// ---------------------------------------------------------------------------

TEST(Round, Table) {
    // n is the count of significant digits kept, rounding half away from zero. 9.96 to 2 digits
    // carries into 10, exponent +1. -2.449 to 2 looks only at the 4 after -2.4, giving -2.4. 0.125
    // to 2 gives 0.13.
    struct Case {
        BcdNumber in;
        int n;
        std::string out;
        int flags;
    };
    const Case cases[] = {
        {num("3.14159"), 3, nt('+', "314", 0), 0},
        {num("9.96"), 2, nt('+', "1", 1), 0},
        {num("-2.5"), 1, nt('-', "3", 0), N},
        {num("0.125"), 2, nt('+', "13", -1), X},
        {num("9.6"), 1, nt('+', "1", 1), 0},
        {num("-2.449"), 2, nt('-', "24", 0), N},
        {num("0.95"), 1, nt('+', "1", 0), 0},  // exponent -1 carries to +0000
        {num("9.95E-5"), 2, nt('+', "1", -4), X},
        {num("0"), 3, kZeroText, 0},
        {num("1.23456"), 57, nt('+', "123456", 0), 0},
        // Half away from zero at d57 itself.
        {rec('+', "1" + std::string(56, '0') + "5", 0), 57,
         nt('+', ("1" + std::string(55, '0') + "1").c_str(), 0), 0},
        // n >= 58: nothing to round.
        {rec('+', k58Nines, 3), 58, nt('+', k58Nines.c_str(), 3), 0},
        {rec('+', k58Nines, 3), 1000, nt('+', k58Nines.c_str(), 3), 0},
        // A carry out of exponent +9999 gives the largest magnitude with the
        // sign bit as its only flag.
        {rec('+', "99999", 9999), 3, nt('+', k58Nines.c_str(), 9999), 0},
        {rec('-', "99999", 9999), 3, nt('-', k58Nines.c_str(), 9999), N},
        {rec('+', k58Nines, 9998), 10, nt('+', "1", 9999), 0},
        {rec('+', "99999", -9999), 2, nt('+', "1", -9998), X},
        // Saturated values are returned unchanged.
        {kMaxPos, 3, text(kMaxPos), BCD_SATURATED},
        {kMaxNeg, 1, text(kMaxNeg), 0xA0},
    };
    for (const Case& c : cases) {
        BcdNumber r;
        bcd_round(c.in, r, c.n);
        EXPECT_EQ(text(r), c.out) << text(c.in) << " to " << c.n;
        EXPECT_EQ(flags(r), c.flags) << text(c.in) << " to " << c.n;
    }
    // 2.675 is exact in decimal, so rounding it in place to 3 digits must give 2.68.
    BcdNumber x = num("2.675");
    bcd_round(x, x, 3);
    EXPECT_EQ(text(x), nt('+', "268", 0));
}
