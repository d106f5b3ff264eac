// NumberText conversions: record <-> text, the parser of typed and generated
// text, and the double conversions.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "bcd_test_util.h"

using bcd_test::flags;
using bcd_test::nt;
using bcd_test::num;
using bcd_test::text;

namespace {

// The text of +0, with 58 zero digits and exponent +0000. The parser returns it for any input that
// has no significant digit.
const char* const kZeroText = "+0.000000000000000000000000000000000000000000000000000000000E+0000";

// Runs the parser over the whole string with its length passed explicitly, so embedded blanks and
// empty input are read as given. The result is returned as a std::string.
std::string normalized(const std::string& s) {
    NumberText out;
    normalize_number_text(s.data(), int(s.size()), out);
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Record <-> text
// ---------------------------------------------------------------------------

TEST(NumberText, RecordToTextPlacesEveryNibble) {
    // Starts from all-zero bytes, then sets all four marks and a packed exponent of 1234 with its
    // sign bit, so every field shows up in the text.
    BcdNumber a{};
    a.flags = BCD_NEG | BCD_EXPNEG | BCD_SATURATED | BCD_INVALID;
    a.exp_hi = 0x12;
    a.exp_lo = 0x34;
    // Byte k packs digit 2k in the high nibble and 2k+1 in the low nibble, giving 58 digits in 29
    // bytes. For k = 5 that is (10 % 10) << 4 | 11 % 10, which is 0x01.
    for (int k = 0; k < 29; ++k) a.mant[k] = std::uint8_t((2 * k % 10) << 4 | (2 * k + 1) % 10);
    // Digit d_i is i % 10; the marks without a text form vanish.
    EXPECT_EQ(text(a), "-0.123456789012345678901234567890123456789012345678901234567E-1234");
    EXPECT_EQ(text(kZero), kZeroText);
    EXPECT_EQ(text(kMaxPos),
              nt('+', "9999999999999999999999999999999999999999999999999999999999", 9999));
    EXPECT_EQ(text(kMaxNeg),
              nt('-', "9999999999999999999999999999999999999999999999999999999999", 9999));
}

TEST(NumberText, TextToRecordKeepsOnlyTheSignBits) {
    const std::string t = "-1.234567890123456789012345678901234567890123456789012345678E-0042";
    BcdNumber r;
    // Filling every byte with 0xFF shows that the conversion writes each field itself. The
    // saturated and invalid marks come out cleared, and the exponent is the packed BCD pair 0x00
    // 0x42.
    std::memset(&r, 0xFF, sizeof r);
    number_text_to_bcd(t.c_str(), r);
    EXPECT_EQ(flags(r), BCD_NEG | BCD_EXPNEG);
    EXPECT_EQ(r.exp_hi, 0x00);
    EXPECT_EQ(r.exp_lo, 0x42);
    EXPECT_EQ(r.mant[0], 0x12);
    EXPECT_EQ(r.mant[1], 0x34);
    EXPECT_EQ(r.mant[28], 0x78);
    EXPECT_EQ(text(r), t);
    EXPECT_EQ(bcd_exponent(r), -42);
}

TEST(NumberText, DamagedTextNeverMakesABadDigit) {
    // A short text reads as if padded with '0'; a non-digit counts as 0.
    BcdNumber r;
    number_text_to_bcd("+1.5", r);
    EXPECT_EQ(text(r), "+1.500000000000000000000000000000000000000000000000000000000E+0000");
    // An empty text still yields a zero first mantissa byte and no out-of-range nibble.
    number_text_to_bcd("", r);
    EXPECT_EQ(r.mant[0], 0);
    // Positions 62 to 65 are where the four exponent digits stand. With '?' read as 0 they give 9,
    // 0, 9, 0, and the '?' in the exponent sign position leaves the exponent positive, so it is
    // 9090.
    std::string junk(kNumberTextLength, '?');
    junk.replace(62, 4, "9?9?");
    number_text_to_bcd(junk.c_str(), r);
    // Whatever the input characters are, each of the 58 nibbles must stay within 0 to 9.
    for (int k = 0; k < 29; ++k) {
        EXPECT_LE(r.mant[k] >> 4, 9);
        EXPECT_LE(r.mant[k] & 15, 9);
    }
    EXPECT_EQ(bcd_exponent(r), 9090);
}

// ---------------------------------------------------------------------------
// Parsing typed and generated text
// ---------------------------------------------------------------------------

TEST(NumberText, NormalizeTable) {
    struct Case {
        const char* in;
        std::string out;
    };
    // Worked exponents: "12E-9999" is 1.2e-9998. "0.001E-9999" would be 1e-10002 and is limited to
    // -9999. "-12E 4" is 1.2e5, and the '-' before E makes the mantissa negative.
    const Case cases[] = {
        {"123.45", nt('+', "12345", 2)},
        {"-0.00120", nt('-', "12", -3)},
        {".5", nt('+', "5", -1)},
        {"5E3", nt('+', "5", 3)},
        {"12E-9999", nt('+', "12", -9998)},
        {"0.001E-9999", nt('+', "1", -9999)},  // -10002 limited
        {"1E12000", nt('+', "1", 9999)},
        {"100", nt('+', "1", 2)},
        {"0.001", nt('+', "1", -3)},
        {"-7", nt('-', "7", 0)},
        {"1-", nt('-', "1", 0)},  // a '-' anywhere before E
        {"1E-5", nt('+', "1", -5)},
        {"1.2.3", nt('+', "123", 2)},  // the last point counts
        {"007.50", nt('+', "75", 0)},
        // Typed entries: a space or sign at position 0, a space as the
        // exponent's plus sign.
        {" 12.5E-3", nt('+', "125", -2)},
        {" 1E ", nt('+', "1", 0)},
        {" 1E 3", nt('+', "1", 3)},
        {"-12E 4", nt('-', "12", 5)},
        {" .5", nt('+', "5", -1)},
        // No significant digit: +0 whatever the sign or exponent.
        {"-0", kZeroText},
        {"000", kZeroText},
        {"0.0E5", kZeroText},
        {"-", kZeroText},
        {" ", kZeroText},
        {"", kZeroText},
        {"E5", kZeroText},
    };
    // The input is printed in quotes so that blank and empty inputs can be told apart in a
    // failure.
    for (const Case& c : cases) EXPECT_EQ(normalized(c.in), c.out) << '"' << c.in << '"';
}

TEST(NumberText, DigitsBeyondTheFiftyEighthAreDroppedNotRounded) {
    std::string s;
    for (int i = 0; i < 7; ++i) s += "1234567899";
    // The 70-digit integer keeps its first 58 digits with exponent 69, and the twelve dropped
    // digits are not rounded in. The second input is 1.23...e-4 scaled by e-3, giving exponent -7.
    EXPECT_EQ(normalized(s), nt('+', s.substr(0, 58).c_str(), 69));
    EXPECT_EQ(normalized("0.000" + s + "E-3"), nt('+', s.substr(0, 58).c_str(), -7));
    EXPECT_EQ(normalized("1" + std::string(500, '0')), nt('+', "1", 500));
    // The value 1e-20001 is limited to -9999 rather than becoming zero. Twenty thousand nines keep
    // 58 nines at 9999, with no carry that would rise past the range.
    EXPECT_EQ(normalized("0." + std::string(20000, '0') + "1"), nt('+', "1", -9999));
    EXPECT_EQ(normalized(std::string(20000, '9')), nt('+', std::string(58, '9').c_str(), 9999));
}

TEST(NumberText, ExponentPartSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(normalized("1E99999999999999999999999999"), nt('+', "1", 9999));
    EXPECT_EQ(normalized("1E-99999999999999999999999999"), nt('+', "1", -9999));
    EXPECT_EQ(normalized("1E+9223372036854775807"), nt('+', "1", 9999));
    EXPECT_EQ(normalized("1E-9223372036854775808"), nt('+', "1", -9999));
    // An exponent sign with no digit after it contributes 0. Parsing of the exponent stops at the
    // first non-digit, so "25E3x7" is 25e3, which is 2.5e4. "95E9998" normalises to 9.5e9999,
    // which is still in range.
    EXPECT_EQ(normalized("5E-"), nt('+', "5", 0));
    EXPECT_EQ(normalized("5E+-3"), nt('+', "5", 0));  // no digits after the sign
    EXPECT_EQ(normalized("25E3x7"), nt('+', "25", 4));
    EXPECT_EQ(normalized("9.5E9999"), nt('+', "95", 9999));
    EXPECT_EQ(normalized("95E9998"), nt('+', "95", 9999));
}

TEST(NumberText, NormalizeReadsOnlyLenCharacters) {
    NumberText out;
    // Only len characters are read. "5E10" cut to 2 leaves "5E" with an empty exponent, and a
    // negative len reads nothing and gives +0.
    normalize_number_text("12345", 3, out);
    EXPECT_STREQ(out, nt('+', "123", 2).c_str());
    normalize_number_text("5E10", 2, out);  // the exponent part is empty
    EXPECT_STREQ(out, nt('+', "5", 0).c_str());
    normalize_number_text("12345", -4, out);
    EXPECT_STREQ(out, kZeroText);
}

TEST(NumberText, TextToBcdReadsTheLeadingRun) {
    // num stops at the first character outside the number, so a blank or a second 'e' ends it.
    // num("-0") carries no sign bit.
    EXPECT_EQ(text(num("12abc")), nt('+', "12", 1));
    EXPECT_EQ(text(num("abc")), kZeroText);
    EXPECT_EQ(text(num("1.5 E3")), nt('+', "15", 0));  // the blank ends the run
    EXPECT_EQ(text(num("-2.5e-7")), nt('-', "25", -7));
    EXPECT_EQ(flags(num("-2.5e-7")), BCD_NEG | BCD_EXPNEG);
    EXPECT_EQ(flags(num("1E-5")), BCD_EXPNEG);
    EXPECT_EQ(flags(num("-0")), 0);
    EXPECT_EQ(text(num("1e5e3")), nt('+', "1", 5));
}

// ---------------------------------------------------------------------------
// Double precision and small helpers
// ---------------------------------------------------------------------------

TEST(NumberText, DoubleToBcdKeepsSixDigits) {
    struct Case {
        double v;
        std::string out;
    };
    // Six significant digits are kept, rounded: 2/3 gives 0.666667 and 1234567 gives 1.23457e6.
    // Trailing zeros vanish, so 1.5e300 gives the digits 15.
    const Case cases[] = {
        {2.0 / 3.0, nt('+', "666667", -1)},
        {3.14159265, nt('+', "314159", 0)},
        {1234567.0, nt('+', "123457", 6)},
        {-0.0001, nt('-', "1", -4)},
        {1e-5, nt('+', "1", -5)},
        {1.5e300, nt('+', "15", 300)},
        {0.0, kZeroText},
        {-0.0, kZeroText},
        {HUGE_VAL, kZeroText},  // "inf": no digits
        {-HUGE_VAL, kZeroText},
        {NAN, kZeroText},
    };
    for (const Case& c : cases) {
        BcdNumber r;
        double_to_bcd(c.v, r);
        EXPECT_EQ(text(r), c.out) << c.v;
    }
}

// Results are compared with ==, so each must be exactly the double its literal denotes, including
// 1E-310 in the subnormal range. kMaxPos and kMaxNeg give infinities, and 1E-400 gives 0.0.
TEST(NumberText, BcdToDoubleAsTheCLibraryReadsIt) {
    EXPECT_EQ(bcd_to_double(num("1.5")), 1.5);
    EXPECT_EQ(bcd_to_double(num("-2.5E-7")), -2.5e-7);
    EXPECT_EQ(bcd_to_double(kPi), 3.141592653589793);
    EXPECT_EQ(bcd_to_double(kZero), 0.0);
    EXPECT_EQ(bcd_to_double(kMaxPos), HUGE_VAL);
    EXPECT_EQ(bcd_to_double(kMaxNeg), -HUGE_VAL);
    EXPECT_EQ(bcd_to_double(num("1E-400")), 0.0);
    EXPECT_EQ(bcd_to_double(num("1E-310")), 1e-310);
}

TEST(NumberText, ExponentAndIntAbs) {
    EXPECT_EQ(bcd_exponent(num("5E-3")), -3);
    EXPECT_EQ(bcd_exponent(num("123")), 2);
    EXPECT_EQ(bcd_exponent(kMaxPos), 9999);
    // Zero reports exponent 0.
    EXPECT_EQ(bcd_exponent(kZero), 0);
    EXPECT_EQ(int_abs(-5), 5);
    EXPECT_EQ(int_abs(7), 7);
    EXPECT_EQ(int_abs(INT_MAX), INT_MAX);
    EXPECT_EQ(int_abs(INT_MIN), INT_MAX);  // saturates
}
