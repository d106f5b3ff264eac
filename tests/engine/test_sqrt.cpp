// Square root: 58 truncated digits, the halved exponent, zero and negative
// arguments.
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

// The input text, the expected NumberText built with nt, and the exact flag byte.
struct Case {
    std::string a;
    std::string expected;
    int flags;
};

// The first 58 digits of the square root of 10, truncated; every odd exponent ends up using them.
const char* const kRootTen = "3162277660168379331998893544432718533719555139325216826857";

}  // namespace

TEST(Sqrt, WorkedValues) {
    const std::string n58(58, '9');
    // An odd exponent is split off as a factor of sqrt(10): 1e-3 = 10 * 1e-4 gives kRootTen at
    // exponent -2, and 1e-9999 gives it at -5000; an even exponent is simply halved, so 1e9998
    // gives 1E+4999.
    const Case cases[] = {
        {"1", nt('+', "1", 0), 0x00},
        {"4", nt('+', "2", 0), 0x00},
        {"9", nt('+', "3", 0), 0x00},
        {"2.25", nt('+', "15", 0), 0x00},
        {"0.01", nt('+', "1", -1), 0x40},
        {"2", nt('+', "1414213562373095048801688724209698078569671875376948073176", 0), 0x00},
        {"0.1", nt('+', kRootTen, -1), 0x40},
        {"1e-3", nt('+', kRootTen, -2), 0x40},
        {"10", nt('+', kRootTen, 0), 0x00},
        {"900", nt('+', "3", 1), 0x00},
        {"4e-4", nt('+', "2", -2), 0x40},
        {"15241578750190521", nt('+', "123456789", 8), 0x00},
        {"9." + n58.substr(1) + "e9999", nt('+', n58.c_str(), 4999), 0x00},
        {"1e9999", nt('+', kRootTen, 4999), 0x00},
        {"1e9998", nt('+', "1", 4999), 0x00},
        {"1e-9999", nt('+', kRootTen, -5000), 0x40},
        {"0", nt('+', "", 0), 0x00},
        {"-4", nt('+', "", 0), 0x02},
    };
    for (const Case& c : cases) {
        BcdNumber r;
        bcd_sqrt(num(c.a.c_str()), r);
        EXPECT_EQ(text(r), c.expected) << c.a;
        EXPECT_EQ(int(r.flags), c.flags) << c.a;
    }
}

TEST(Sqrt, ZeroAndNegativeRecords) {
    BcdNumber r;
    BcdNumber negative_zero = num("-5");
    // A zero first mantissa byte makes this a zero even with the negative flag set; its root must
    // be plain kZero, with neither the sign nor the invalid flag.
    negative_zero.mant[0] = 0;  // zero by its first mantissa byte
    bcd_sqrt(negative_zero, r);
    EXPECT_TRUE(same_bytes(r, kZero));
    // A negative argument leaves a zero record carrying only BCD_INVALID.
    bcd_sqrt(kMaxNeg, r);
    BcdNumber invalid_zero = kZero;
    invalid_zero.flags = BCD_INVALID;
    EXPECT_TRUE(same_bytes(r, invalid_zero));
}

TEST(Sqrt, ResultMayBeTheOperand) {
    BcdNumber x = num("6.25");
    bcd_sqrt(x, x);
    EXPECT_EQ(text(x), nt('+', "25", 0));
}

// The seed is fixed so that any failure repeats; each scale's operands are compared byte for byte
// against arith_model::sqrt, 1500 per scale.
TEST(Sqrt, MatchesTheDigitModelOnRandomOperands) {
    std::mt19937_64 rng(3);
    for (const arith_model::Scale s : arith_model::kScales) {
        for (int i = 0; i < 1500; ++i) {
            BcdNumber a = arith_model::random_number(rng, s.centre, s.spread);
            // The sign is cleared so that every operand takes the root path rather than the
            // invalid-argument path.
            a.flags &= std::uint8_t(~BCD_NEG);
            BcdNumber r;
            bcd_sqrt(a, r);
            const BcdNumber m = arith_model::sqrt(a);
            ASSERT_TRUE(same_bytes(r, m))
                << text(a) << "\n got " << text(r) << "\nwant " << text(m);
        }
    }
}
