// Integer and parity tests, conversion to int, fixed-point text and the
// display rounding.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "bcd_test_util.h"

using bcd_test::nt;
using bcd_test::num;
using bcd_test::text;

namespace {

const std::string k58Twos(58, '2');

BcdNumber rec(char sign, const std::string& digits, int exponent) {
    BcdNumber r;
    number_text_to_bcd(nt(sign, digits.c_str(), exponent).c_str(), r);
    return r;
}

// "1" + zeros + tail, 58 digits in all: a 1 followed by noise at the end.
std::string one_then(const std::string& tail) {
    return "1" + std::string(57 - tail.size(), '0') + tail;
}

}  // namespace

// ---------------------------------------------------------------------------
// Integer and parity tests
// ---------------------------------------------------------------------------

TEST(NumberTests, IsIntegerAndIsOdd) {
    struct Case {
        BcdNumber in;
        int integer, odd;
        std::string after;  // the record after the test (d56, d57 may be cleared)
    };
    const std::string nines(58, '9');
    const Case cases[] = {
        {num("5E57"), 1, 0, nt('+', "5", 57)},
        {num("5E58"), 2, 0, nt('+', "5", 58)},
        {num("1E60"), 2, 0, nt('+', "1", 60)},
        {num("2.5"), 0, 0, nt('+', "25", 0)},
        {num("0"), 1, 0, text(kZero)},
        {num("3"), 1, 1, nt('+', "3", 0)},
        {num("10"), 1, 0, nt('+', "1", 1)},
        {num("-7"), 1, 1, nt('-', "7", 0)},
        {num("1E-5"), 0, 0, nt('+', "1", -5)},
        // d56 and d57 after the units digit are noise, cleared in place.
        {rec('+', "12" + std::string(55, '0') + "3", 2), 1, 0, nt('+', "12", 2)},
        {rec('+', "121" + std::string(53, '0') + "74", 2), 1, 1, nt('+', "121", 2)},
        {rec('+', "12" + std::string(53, '0') + "100", 2), 0, 0,
         nt('+', ("12" + std::string(53, '0') + "1").c_str(), 2)},
        {rec('+', "11" + nines.substr(2), 2), 0, 0, nt('+', ("11" + nines.substr(2)).c_str(), 2)},
        // e = 55: no digit examined, both noise digits cleared.
        {rec('+', k58Twos, 55), 1, 0, nt('+', std::string(56, '2').c_str(), 55)},
        // e = 56: d57 is examined.
        {rec('+', k58Twos, 56), 0, 0, nt('+', k58Twos.c_str(), 56)},
        {rec('+', std::string(57, '2') + "0", 56), 1, 0, nt('+', std::string(57, '2').c_str(), 56)},
        // e = 57: every digit is an integer digit; the units digit is d57.
        {rec('+', one_then("7"), 57), 1, 1, nt('+', one_then("7").c_str(), 57)},
    };
    for (const Case& c : cases) {
        BcdNumber a = c.in;
        EXPECT_EQ(bcd_is_integer(a), c.integer) << text(c.in);
        EXPECT_EQ(text(a), c.after) << text(c.in);
        BcdNumber b = c.in;
        EXPECT_EQ(bcd_is_odd(b), c.odd) << text(c.in);
        EXPECT_EQ(text(b), c.after) << text(c.in);
    }
}

TEST(NumberTests, ToInt) {
    struct Case {
        BcdNumber in;
        int code, value;
    };
    const Case cases[] = {
        {num("7"), 0, 7},
        {num("7.5"), 2, 0},
        {num("0.5"), 1, 0},
        {num("-0.5"), 1, 0},
        {num("0"), 0, 0},
        {num("-42"), 0, -42},
        {num("1E9"), 0, 1000000000},
        {num("2147483647"), 0, INT_MAX},
        {num("-2147483648"), 0, INT_MIN},
        {rec('+', one_then("1"), 0), 2, 0},  // 1.000...01 is not integral
        // Integral values beyond the int range clamp.
        {num("2147483648"), 0, INT_MAX},
        {num("-2147483649"), 0, INT_MIN},
        {num("-3E9"), 0, INT_MIN},
        {num("5E57"), 0, INT_MAX},
        {num("1E100"), 0, INT_MAX},
        {kMaxPos, 0, INT_MAX},
        {kMaxNeg, 0, INT_MIN},
    };
    for (const Case& c : cases) {
        int v = 12345;
        EXPECT_EQ(bcd_to_int(c.in, v), c.code) << text(c.in);
        EXPECT_EQ(v, c.value) << text(c.in);
    }
}

// ---------------------------------------------------------------------------
// Fixed-point text
// ---------------------------------------------------------------------------

TEST(NumberTests, FormatFixed) {
    struct Case {
        BcdNumber in;
        int n;
        const char* out;  // nullptr: code 1, buffer untouched
    };
    const Case cases[] = {
        {num("3.14159"), 2, "+3.14"},
        {num("-0.125"), 2, "-0.13"},
        {num("99.999"), 2, "+100.00"},
        {num("0.05"), 2, nullptr},  // e = -2 = -n
        {num("5E57"), 2, nullptr},  // e + n + 1 > 59
        {num("9.96"), 1, "+10.0"},
        {num("0.96"), 1, nullptr},  // e = -1 = -n
        {num("0.996"), 2, "+1.00"},
        {num("0.0123"), 3, "+0.012"},
        {num("0.000996"), 5, "+0.00100"},
        {num("-0.00123"), 5, "-0.00123"},
        {num("12345"), 0, "+12345"},
        {num("5"), 0, nullptr},  // e = 0 = -n
        {num("0"), 2, "+0.00"},
        {num("1E100"), 2, nullptr},
        {num("1E-100"), 99, nullptr},
        {num("1E99"), 0, nullptr},
        {num("1.23E20"), 38, "+123000000000000000000.00000000000000000000000000000000000000"},
        {kPi, 38, "+3.14159265358979323846264338327950288420"},
        {kThird, 57, "+0.333333333333333333333333333333333333333333333333333333333"},
        // 58 decimals of a number below 1: digit d57 is the last one shown.
        {kThird, 58, "+0.3333333333333333333333333333333333333333333333333333333333"},
        // More decimals than the 62-byte buffer can take.
        {kThird, 59, nullptr},
        {num("1E-30"), 80, nullptr},
    };
    for (const Case& c : cases) {
        char out[62];
        std::memset(out, 'x', sizeof out);
        int code = format_fixed(out, c.in, c.n);
        if (c.out) {
            EXPECT_EQ(code, 0) << text(c.in) << " n=" << c.n;
            EXPECT_STREQ(out, c.out) << text(c.in) << " n=" << c.n;
        } else {
            EXPECT_EQ(code, 1) << text(c.in) << " n=" << c.n;
            EXPECT_EQ(out[0], 'x');
            EXPECT_EQ(out[61], 'x');
        }
    }
}

// ---------------------------------------------------------------------------
// Display rounding
// ---------------------------------------------------------------------------

TEST(NumberTests, RoundDisplayText) {
    struct Case {
        std::string in, out;
    };
    const std::string z55(55, '0');
    const std::string n56(56, '9');
    const Case cases[] = {
        // 5 in d56 rounds d55 up.
        {nt('+', ("1" + z55 + "5").c_str(), 0),
         nt('+', ("1" + std::string(54, '0') + "1").c_str(), 0)},
        {nt('-', ("2" + n56.substr(1) + "5").c_str(), 0), nt('-', "3", 0)},
        // Below half: d55 stays, d56 gets the added 5, d57 is kept.
        {nt('+', ("1" + z55 + "47").c_str(), 3), nt('+', ("1" + z55 + "97").c_str(), 3)},
        // A carry out of d0: digits shift right, the exponent rises.
        {nt('+', (n56 + "73").c_str(), 0), nt('+', ("1" + z55 + "02").c_str(), 1)},
        {nt('-', (n56 + "5").c_str(), -1), nt('-', "1", 0)},
        {nt('+', (n56 + "5").c_str(), 9999), text(kMaxPos)},
        {nt('-', (n56 + "5").c_str(), 9999), text(kMaxNeg)},
        // Far below 10^-9943 the rounding works all the same.
        {nt('+', "1", -9999), nt('+', ("1" + z55 + "5").c_str(), -9999)},
        {nt('+', (n56 + "5").c_str(), -9999), nt('+', "1", -9998)},
        // Zero: the text comes back unchanged, whatever its sign or exponent.
        {text(kZero), text(kZero)},
        {nt('-', "0", -12), nt('-', "0", -12)},
    };
    for (const Case& c : cases) {
        NumberText out;
        round_display_text(c.in.c_str(), out);
        EXPECT_STREQ(out, c.out.c_str()) << c.in;
    }
    NumberText t;
    bcd_to_number_text(t, kPi);
    round_display_text(t, t);  // in place
    EXPECT_STREQ(t,
                 nt('+', "3141592653589793238462643383279502884197169399375105821025", 0).c_str());
}

// The digit rounding agrees with the engine addition of 5 x 10^(E-56) with
// the sign of x, for numbers whose rounding term is representable.
TEST(NumberTests, RoundDisplayTextMatchesEngineAddition) {
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int k = 0; k < 400; ++k) {
        std::string digits(58, '9');
        digits[0] = char('1' + next() % 9);
        int tail_start = int(next() % 58);  // nines up to here, random after
        for (int i = tail_start; i < 58; ++i) digits[i] = char('0' + next() % 10);
        int e = int(next() % 19887) - 9943;
        char sign = (next() & 1) ? '-' : '+';
        BcdNumber x = rec(sign, digits, e);
        BcdNumber term = rec(sign, "5", e - 56);
        BcdNumber sum;
        bcd_add(x, term, sum);
        NumberText t, out;
        bcd_to_number_text(t, x);
        round_display_text(t, out);
        EXPECT_EQ(std::string(out), text(sum)) << t;
    }
}
