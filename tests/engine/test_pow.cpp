// a^b and the polynomial evaluation: zero operands, negative bases with
// integral exponents, negative zero, Horner order, accuracy.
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


// One row of the table: base and exponent as typed text, want as the full NumberText the result
// must print as, and want_flags as the exact flag byte read back through flags(r); in the table,
// negative bases with non-integral exponents expect the zero text with 0x02, and 0^-2 and -8^1e10
// expect the maximum with 0x20.
struct PowCase {
    const char* base;
    const char* exponent;
    const char* want;
    int want_flags;
};

// The expectations pin every digit, including the last: 2^10 is expected as 1.024...004E+0003 and
// (-2)^3 as -8.0...007, not as exact integers, so any change to the last digit of the algorithm
// shows up here.
TEST(Pow, WorkedValues) {
    const PowCase cases[] = {
        {"2", "10", "+1.024000000000000000000000000000000000000000000000000000004E+0003", 0x00},
        {"2", "0.5", "+1.414213562373095048801688724209698078569671875376948073177E+0000", 0x00},
        {"-2", "3", "-8.000000000000000000000000000000000000000000000000000000007E+0000", 0x80},
        {"-2", "2", "+4.000000000000000000000000000000000000000000000000000000002E+0000", 0x00},
        {"-2", "0.5", kZeroText.c_str(), 0x02},
        {"-2", "2.5", kZeroText.c_str(), 0x02},
        {"0", "0", kOneText.c_str(), 0x00},
        {"0", "2", kZeroText.c_str(), 0x00},
        {"0", "-2", kMaxText.c_str(), 0x20},
        {"5", "0", kOneText.c_str(), 0x00},
        {"-5", "0", kOneText.c_str(), 0x00},
        {"-1", "12345678901", kMinusOneText.c_str(), 0x80},
        {"-1", "1e40", kOneText.c_str(), 0x00},
        {"10", "-3", "+1.000000000000000000000000000000000000000000000000000000000E-0003", 0x40},
        {"-8", "1e10", kMaxText.c_str(), 0x20},
        // Exponent field 38: the digits after the units digit are examined.
        {"-1", "100000000000000000000000000000000000000.0000000000000000001", kZeroText.c_str(),
         0x02},
        // Exponent field 39 and above: taken as integral, parity from d_e.
        {"-1", "1000000000000000000000000000000000000000.000000000000000001", kOneText.c_str(),
         0x00},
        {"-1", "1000000000000000000000000000000000000000000000000000000001", kMinusOneText.c_str(),
         0x80},
        {"-1", "10000000000000000000000000000000000000000000000000000000001", kOneText.c_str(),
         0x00},
    };
    // Every row fails at the same source line, so the trace labels a failure with its operands,
    // e.g. "-2 ^ 0.5".
    for (const PowCase& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " ^ " + c.exponent);
        BcdNumber r;
        // A fresh r each pass, so no row can pass on a value left by the previous one.
        bcd_pow(num(c.base), num(c.exponent), r);
        EXPECT_EQ(text(r), c.want);
        EXPECT_EQ(flags(r), c.want_flags);
    }
}

// -10^-99999 lies far below the smallest exponent: an odd exponent must give a record that is all
// zero except for BCD_NEG in the flags, while an even one gives plain kZero byte for byte.
TEST(Pow, OddPowerOfANegativeBaseUnderflowsToNegativeZero) {
    BcdNumber r;
    bcd_pow(num("-10"), num("-99999"), r);
    // Value-initialised so every byte, padding included, is zero before the byte comparison.
    BcdNumber negative_zero{};
    negative_zero.flags = BCD_NEG;
    EXPECT_TRUE(same_bytes(r, negative_zero));
    bcd_pow(num("-10"), num("-99998"), r);
    EXPECT_TRUE(same_bytes(r, kZero));
}

// (-3)^5 = -243 is computed once into a separate record, then again with the result aliasing the
// base and then the exponent; both aliased calls must produce the same bytes, so the function must
// not overwrite an operand before it has finished reading it.
TEST(Pow, ResultMayBeEitherOperand) {
    BcdNumber a = num("-3"), b = num("5"), separate;
    bcd_pow(a, b, separate);
    EXPECT_EQ(flags(separate), BCD_NEG);
    BcdNumber x = a;
    bcd_pow(x, b, x);
    EXPECT_TRUE(same_bytes(x, separate));
    BcdNumber y = b;
    bcd_pow(a, y, y);
    EXPECT_TRUE(same_bytes(y, separate));
}

// table[k] is the coefficient of x^k: {1, 2, 3} at 10 gives 1 + 20 + 300 = 321, {5, 2} at 3 gives
// 5 + 6 = 11, and {1, -1, 0.5, 2} at -2 gives 1 + 2 + 2 - 16 = -11.
TEST(Pow, PolynomialByHorner) {
    struct PolyCase {
        std::vector<const char*> coefficients;
        const char* x;
        const char* want;
    };
    const PolyCase cases[] = {
        {{"1", "2", "3"},
         "10",
         "+3.210000000000000000000000000000000000000000000000000000000E+0002"},
        {{"5", "2"}, "3", "+1.100000000000000000000000000000000000000000000000000000000E+0001"},
        {{"1", "-1", "0.5", "2"},
         "-2",
         "-1.100000000000000000000000000000000000000000000000000000000E+0001"},
        {{"0", "0", "1"},
         "0.001",
         "+1.000000000000000000000000000000000000000000000000000000000E-0006"},
    };
    for (const PolyCase& c : cases) {
        SCOPED_TRACE(c.x);
        std::vector<BcdNumber> table;
        for (const char* t : c.coefficients) table.push_back(num(t));
        BcdNumber r;
        // The last argument is the degree, the index of the last coefficient, not the table
        // length.
        bcd_poly(table.data(), num(c.x), r, int(table.size()) - 1);
        EXPECT_EQ(text(r), c.want);
    }
}

// Every ordered pair of extreme arguments, so both operand orders are exercised; the failure
// message shows the whole operation.
TEST(Pow, EveryResultIsAValidRecord) {
    const std::vector<BcdNumber> args = extreme_arguments();
    for (const BcdNumber& a : args)
        for (const BcdNumber& b : args) {
            BcdNumber r;
            bcd_pow(a, b, r);
            EXPECT_TRUE(valid_record(r)) << text(a) << " ^ " << text(b) << " = " << text(r);
        }
}

// Accuracy against 80-digit values: kUnits units of 10^-57 times
// |a^b| max(1, |b ln a|, |b| ln 10) -- the product b ln a keeps 58 digits and
// ln a is good to a unit of 10^-57 times ln 10.
constexpr double kUnits = 8;

TEST(Pow, AgreesWithHighPrecisionReference) {
    int checked = 0;
    for (const RefCase& c : read_reference("pow")) {
        SCOPED_TRACE(c.args[0] + " ^ " + c.args[1]);
        BcdNumber r;
        bcd_pow(num(c.args[0].c_str()), num(c.args[1].c_str()), r);
        const Decimal ref = parse_decimal(c.ref);
        // ln|a| is worked in double as log10|a| times ln 10, which is ample for a tolerance.
        const double ln_a = log10_abs(parse_decimal(c.args[0])) * std::log(10.0);
        const double b = std::stod(c.args[1]);
        // 2.31 sits just above ln 10 for the |b| ln 10 term of the bound in the comment above.
        const double cond = std::max({1.0, std::fabs(b * ln_a), 2.31 * std::fabs(b)});
        // This is the log10 of kUnits * 10^-57 * |ref| * cond; for 2^10, cond = max(1, 6.93, 23.1)
        // = 23.1, so the allowed bound is 0.903 - 57 + 3.010 + 1.364 = about -51.7.
        const double allowed = std::log10(kUnits) - 57 + log10_abs(ref) + std::log10(cond);
        EXPECT_LE(log10_difference(parse_decimal(text(r)), ref), allowed)
            << text(r) << " vs " << c.ref;
        ++checked;
    }
    // This guards against an empty or unreadable reference file, which would otherwise pass with
    // no checks.
    EXPECT_GE(checked, 15);
}

}  // namespace
