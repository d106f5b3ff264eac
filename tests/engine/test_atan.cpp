// The inverse circular functions, the polar angle and the hypotenuse: worked
// values digit for digit and flag for flag, domain marks, accuracy against
// the high-precision reference and totality over the extremes.
#include <gtest/gtest.h>

#include <string>

#include "engine/bcd_test_util.h"
#include "engine/trig_internal.h"
#include "engine/trig_test_util.h"

using bcd_test::flags;
using bcd_test::nt;
using bcd_test::num;
using bcd_test::text;
using trig_test::Binary;
using trig_test::Unary;
using trig_test::Worked;

namespace {

// Flag bytes the tables expect: none, negative exponent, negative sign, and both.
constexpr int kPos = 0x00, kNegExp = 0x40, kNeg = 0x80, kNegNegExp = 0xC0;
// An out-of-domain argument gives the text of the zero record with BCD_INVALID as its only flag.
constexpr int kDomain = BCD_INVALID;  // the zero record marked invalid

// Same digits as kHalfPi in the constants table.
const char* const kHalfPiDigits = "1570796326794896619231321691639751442098584699687552910487";
// Ends in ...974, one unit of d57 below kPi's ...975. This is what acos(-1) and asec(-1) return,
// while the polar angle of (-1, 0) gives ...975.
const char* const kPiLowDigits = "3141592653589793238462643383279502884197169399375105820974";
const char* const kQuarterPiDigits = "7853981633974483096156608458198757210492923498437764552437";

// Text of the positive zero record, as built by trig_test.
std::string zero() { return trig_test::plus_zero(); }

// Runs f on each row's parsed argument and compares the NumberText and the flag byte. Failures are
// tagged name(arg).
void expect_table(Unary f, const char* name, const std::vector<Worked>& rows) {
    for (const auto& w : rows) {
        BcdNumber r;
        f(num(w.arg), r);
        EXPECT_EQ(text(r), w.expected) << name << "(" << w.arg << ")";
        EXPECT_EQ(flags(r), w.flags) << name << "(" << w.arg << ")";
    }
}

}  // namespace

// Tiny arguments come back unchanged: 1e-58 and -1e-9999 keep their own digits and flags. 1e58
// already gives the 58-digit pi/2. acot(-1) is +2.356.., not negative, and acot(0) is pi/2.
TEST(Atan, WorkedValues) {
    expect_table(
        bcd_atan, "atan",
        {{"0", zero(), kPos},
         {"1", nt('+', kQuarterPiDigits, -1), kNegExp},
         {"-1", nt('-', kQuarterPiDigits, -1), kNegNegExp},
         // row 2 of the step table, truncated
         {"0.01", nt('+', "9999666686665238206340116209279548561369352544376639627939", -3),
          kNegExp},
         // through the reciprocal: pi/2 - atan 0.1
         {"10", nt('+', "1471127674303734591852875571761730851855306377183238262471", 0), kPos},
         {"1e58", nt('+', kHalfPiDigits, 0), kPos},
         {"-1e58", nt('-', kHalfPiDigits, 0), kNeg},
         {"1e-58", nt('+', "1", -58), kNegExp},
         {"-1e-9999", nt('-', "1", -9999), kNegNegExp}});
    expect_table(
        bcd_acot, "acot",
        {{"0", nt('+', kHalfPiDigits, 0), kPos},
         {"-1", nt('+', "2356194490192344928846982537459627163147877049531329365730", 0), kPos}});
}

// Each domain row is one step past the valid range. The asin row is -1 minus 1e-55, still outside
// [-1, 1], and gives the invalid zero. acsc and asec reject arguments strictly between -1 and 1, 0
// included.
TEST(Atan, ArcsineFamilyWorkedValuesAndDomains) {
    expect_table(bcd_asin, "asin",
                 {{"0", zero(), kPos},
                  {"1", nt('+', kHalfPiDigits, 0), kPos},
                  {"-1", nt('-', kHalfPiDigits, 0), kNeg},
                  {"2", zero(), kDomain},
                  {"-1.0000000000000000000000000000000000000000000000000000001", zero(), kDomain}});
    expect_table(bcd_acos, "acos",
                 {{"1", zero(), kPos},
                  {"-1", nt('+', kPiLowDigits, 0), kPos},
                  {"0", nt('+', kHalfPiDigits, 0), kPos},
                  {"-2", zero(), kDomain}});
    expect_table(bcd_acsc, "acsc",
                 {{"1", nt('+', kHalfPiDigits, 0), kPos},
                  {"-1", nt('-', kHalfPiDigits, 0), kNeg},
                  {"0.5", zero(), kDomain},
                  {"0", zero(), kDomain}});
    expect_table(
        bcd_asec, "asec",
        {{"1", zero(), kPos},
         {"-1", nt('+', kPiLowDigits, 0), kPos},
         {"2", nt('+', "1047197551196597746154214461093167628065723133125035273658", 0), kPos},
         {"-0.5", zero(), kDomain}});
}

// Arguments are passed as x then y. The angle lies in [0, 2pi): (1, -1) gives 5.497.., which is
// 7pi/4, and (0, -1) gives 3pi/2. The origin (0, 0) gives pi/2, not an error.
TEST(Atan, PolarAngleInEveryQuadrantAndOnTheAxes) {
    struct Case {
        const char *x, *y;
        std::string expected;
    };
    const Case cases[] = {
        {"1", "1", nt('+', kQuarterPiDigits, -1)},
        {"-1", "1", nt('+', "2356194490192344928846982537459627163147877049531329365731", 0)},
        {"-1", "-1", nt('+', "3926990816987241548078304229099378605246461749218882276218", 0)},
        {"1", "-1", nt('+', "5497787143782138167309625920739130047345046448906435186706", 0)},
        {"1", "0", zero()},
        {"-1", "0", nt('+', "3141592653589793238462643383279502884197169399375105820975", 0)},
        {"0", "1", nt('+', kHalfPiDigits, 0)},
        {"0", "-1", nt('+', "4712388980384689857693965074919254326295754099062658731463", 0)},
        {"0", "0", nt('+', kHalfPiDigits, 0)},
    };
    for (const auto& c : cases) {
        BcdNumber r;
        bcd_polar_angle(num(c.x), num(c.y), r);
        EXPECT_EQ(text(r), c.expected) << "(" << c.x << ", " << c.y << ")";
        // With the negative-exponent bit masked out, no flag may remain: the angle is never
        // negative and never marked.
        EXPECT_EQ(flags(r) & ~BCD_EXPNEG, 0) << "(" << c.x << ", " << c.y << ")";
    }
}

// Each row checks the result text and its flag byte; the sign of either leg never reaches the
// result.
TEST(Atan, Hypotenuse) {
    struct Case {
        const char *x, *y;
        std::string expected;
        int flags;
    };
    const Case cases[] = {
        {"3", "4", nt('+', "5", 0), kPos},
        {"-3", "4", nt('+', "5", 0), kPos},
        {"0", "0", zero(), kPos},
        {"-1e-5000", "0", nt('+', "1", -5000), kNegExp},  // scaled: no square underflows
        {"5e-4000", "-1.2e-3999", nt('+', "13", -3999), kNegExp},
    };
    for (const auto& c : cases) {
        BcdNumber r;
        bcd_hypot(num(c.x), num(c.y), r);
        EXPECT_EQ(text(r), c.expected) << "(" << c.x << ", " << c.y << ")";
        EXPECT_EQ(flags(r), c.flags) << "(" << c.x << ", " << c.y << ")";
    }
}

// The pseudo-division's angle, digit for digit, against a big-integer model
// of the same fields (tools/gen_trig_model.py).
TEST(Atan, PseudoDivisionMatchesDigitModel) {
    // The model file must hold exactly 150 lines, so a truncated or regenerated file fails here
    // before any comparison.
    auto lines = trig_test::read_digit_model("vector");
    ASSERT_EQ(lines.size(), 150u);
    for (const auto& m : lines) {
        BcdNumber z;
        // Only the mantissa digits and the signed exponent are compared. The flag byte of the
        // internal result is not checked against the model.
        bcd_internal::bcd_vector_atan(num(m.arg.c_str()), z);
        EXPECT_EQ(trig_test::mantissa_digits(z), m.digits) << m.arg;
        EXPECT_EQ(bcd_internal::signed_exponent(z), m.exponent) << m.arg;
    }
}

TEST(Atan, AgreesWithHighPrecisionReference) {
    struct UnaryFunc {
        const char* name;
        Unary f;
    };
    const UnaryFunc unary[] = {{"atan", bcd_atan}, {"acot", bcd_acot}, {"asin", bcd_asin},
                               {"acos", bcd_acos}, {"acsc", bcd_acsc}, {"asec", bcd_asec}};
    auto lines = trig_test::read_reference(false, {"atan", "acot", "asin", "acos", "acsc", "asec"});
    ASSERT_GE(lines.size(), 40u);
    for (const auto& line : lines) {
        BcdNumber r;
        for (const auto& u : unary)
            if (line.func == u.name) u.f(num(line.args[0].c_str()), r);
        trig_test::expect_within_reference(line, r);
    }
    auto pairs = trig_test::read_reference(true, {"polar", "hypot"});
    ASSERT_GE(pairs.size(), 10u);
    for (const auto& line : pairs) {
        BcdNumber r;
        // Every pair line not named polar is run through bcd_hypot.
        Binary f = line.func == "polar" ? bcd_polar_angle : bcd_hypot;
        f(num(line.args[0].c_str()), num(line.args[1].c_str()), r);
        trig_test::expect_within_reference(line, r);
    }
}

TEST(Atan, TotalOverTheNumberRange) {
    const Unary funcs[] = {bcd_atan, bcd_acot, bcd_asin, bcd_acos, bcd_acsc, bcd_asec};
    // The smallest magnitudes, the saturated constants, values just under 1e10000, and points at
    // and near plus and minus 1.
    const BcdNumber args[] = {
        num("1e-9999"),  num("-1e-9999"),     kMaxPos, kMaxNeg,  num("9.99e9999"), num("1e9999"),
        num("-1e-5000"), num("0.9999999999"), kOne,    kMinusOne};
    for (Unary f : funcs)
        for (const auto& a : args) {
            BcdNumber r;
            f(a, r);
            EXPECT_TRUE(trig_test::is_normal_form(r)) << text(a) << " -> " << text(r);
        }
    // Every ordered pair of the ten arguments, 100 pairs, goes through both two-argument
    // functions.
    for (const auto& x : args)
        for (const auto& y : args) {
            BcdNumber r;
            bcd_polar_angle(x, y, r);
            EXPECT_TRUE(trig_test::is_normal_form(r)) << "angle " << text(x) << ", " << text(y);
            bcd_hypot(x, y, r);
            EXPECT_TRUE(trig_test::is_normal_form(r)) << "hypot " << text(x) << ", " << text(y);
        }
}
