// The twelve hyperbolic and inverse hyperbolic functions: worked values,
// poles, domains, symmetry, the limits for large and tiny arguments,
// totality and accuracy against 80-digit values.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/bcd.h"
#include "tests/engine/bcd_test_util.h"
#include "tests/engine/exp_test_util.h"

namespace {

using bcd_test::nt;
using bcd_test::num;
using bcd_test::same_bytes;
using bcd_test::text;
using namespace exp_test;

const char* const kAtanhHalf = "+5.493061443340548456976226184612628523237452789113747258675E-0001";
const char* const kAcosh2 = "+1.316957896924816708625046347307968444026981971467516479768E+0000";

TEST(Hyperbolic, DirectFunctionsWorkedValues) {
    check_cases(
        bcd_sinh,
        {
            {"0", kZeroText.c_str(), 0x00},
            {"1", "+1.175201193643801456882381850595600815155717981334095870230E+0000", 0x00},
            // the series: every digit of 1e-10 + 1e-30/6 + 1e-50/120
            {"1e-10", "+1.000000000000000000001666666666666666666667500000000000000E-0010", 0x40},
            // beyond the range: saturated, with the sign
            {"25000", kMaxText.c_str(), 0x20},
            {"-25000", nt('-', "9999999999999999999999999999999999999999999999999999999999", 9999).c_str(), 0xA0},
        });
    check_cases(
        bcd_cosh,
        {
            {"0", kOneText.c_str(), 0x00},
            {"1", "+1.543080634815243778477905620757061682601529112365863704737E+0000", 0x00},
            {"-25000", kMaxText.c_str(), 0x20},
        });
    check_cases(
        bcd_tanh,
        {
            {"0", kZeroText.c_str(), 0x00},
            {"1", "+7.615941559557648881194582826047935904127685972579365515969E-0001", 0x40},
        });
    check_cases(bcd_sech, {{"0", kOneText.c_str(), 0x00}, {"25000", kZeroText.c_str(), 0x00}});
    check_cases(bcd_csch, {{"0", kMaxText.c_str(), 0x20}, {"-25000", kZeroText.c_str(), 0x00}});
    check_cases(bcd_coth, {{"0", kMaxText.c_str(), 0x20}});
}

TEST(Hyperbolic, InverseFunctionsWorkedValues) {
    check_cases(bcd_acosh, {
                               {"1", kZeroText.c_str(), 0x00},
                               {"0.5", kZeroText.c_str(), 0x02},
                               {"2", kAcosh2, 0x00},
                           });
    check_cases(
        bcd_atanh,
        {
            {"0.5", kAtanhHalf, 0x40},
            {"-0.5", "-5.493061443340548456976226184612628523237452789113747258670E-0001", 0xC0},
            {"1", kZeroText.c_str(), 0x02},
            {"-1", kZeroText.c_str(), 0x02},
            {"2", kZeroText.c_str(), 0x02},
        });
    check_cases(bcd_acoth, {
                               {"2", kAtanhHalf, 0x40},
                               {"1", kZeroText.c_str(), 0x02},
                               {"0.5", kZeroText.c_str(), 0x02},
                               {"-1", kZeroText.c_str(), 0x02},
                           });
    check_cases(bcd_asech, {
                               {"1", kZeroText.c_str(), 0x00},
                               {"0.5", kAcosh2, 0x00},
                               {"0", kZeroText.c_str(), 0x02},
                               {"-0.5", kZeroText.c_str(), 0x02},
                               {"2", kZeroText.c_str(), 0x02},
                           });
    check_cases(
        bcd_acsch,
        {
            {"0", kMaxText.c_str(), 0x20},
            {"1", "+8.813735870195430252326093249797923090281603282616354107530E-0001", 0x40},
        });
    check_cases(
        bcd_asinh,
        {
            {"0", kZeroText.c_str(), 0x00},
            {"1e-30", "+9.999999999999999999999999999995000000000000000000000000000E-0031", 0x40},
        });
}

TEST(Hyperbolic, SinhAndTanhAreOddToTheLastDigit) {
    for (const char* t : {"1", "0.3", "1e-10", "7.25", "123.456", "25000"}) {
        for (Unary f : {bcd_sinh, bcd_tanh}) {
            BcdNumber plus, minus, minus_arg;
            bcd_chs(num(t), minus_arg);
            f(num(t), plus);
            f(minus_arg, minus);
            bcd_chs(minus, minus);
            EXPECT_TRUE(same_bytes(plus, minus)) << t << ": " << text(plus) << " " << text(minus);
        }
    }
}

// From |x| = 9999 ln 10 (about 23023.56) on, e^x + e^-x reaches 10^9999 and
// the quotient of the formula would be 0 (tanh) or invalid (coth): the true
// limits +-1 are returned instead, continuing the exact +-1 found from
// about |x| = 67 on.
TEST(Hyperbolic, TanhAndCothReachTheirLimitsForLargeArguments) {
    const struct {
        Unary f;
        const char* arg;
        const std::string& want;
    } cases[] = {
        {bcd_tanh, "100", kOneText},    {bcd_tanh, "23023", kOneText},
        {bcd_tanh, "23024", kOneText},  {bcd_tanh, "-23024", kMinusOneText},
        {bcd_tanh, "1e9999", kOneText}, {bcd_tanh, "-30000", kMinusOneText},
        {bcd_coth, "23024", kOneText},  {bcd_coth, "-23100", kMinusOneText},
        {bcd_coth, "1e5000", kOneText}, {bcd_coth, "-1e9999", kMinusOneText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg);
        BcdNumber r;
        c.f(num(c.arg), r);
        EXPECT_EQ(text(r), c.want);
        EXPECT_EQ(flags(r) & (BCD_INVALID | BCD_SATURATED), 0);
    }
    BcdNumber r;
    bcd_tanh(kMaxNeg, r);
    EXPECT_TRUE(same_bytes(r, kMinusOne));
}

// Below about 1e-58 sinh and tanh come out 0; csch and coth are then 1/x,
// their value to every digit, instead of a division by zero.
TEST(Hyperbolic, CschAndCothOfTinyArguments) {
    check_cases(bcd_csch, {{"1e-60", nt('+', "1", 60).c_str(), 0x00},
                           {"-4e-70", nt('-', "25", 69).c_str(), 0x80}});
    check_cases(bcd_coth, {{"-1e-60", nt('-', "1", 60).c_str(), 0x80}});
    check_cases(bcd_sinh, {{"1e-60", nt('+', "1", -60).c_str(), 0x40}});
}

// Values where the formulas as written fail: the square of the argument
// overflows, or x + sqrt(x^2 + 1) cancels to nothing for a negative x. The
// results must agree with the true values (mpmath, 80 digits) within kUnits
// units of the 58th digit.
TEST(Hyperbolic, InversesWhereTheFormulaWouldOverflowOrCancel) {
    const struct {
        Unary f;
        const char* arg;
        const char* ref;
    } cases[] = {
        {bcd_asinh, "-1e30",
         "-6.977069997038131582995697576198910279610854479322344453512051729E+1"},
        {bcd_asinh, "5e5000",
         "1.151522805006322246577397526487650540221310854463249365314267283E+4"},
        {bcd_asinh, "-5e5000",
         "-1.151522805006322246577397526487650540221310854463249365314267283E+4"},
        {bcd_acosh, "5e5000",
         "1.151522805006322246577397526487650540221310854463249365314267283E+4"},
        {bcd_acsch, "1e-5001",
         "1.151592119724378241108339249699796357878118404476685390839679351E+4"},
        {bcd_acsch, "-1e-40",
         "-9.279655090032177267013689030883274487211955967951117429545379605E+1"},
        {bcd_asech, "1e-5001",
         "1.151592119724378241108339249699796357878118404476685390839679351E+4"},
    };
    constexpr double kUnits = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg);
        BcdNumber r;
        c.f(num(c.arg), r);
        const Decimal ref = parse_decimal(c.ref);
        EXPECT_LE(log10_difference(parse_decimal(text(r)), ref),
                  std::log10(kUnits) - 57 + log10_abs(ref))
            << text(r);
    }
    // asinh is odd there: -asinh(1e30) to the last digit.
    BcdNumber plus, minus;
    bcd_asinh(num("1e30"), plus);
    bcd_asinh(num("-1e30"), minus);
    bcd_chs(minus, minus);
    EXPECT_TRUE(same_bytes(plus, minus));
}

const std::map<std::string, Unary> kFunctions = {
    {"sinh", bcd_sinh},   {"cosh", bcd_cosh},   {"tanh", bcd_tanh},   {"csch", bcd_csch},
    {"sech", bcd_sech},   {"coth", bcd_coth},   {"asinh", bcd_asinh}, {"acosh", bcd_acosh},
    {"atanh", bcd_atanh}, {"acsch", bcd_acsch}, {"asech", bcd_asech}, {"acoth", bcd_acoth},
};

TEST(Hyperbolic, EveryResultIsAValidRecord) {
    for (const BcdNumber& a : extreme_arguments())
        for (const auto& [name, f] : kFunctions) {
            BcdNumber r;
            f(a, r);
            EXPECT_TRUE(valid_record(r)) << name << " " << text(a) << " -> " << text(r);
        }
}

TEST(Hyperbolic, ResultMayBeTheOperand) {
    for (const auto& [name, f] : kFunctions) {
        for (const char* t : {"0.5", "2", "-3"}) {
            BcdNumber separate, x = num(t);
            f(x, separate);
            f(x, x);
            EXPECT_TRUE(same_bytes(x, separate)) << name << " " << t;
        }
    }
}

// Accuracy against 80-digit values: kUnits units of 10^-57 times a scale
// that follows what each formula keeps (m = max(1, |x|), the relative error
// of e^+-x):
//   sinh, cosh: cosh x * m (e^x - e^-x cancels for small x);
//   tanh: m;  sech: |r| m;  csch, coth: |r| m / tanh |x|;
//   asinh: max(|r|, 1), times 4x^2 for x < 0 (x + sqrt(x^2 + 1) cancels);
//   acsch, atanh: max(|r|, 1);  acoth: max(|r|, 1) / min(1, |x| - 1);
//   acosh: max(|r|, 1) / min(1, sqrt(x^2 - 1)); asech likewise with 1/x.
constexpr double kUnits = 8;

double log10_scale(const std::string& fn, double x, double lr) {
    const double m = std::log10(std::max(1.0, std::fabs(x)));
    const double lmax1 = std::max(lr, 0.0);
    if (fn == "sinh" || fn == "cosh") return std::log10(std::cosh(x)) + m;
    if (fn == "tanh") return m;
    if (fn == "sech") return lr + m;
    if (fn == "csch" || fn == "coth") return lr + m - std::log10(std::tanh(std::fabs(x)));
    if (fn == "asinh") return lmax1 + (x < 0 ? std::max(0.0, std::log10(4 * x * x)) : 0.0);
    if (fn == "acsch" || fn == "atanh") return lmax1;
    if (fn == "acoth") return lmax1 - std::log10(std::min(1.0, std::fabs(x) - 1));
    const double u = fn == "acosh" ? x : 1 / x;  // acosh, asech
    return lmax1 - std::log10(std::min(1.0, std::sqrt(u * u - 1)));
}

TEST(Hyperbolic, AgreesWithHighPrecisionReference) {
    int checked = 0;
    for (const auto& [name, f] : kFunctions) {
        for (const RefCase& c : read_reference(name.c_str())) {
            SCOPED_TRACE(name + " " + c.args[0]);
            BcdNumber r;
            f(num(c.args[0].c_str()), r);
            const Decimal ref = parse_decimal(c.ref);
            const double allowed =
                std::log10(kUnits) - 57 + log10_scale(name, std::stod(c.args[0]), log10_abs(ref));
            EXPECT_LE(log10_difference(parse_decimal(text(r)), ref), allowed)
                << text(r) << " vs " << c.ref;
            ++checked;
        }
    }
    EXPECT_GE(checked, 90);
}

}  // namespace
