// ln, e^x, log10 and 10^x: the worked values digit for digit, saturation and
// underflow, totality, and agreement with 80-digit reference values.
#include <gtest/gtest.h>

#include <cmath>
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

const std::string kMinText = nt('-', kNines.c_str(), 9999);

TEST(LnExp, NaturalLogarithmWorkedValues) {
    check_cases(
        bcd_ln,
        {
            {"2", "+6.931471805599453094172321214581765680755001343602552541210E-0001", 0x40},
            {"10", "+2.302585092994045684017991454684364207601101488628772976033E+0000", 0x00},
            {"0.5", "-6.931471805599453094172321214581765680755001343602552541206E-0001", 0xC0},
            {"1.0999", "+9.521926658093390883263801479321011699723805645369022251308E-0002", 0x40},
            {"1", kZeroText.c_str(), 0x00},
            {"0", kMinText.c_str(), 0xA0},
            {"-1", kZeroText.c_str(), 0x02},
        });
}

TEST(LnExp, LogarithmOfZeroRecordsAndSaturatedValues) {
    BcdNumber r;
    BcdNumber neg_zero{};
    neg_zero.flags = BCD_NEG;  // a zero is recognised by its mantissa alone
    bcd_ln(neg_zero, r);
    EXPECT_TRUE(same_bytes(r, kMaxNeg));
    // ln of the largest number: 10000 ln 10 less a unit, no saturation.
    bcd_ln(kMaxPos, r);
    EXPECT_EQ(text(r), "+2.302585092994045684017991454684364207601101488628772976033E+0004");
    EXPECT_EQ(flags(r), 0);
    bcd_ln(kMaxNeg, r);
    EXPECT_EQ(flags(r), BCD_INVALID);
}

TEST(LnExp, ExponentialWorkedValues) {
    check_cases(
        bcd_exp,
        {
            {"0", "+1.000000000000000000000000000000000000000000000000000000000E+0000", 0x00},
            {"1", "+2.718281828459045235360287471352662497757247093699959574967E+0000", 0x00},
            {"-1", "+3.678794411714423215955237701614608674458111310317678345078E-0001", 0x40},
            {"2.302585092994045684017991454684364207601101488628772976033",
             "+1.000000000000000000000000000000000000000000000000000000000E+0001", 0x00},
            {"23026", kMaxText.c_str(), 0x20},
            {"-23025", kZeroText.c_str(), 0x00},
            {"1e1002", kMaxText.c_str(), 0x20},
            {"-1e1002", kZeroText.c_str(), 0x00},
        });
}

TEST(LnExp, ExponentialAtTheEndsOfTheRange) {
    BcdNumber r;
    bcd_exp(kOne, r);
    EXPECT_TRUE(same_bytes(r, kE));
    // 9999 ln 10 + 1 still fits (n = 9999); its negative underflows to +0.
    bcd_exp(num("23024"), r);
    EXPECT_EQ(bcd_exponent(r), 9999);
    bcd_exp(num("-23024"), r);
    EXPECT_TRUE(same_bytes(r, kZero));
    // n = 9998 for the negative argument: the reciprocal 1e-9999 range.
    bcd_exp(num("-23021"), r);
    EXPECT_EQ(bcd_exponent(r), -9998);
    // A tiny argument gives exactly 1.
    bcd_exp(num("1e-9999"), r);
    EXPECT_TRUE(same_bytes(r, kOne));
}

TEST(LnExp, CommonLogarithmAndPowerOfTen) {
    check_cases(
        bcd_log10,
        {
            {"1000", "+3.000000000000000000000000000000000000000000000000000000000E+0000", 0x00},
            {"0", kMinText.c_str(), 0xA0},
            {"-5", kZeroText.c_str(), 0x02},
        });
    check_cases(
        bcd_pow10,
        {
            {"2", "+1.000000000000000000000000000000000000000000000000000000000E+0002", 0x00},
            {"-2", "+1.000000000000000000000000000000000000000000000000000000000E-0002", 0x40},
            {"0.5", "+3.162277660168379331998893544432718533719555139325216826858E+0000", 0x00},
            {"23026", kMaxText.c_str(), 0x20},
            {"12000", kMaxText.c_str(), 0x20},
            {"-12000", kZeroText.c_str(), 0x00},
        });
}

TEST(LnExp, PowerOfTenOfTheSaturatedValues) {
    BcdNumber r;
    bcd_pow10(kMaxPos, r);
    EXPECT_TRUE(same_bytes(r, kMaxPos));
    // 10 to the largest negative number is +0, not the largest positive one.
    bcd_pow10(kMaxNeg, r);
    EXPECT_TRUE(same_bytes(r, kZero));
}

TEST(LnExp, EveryResultIsAValidRecord) {
    for (const BcdNumber& a : extreme_arguments()) {
        SCOPED_TRACE(text(a));
        for (Unary f : {bcd_ln, bcd_exp, bcd_log10, bcd_pow10}) {
            BcdNumber r;
            f(a, r);
            EXPECT_TRUE(valid_record(r)) << text(r);
        }
    }
}

TEST(LnExp, ResultMayBeTheOperand) {
    for (Unary f : {bcd_ln, bcd_exp, bcd_log10, bcd_pow10}) {
        for (const char* t : {"2", "0.5", "-3", "1e-40"}) {
            SCOPED_TRACE(t);
            BcdNumber separate, x = num(t);
            f(x, separate);
            f(x, x);
            EXPECT_TRUE(same_bytes(x, separate));
        }
    }
}

// Accuracy against 80-digit values. The error allowed is kUnits units of
// 10^-57 times a scale per band:
//   ln, digit method: max(|ln x|, ln 10) -- L and the accumulator are each
//     within a unit of their last digit and may cancel;
//   ln, series for mantissas 1.0...: the same plus the series' own
//     truncation 2u^35/35 (u = (m - 1)/(m + 1), about 1e-47 at m = 1.1);
//   log10: max(|log10 x|, 1);
//   e^x: |e^x| max(1, |x|) -- the reduction x / ln 10 keeps 58 digits of x;
//   10^x: |10^x| max(1, |x| ln 10).
constexpr double kUnits = 8;

double allowed_log10(const RefCase& c, const Decimal& ref) {
    const Decimal x = parse_decimal(c.args[0]);
    const double lr = log10_abs(ref);
    const double lx = log10_abs(x);
    const double base = std::log10(kUnits) - 57;
    if (c.fn == "ln") {
        double a = base + std::max(lr, std::log10(2.31));
        if (x.digits[0] == '1' && x.digits[1] == '0') {
            const double m = std::stod(x.digits.substr(0, 17)) / 1e16;
            const double u = (m - 1) / (m + 1);
            a = log10_sum(a, std::log10(1.1 * 2 / 35 / (1 - u * u)) + 35 * std::log10(u));
        }
        return a;
    }
    if (c.fn == "log10") return base + std::max(lr, 0.0);
    if (c.fn == "exp") return base + lr + std::max(0.0, lx);
    return base + lr + std::max(0.0, lx + std::log10(2.31));  // pow10
}

TEST(LnExp, AgreesWithHighPrecisionReference) {
    int checked = 0;
    for (const char* fn : {"ln", "exp", "log10", "pow10"}) {
        const Unary f = fn == std::string("ln")      ? bcd_ln
                        : fn == std::string("exp")   ? bcd_exp
                        : fn == std::string("log10") ? bcd_log10
                                                     : bcd_pow10;
        for (const RefCase& c : read_reference(fn)) {
            SCOPED_TRACE(c.fn + " " + c.args[0]);
            BcdNumber r;
            f(num(c.args[0].c_str()), r);
            const Decimal ref = parse_decimal(c.ref);
            EXPECT_LE(log10_difference(parse_decimal(text(r)), ref), allowed_log10(c, ref))
                << text(r) << " vs " << c.ref;
            ++checked;
        }
    }
    EXPECT_GT(checked, 80);
}

}  // namespace
