// The circular functions: worked values digit for digit and flag for flag,
// accuracy against the high-precision reference, the committed tables, and
// totality over the extremes of the number range.
#include <gtest/gtest.h>

#include <string>

#include "engine/bcd_test_util.h"
#include "engine/trig_internal.h"
#include "engine/trig_tables.h"
#include "engine/trig_test_util.h"

using bcd_test::flags;
using bcd_test::nt;
using bcd_test::num;
using bcd_test::text;
using trig_test::Unary;
using trig_test::Worked;

namespace {

constexpr int kPos = 0x00, kNegExp = 0x40, kNeg = 0x80, kNegNegExp = 0xC0;

std::string max_pos() {
    return nt('+', "9999999999999999999999999999999999999999999999999999999999", 9999);
}

void expect_table(Unary f, const char* name, const std::vector<Worked>& rows) {
    for (const auto& w : rows) {
        BcdNumber r;
        f(num(w.arg), r);
        EXPECT_EQ(text(r), w.expected) << name << "(" << w.arg << ")";
        EXPECT_EQ(flags(r), w.flags) << name << "(" << w.arg << ")";
    }
}

void expect_record(Unary f, const BcdNumber& a, const std::string& expected, int flag_byte) {
    BcdNumber r;
    f(a, r);
    EXPECT_EQ(text(r), expected);
    EXPECT_EQ(flags(r), flag_byte);
}

}  // namespace

TEST(Trig, ZerosAndPoles) {
    expect_table(bcd_sin, "sin",
                 {{"0", trig_test::plus_zero(), kPos}, {"1e60", trig_test::plus_zero(), kPos}});
    expect_table(bcd_tan, "tan",
                 {{"0", trig_test::plus_zero(), kPos}, {"1e60", trig_test::plus_zero(), kPos}});
    expect_table(bcd_cos, "cos",
                 {{"0", nt('+', "1", 0), kPos}, {"1e60", trig_test::plus_zero(), kPos}});
    // A zero argument (a zero cosine) gives kMaxPos as stored; a zero sine
    // or tangent of a nonzero argument reaches the division: 0x22.
    expect_table(bcd_csc, "csc", {{"0", max_pos(), BCD_SATURATED}, {"1e60", max_pos(), 0x22}});
    expect_table(bcd_cot, "cot", {{"0", max_pos(), BCD_SATURATED}, {"1e60", max_pos(), 0x22}});
    expect_table(bcd_sec, "sec", {{"1e60", max_pos(), BCD_SATURATED}});
    expect_record(bcd_csc, kPi, max_pos(), 0x22);
    expect_record(bcd_sin, kPi, trig_test::plus_zero(), kPos);
    expect_record(bcd_cos, kPi, nt('-', "1", 0), kNeg);
    // tan kHalfPi: pi - r lands one unit above kHalfPi and cot w = 1/w.
    expect_record(bcd_tan, kHalfPi, nt('-', "1", 57), kNeg);
    expect_record(bcd_tan, kQuarterPi, nt('+', "1", 0), kPos);
    // pi (x / pi) rounds to kPi - kHalfPi, so pi - r is kHalfPi and w = 0:
    // the cotangent series divides by zero, and the fold negates it.
    expect_table(
        bcd_tan, "tan",
        {{"1.570796326794896619231321691639751442098584699687552910488",
          nt('-', "9999999999999999999999999999999999999999999999999999999999", 9999), 0xA2}});
}

TEST(Trig, SmallArgumentsKeepTheirSign) {
    const std::string nines58(58, '9');
    const std::string nines57_6 = std::string(57, '9') + "6";
    expect_table(
        bcd_tan, "tan",
        {{"-1e-5", nt('-', "1000000000033333333334666666666720634920637107583774339073", -5),
          kNegNegExp},
         // 9.999...9E-6 reduced: the n = 5 band, last six digits differ.
         {"1e-5", nt('+', "1000000000033333333334666666666720634920637107583774250440", -5),
          kNegExp},
         {"1e-40", nt('+', nines58.c_str(), -41), kNegExp},
         // Folding by pi keeps only the digits of x down to 10^-57.
         {"-1.234567890123456789e-50", nt('-', "12345679", -50), kNegNegExp},
         {"-1e-57", trig_test::plus_zero(), kPos},
         {"-1.5e-57", nt('-', "2", -57), kNegNegExp}});
    expect_table(bcd_sin, "sin",
                 {{"1e-120", nt('+', nines57_6.c_str(), -121), kNegExp},
                  {"-1e-120", nt('-', nines57_6.c_str(), -121), kNegNegExp}});
}

TEST(Trig, StepTableRowsAsPrinted) {
    struct Row {
        int k;
        const char* digits;  // units digit and 63 decimals
    };
    const Row rows[] = {
        {0, "0785398163397448309615660845819875721049292349843776455243736148"},
        {1, "0099668652491162027378446119878020590243278322504314648015508777"},
        {2, "0009999666686665238206340116209279548561369352544376639627939418"},
        {20, "0000000000000000000009999999999999999999999999999999999999999667"},
    };
    auto row_digits = [](int k) {
        std::string s;
        for (int i = 0; i < 32; ++i) {
            s += char('0' + (AtanStepTable[k][i] >> 4));
            s += char('0' + (AtanStepTable[k][i] & 15));
        }
        return s;
    };
    for (const auto& r : rows) EXPECT_EQ(row_digits(r.k), r.digits) << "row " << r.k;
    for (int k = 21; k < 64; ++k) {
        std::string pow10(64, '0');
        pow10[k] = '1';
        EXPECT_EQ(row_digits(k), pow10) << "row " << k;
    }
}

// Each coefficient row times its denominator gives its numerator to within
// a unit of the 58th digit.
TEST(Trig, SeriesCoefficientsAreTheirFractions) {
    struct Fraction {
        const BcdNumber* row;
        const char* numerator;
        const char* denominator;
    };
    const Fraction rows[] = {
        {&TanCoeffs[0], "1", "1"},     {&TanCoeffs[1], "1", "3"},
        {&TanCoeffs[2], "2", "15"},    {&TanCoeffs[3], "17", "315"},
        {&TanCoeffs[4], "62", "2835"}, {&TanCoeffs[5], "1382", "155925"},
        {&CotCoeffs[0], "1", "3"},     {&CotCoeffs[1], "1", "45"},
        {&CotCoeffs[2], "2", "945"},   {&CotCoeffs[3], "1", "4725"},
        {&SinCoeffs[1], "-1", "6"},    {&SinCoeffs[2], "1", "120"},
        {&SinCoeffs[3], "-1", "5040"}, {&SinCoeffs[6], "1", "6227020800"},
        {&CosCoeffs[1], "-1", "2"},    {&CosCoeffs[2], "1", "24"},
        {&CosCoeffs[4], "1", "40320"}, {&CosCoeffs[7], "-1", "87178291200"},
    };
    for (const auto& f : rows) {
        BcdNumber back, diff, unit;
        bcd_mul(*f.row, num(f.denominator), back);
        bcd_sub(back, num(f.numerator), diff);
        // one unit of the 58th digit of the numerator, times the denominator
        bcd_mul(num("1e-57"), num(f.denominator), unit);
        bcd_abs(diff, diff);
        EXPECT_LE(bcd_cmp(diff, unit), 0)
            << f.numerator << "/" << f.denominator << ": " << text(*f.row);
    }
}

// The rotation's tangent quotient, digit for digit, against a big-integer
// model of the same fields (tools/gen_trig_model.py).
TEST(Trig, RotationMatchesDigitModel) {
    auto lines = trig_test::read_digit_model('R');
    ASSERT_EQ(lines.size(), 150u);
    for (const auto& m : lines) {
        BcdNumber t;
        bcd_internal::bcd_rotate_tangent(num(m.arg.c_str()), t);
        EXPECT_EQ(trig_test::mantissa_digits(t), m.digits) << m.arg;
        EXPECT_EQ(bcd_internal::signed_exponent(t), m.exponent) << m.arg;
    }
}

TEST(Trig, AgreesWithHighPrecisionReference) {
    struct Func {
        const char* name;
        Unary f;
    };
    const Func funcs[] = {{"sin", bcd_sin}, {"cos", bcd_cos}, {"tan", bcd_tan},
                          {"csc", bcd_csc}, {"sec", bcd_sec}, {"cot", bcd_cot}};
    auto lines = trig_test::read_reference(false, {"sin", "cos", "tan", "csc", "sec", "cot"});
    ASSERT_GE(lines.size(), 80u);
    for (const auto& line : lines) {
        Unary f = nullptr;
        for (const auto& c : funcs)
            if (line.func == c.name) f = c.f;
        BcdNumber r;
        f(num(line.args[0].c_str()), r);
        auto ref = trig_test::parse_decimal(line.ref);
        int unit_exp;
        double err = trig_test::error_units(r, ref, unit_exp);
        EXPECT_LE(err, trig_test::allowed_units(line.tol, ref, unit_exp))
            << line.func << "(" << line.args[0] << ") = " << text(r) << " ref " << line.ref;
    }
}

TEST(Trig, TotalOverTheNumberRange) {
    const Unary funcs[] = {bcd_sin, bcd_cos, bcd_tan, bcd_csc, bcd_sec, bcd_cot};
    BcdNumber tiny_invalid = kZero;
    tiny_invalid.flags = BCD_INVALID;
    const BcdNumber args[] = {num("1e-9999"),   num("-1e-9999"), kMaxPos,       kMaxNeg,
                              num("9.99e9999"), num("-4.5e57"),  num("3.3e56"), num("1e-3"),
                              num("-9.999e-4"), tiny_invalid,    kHalfPi,       kTwoPi};
    for (Unary f : funcs)
        for (const auto& a : args) {
            BcdNumber r;
            f(a, r);
            EXPECT_TRUE(trig_test::is_normal_form(r))
                << text(a) << " -> " << text(r) << " flags " << flags(r);
        }
}
