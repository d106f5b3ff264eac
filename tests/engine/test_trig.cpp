// The circular functions: worked values digit for digit and flag for flag,
// accuracy against the high-precision reference, the committed tables, and
// totality over the extremes of the number range.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/bcd_test_util.h"
#include "engine/packed_decimal.h"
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
    expect_table(bcd_sin, "sin", {{"0", trig_test::plus_zero(), kPos}});
    expect_table(bcd_tan, "tan", {{"0", trig_test::plus_zero(), kPos}});
    expect_table(bcd_cos, "cos", {{"0", nt('+', "1", 0), kPos}});
    // A zero argument gives kMaxPos as stored.
    expect_table(bcd_csc, "csc", {{"0", max_pos(), BCD_SATURATED}});
    expect_table(bcd_cot, "cot", {{"0", max_pos(), BCD_SATURATED}});
    // 10^60 is reduced modulo pi/2 exactly: its true values (worked to 60
    // digits, these are the correctly rounded 58 or within a unit).
    expect_table(bcd_sin, "sin",
                 {{"1e60", "+8.303897652193426646640617854213287566411758514630714107868E-0001",
                   kNegExp}});
    expect_table(bcd_cos, "cos",
                 {{"1e60", "-5.571829482485667089729164205913989926891328960671940028333E-0001",
                   kNegNegExp}});
    expect_table(bcd_csc, "csc",
                 {{"1e60", "+1.204253763575537049840223685701399156676847920255558526605E+0000",
                   kPos}});
    // kPi is pi rounded up at the 58th digit: sin kPi = pi - kPi = -5.54E-59,
    // and cos kPi is -1 to every digit.
    expect_record(bcd_sin, kPi, nt('-', "5540769218359371379100137196517465788293201785191348671767", -59),
                  kNegNegExp);
    expect_record(bcd_cos, kPi, nt('-', "1", 0), kNeg);
    // kHalfPi lies 4.72E-59 below pi/2: its tangent is 1 / 4.72E-59.
    expect_record(bcd_tan, kHalfPi, nt('+', "2117315569320437265977659734087203546853931547489934025371", 57),
                  kPos);
    // One unit of the 58th digit above: the pole is passed.
    expect_table(
        bcd_tan, "tan",
        {{"1.570796326794896619231321691639751442098584699687552910488",
          nt('-', "1895002296090987264491323080286208374189575693240354826178", 57), kNeg}});
}

TEST(Trig, SmallArgumentsKeepTheirSign) {
    expect_table(
        bcd_tan, "tan",
        {{"-1e-5", nt('-', "1000000000033333333334666666666720634920637107583774339073", -5),
          kNegNegExp},
         {"1e-5", nt('+', "1000000000033333333334666666666720634920637107583774339073", -5),
          kNegExp},
         {"1e-40", nt('+', "1", -40), kNegExp},
         {"-1.234567890123456789e-50", nt('-', "1234567890123456789", -50), kNegNegExp},
         {"-1e-57", nt('-', "1", -57), kNegNegExp},
         {"-1.5e-57", nt('-', "15", -57), kNegNegExp}});
    expect_table(bcd_sin, "sin",
                 {{"1e-120", nt('+', "1", -120), kNegExp},
                  {"-1e-120", nt('-', "1", -120), kNegNegExp}});
}

// Sixteen packed digits per word: a op b with carry or borrow in -> result
// and carry or borrow out.
TEST(Trig, PackedWordArithmetic) {
    using bcd_internal::Word;
    struct Case {
        Word a, b;
        unsigned in;
        Word sum;
        unsigned carry;
        Word difference;
        unsigned borrow;
    };
    const Case cases[] = {
        {0x9999999999999999, 0x1, 0, 0x0, 1, 0x9999999999999998, 0},
        {0x0000000000000009, 0x1, 0, 0x10, 0, 0x8, 0},
        {0x5000000000000000, 0x5000000000000000, 0, 0x0, 1, 0x0, 0},
        {0x1234567890123456, 0x8765432109876543, 0, 0x9999999999999999, 0, 0x2469135780246913, 1},
        {0x0000000000000099, 0x0, 1, 0x100, 0, 0x98, 0},
        {0x0, 0x1, 0, 0x1, 0, 0x9999999999999999, 1},
        {0x1000000000000000, 0x1, 0, 0x1000000000000001, 0, 0x0999999999999999, 0},
        {0x4242424242424242, 0x4242424242424242, 1, 0x8484848484848485, 0, 0x9999999999999999, 1},
        {0x9999999999999999, 0x9999999999999999, 1, 0x9999999999999999, 1, 0x9999999999999999, 1},
    };
    for (const auto& c : cases) {
        unsigned carry = c.in, borrow = c.in;
        EXPECT_EQ(bcd_internal::word_add(c.a, c.b, carry), c.sum)
            << std::hex << c.a << " + " << c.b;
        EXPECT_EQ(carry, c.carry) << std::hex << c.a << " + " << c.b;
        EXPECT_EQ(bcd_internal::word_sub(c.a, c.b, borrow), c.difference)
            << std::hex << c.a << " - " << c.b;
        EXPECT_EQ(borrow, c.borrow) << std::hex << c.a << " - " << c.b;
    }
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
    // The trial steps' binary rows are the packed rows read as integers.
    for (int k = 0; k < 21; ++k) {
        const auto expected = bcd_test::decimal_to_words(row_digits(k));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(AtanStepCounts[k][i], expected[i]) << "row " << k;
    }
}

namespace {

// p/q rounded half up to 58 significant digits as a NumberText, by long
// division of the integers.
std::string rounded_fraction(std::int64_t p, std::int64_t q) {
    char sign = p < 0 ? '-' : '+';
    if (p < 0) p = -p;
    int exponent = 0;
    while (p < q) p *= 10, --exponent;  // the first digit is nonzero
    while (p >= 10 * q) q *= 10, ++exponent;
    std::string digits;
    for (int i = 0; i < kBcdDigits + 1; ++i, p = p % q * 10) digits += char('0' + p / q);
    bool up = digits.back() >= '5';
    digits.pop_back();
    for (int i = kBcdDigits - 1; up && i >= 0; --i) {
        up = digits[i] == '9';
        digits[i] = up ? '0' : char(digits[i] + 1);
    }
    if (up) digits = "1" + digits.substr(0, kBcdDigits - 1), ++exponent;
    return nt(sign, digits.c_str(), exponent);
}

}  // namespace

// Every coefficient row is its exact fraction rounded half up.
TEST(Trig, SeriesCoefficientsAreTheirFractions) {
    struct Fraction {
        const BcdNumber* row;
        std::int64_t p, q;
    };
    const Fraction rows[] = {
        {&TanCoeffs[0], 1, 1},           {&TanCoeffs[1], 1, 3},
        {&TanCoeffs[2], 2, 15},          {&TanCoeffs[3], 17, 315},
        {&TanCoeffs[4], 62, 2835},       {&TanCoeffs[5], 1382, 155925},
        {&TanCoeffs[6], 21844, 6081075}, {&TanCoeffs[7], 929569, 638512875},
        {&CotCoeffs[0], 1, 3},           {&CotCoeffs[1], 1, 45},
        {&CotCoeffs[2], 2, 945},         {&CotCoeffs[3], 1, 4725},
        {&CotCoeffs[4], 2, 93555},       {&CotCoeffs[5], 1382, 638512875},
        {&CotCoeffs[6], 4, 18243225},
    };
    for (const auto& f : rows)
        EXPECT_EQ(text(*f.row), rounded_fraction(f.p, f.q)) << f.p << "/" << f.q;
    std::int64_t factorial = 1;
    for (int n = 0; n <= 14; ++n) {
        if (n > 0) factorial *= n;
        int sign = (n / 2) % 2 ? -1 : 1;
        if (n % 2)
            EXPECT_EQ(text(SinCoeffs[n / 2]), rounded_fraction(sign, factorial)) << n << "!";
        else
            EXPECT_EQ(text(CosCoeffs[n / 2]), rounded_fraction(sign, factorial)) << n << "!";
    }
}

// The rotation's tangent quotient, digit for digit, against a big-integer
// model of the same fields (tools/gen_trig_model.py).
TEST(Trig, RotationMatchesDigitModel) {
    auto lines = trig_test::read_digit_model("rotate");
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
        trig_test::expect_within_reference(line, r);
    }
}

TEST(Trig, TotalOverTheNumberRange) {
    const Unary funcs[] = {bcd_sin, bcd_cos, bcd_tan, bcd_csc, bcd_sec, bcd_cot};
    BcdNumber invalid_zero = kZero;
    invalid_zero.flags = BCD_INVALID;
    const BcdNumber args[] = {num("1e-9999"),   num("-1e-9999"), kMaxPos,       kMaxNeg,
                              num("9.99e9999"), num("-4.5e57"),  num("3.3e56"), num("1e-3"),
                              num("-9.999e-4"), invalid_zero,    kHalfPi,       kTwoPi};
    for (Unary f : funcs)
        for (const auto& a : args) {
            BcdNumber r;
            f(a, r);
            EXPECT_TRUE(trig_test::is_normal_form(r))
                << text(a) << " -> " << text(r) << " flags " << flags(r);
        }
}

// The short windows of 2/pi give the reduction of the 180-digit window to
// the last digit: random arguments in every band of the short windows and
// beyond, and arguments next to multiples of pi/2 (N pi/2 to 58 digits and
// its neighbours, whose fraction has up to 57 leading zeros), among them
// the closest multiples of the first bands.
TEST(Trig, ShortReductionAgreesWithTheLongWindow) {
    auto expect_same = [](const BcdNumber& x) {
        const bcd_internal::QuarterTurns s = bcd_internal::bcd_quarter_turns(x);
        const bcd_internal::QuarterTurns l = bcd_internal::bcd_quarter_turns_long(x);
        EXPECT_EQ(s.quadrant, l.quadrant) << text(x);
        EXPECT_EQ(s.negative, l.negative) << text(x);
        EXPECT_EQ(text(s.a), text(l.a)) << text(x);
        EXPECT_EQ(text(s.b), text(l.b)) << text(x);
    };
    std::uint64_t state = 20261217;
    auto next_digit = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return char('0' + (state >> 33) % 10);
    };
    for (int e = 0; e <= 130; ++e)
        for (int k = 0; k < 12; ++k) {
            std::string t(1, char('1' + (next_digit() - '0') % 9));
            t += '.';
            for (int i = 0; i < 57; ++i) t += next_digit();
            t += "e" + std::to_string(e);
            expect_same(num(t.c_str()));
        }
    const char* multiples[] = {"1", "2", "3", "4", "455", "5867", "272077", "2059276",
                               "43170002", "4396725264", "457337309791041",
                               "1306597327477479465", "415456880808373647969",
                               "1711254617672354157219811777", "98765432109876543210987654321"};
    const BcdNumber unit = num("1e-57");
    for (const char* n : multiples) {
        BcdNumber x, step;
        bcd_mul(num(n), kHalfPi, x);
        bcd_mul(unit, x, step);  // about one unit of x's last digit
        for (int k = -2; k <= 2; ++k) {
            BcdNumber y, d;
            bcd_mul(num(std::to_string(k).c_str()), step, d);
            bcd_add(x, d, y);
            expect_same(y);
        }
    }
}
