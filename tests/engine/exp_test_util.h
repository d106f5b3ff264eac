// Helpers shared by the tests of the exponential, logarithm, power,
// hyperbolic and log-gamma functions: tables of worked cases, the record
// validity check of the totality tests, and the reader of the high-precision
// reference file tests/engine/data/ref_exp.txt.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/bcd.h"
#include "tests/engine/bcd_test_util.h"
#include "tests/engine/test_data.h"

namespace exp_test {

using bcd_test::flags;
using bcd_test::num;
using bcd_test::text;

using Unary = void (*)(const BcdNumber&, BcdNumber&);

// NumberTexts the function tables compare against.
const std::string kNines(58, '9');
const std::string kZeroText = bcd_test::nt('+', "", 0);
const std::string kMaxText = bcd_test::nt('+', kNines.c_str(), 9999);
const std::string kOneText = bcd_test::nt('+', "1", 0);
const std::string kMinusOneText = bcd_test::nt('-', "1", 0);

// One worked case: argument text -> expected NumberText and flag byte.
struct UnaryCase {
    const char* arg;
    const char* want;
    int want_flags;
};

inline void check_cases(Unary f, const std::vector<UnaryCase>& cases) {
    for (const UnaryCase& c : cases) {
        SCOPED_TRACE(c.arg);
        BcdNumber r;
        f(num(c.arg), r);
        EXPECT_EQ(text(r), c.want);
        EXPECT_EQ(flags(r), c.want_flags);
    }
}

// A record every engine result must be: decimal nibbles, only the four flag
// bits, exponent magnitude <= 9999 and positive at zero, a nonzero mantissa
// normalised (d0 != 0). A zero mantissa has zero exponent digits; its flag
// byte may only carry BCD_INVALID or (negative zero of a power) BCD_NEG.
inline bool valid_record(const BcdNumber& a) {
    if (a.flags & ~(BCD_NEG | BCD_EXPNEG | BCD_SATURATED | BCD_INVALID)) return false;
    const std::uint8_t* bytes = &a.exp_hi;
    for (int i = 0; i < 31; ++i)
        if ((bytes[i] >> 4) > 9 || (bytes[i] & 0x0F) > 9) return false;
    const bool exp_zero = a.exp_hi == 0 && a.exp_lo == 0;
    if (exp_zero && (a.flags & BCD_EXPNEG)) return false;
    if (a.mant[0] == 0) {
        for (std::uint8_t b : a.mant)
            if (b) return false;
        return exp_zero && !(a.flags & (BCD_EXPNEG | BCD_SATURATED));
    }
    return (a.mant[0] >> 4) != 0;
}

// The extreme and ordinary arguments of the totality tests.
inline std::vector<BcdNumber> extreme_arguments() {
    std::vector<BcdNumber> v = {kMaxPos, kMaxNeg, kOne, kMinusOne, kZero, kHalf, kMax999};
    for (const char* t :
         {"1e-9999",     "-1e-9999",    "9.999e-9999", "1e9999", "-1e9999", "5e4999", "-5e4999",
          "1e-5000",     "23025",       "-23025",      "23026",  "-23026",  "1e-58",  "-1e-58",
          "0.999999999", "1.000000001", "30",          "1e10",   "-7",      "2.5e-30"})
        v.push_back(num(t));
    return v;
}

// ---------------------------------------------------------------------------
// High-precision reference values
// ---------------------------------------------------------------------------

inline constexpr const char* kReferenceFile = "tests/engine/data/ref_exp.txt";

struct RefCase {
    std::string fn;
    std::vector<std::string> args;
    std::string ref;
};

// The cases of one function in tests/engine/data/ref_exp.txt.
inline std::vector<RefCase> read_reference(const char* fn) {
    std::vector<RefCase> out;
    const test_data::File file = test_data::read(kReferenceFile);
    EXPECT_TRUE(file.errors.empty()) << file.errors.front();
    for (const test_data::Case& c : test_data::cases_of(file, fn))
        out.push_back({c.operation, c.operands, c.result});
    return out;
}

using test_data::Decimal;
using test_data::parse_decimal;

// log10 |value|, for magnitudes beyond the double range.
inline double log10_abs(const Decimal& d) {
    if (d.digits.empty()) return -1e9;
    return d.exponent + std::log10(std::stod("0." + d.digits.substr(0, 17))) + 1;
}

// log10 |a - b| (-1e9 when equal), by exact digit subtraction.
inline double log10_difference(const Decimal& a, const Decimal& b) {
    if (a.digits.empty()) return log10_abs(b);
    if (b.digits.empty()) return log10_abs(a);
    const int hi = std::max(a.exponent, b.exponent) + 2;
    const int lo = std::min(a.exponent - int(a.digits.size()), b.exponent - int(b.digits.size())) + 1;
    if (hi - lo > 400) return std::max(log10_abs(a), log10_abs(b));  // far apart
    const int n = hi - lo + 1;
    std::vector<int> x(n, 0), y(n, 0);  // index 0 = 10^hi
    auto put = [&](const Decimal& d, std::vector<int>& f) {
        for (std::size_t i = 0; i < d.digits.size(); ++i)
            f[hi - (d.exponent - int(i))] = (d.neg ? -1 : 1) * (d.digits[i] - '0');
    };
    put(a, x);
    put(b, y);
    // Signed digit differences to one ten's-complement digit string.
    std::vector<int> diff(n);
    int carry = 0;
    for (int i = n - 1; i >= 0; --i) {
        const int v = x[i] - y[i] + carry;
        diff[i] = ((v % 10) + 10) % 10;
        carry = (v - diff[i]) / 10;
    }
    if (carry < 0) {  // negative: take the magnitude
        int c = 1;
        for (int i = n - 1; i >= 0; --i) {
            const int v = 9 - diff[i] + c;
            diff[i] = v % 10;
            c = v / 10;
        }
    }
    int first = 0;
    while (first < n && diff[first] == 0) ++first;
    if (first == n) return -1e9;
    double lead = 0;
    for (int i = first; i < std::min(n, first + 17); ++i) lead = lead * 10 + diff[i];
    const int top = std::min(n, first + 17) - 1;
    return std::log10(lead) + (hi - top);
}

// log10(10^p + 10^q).
inline double log10_sum(double p, double q) {
    const double m = std::max(p, q);
    return m + std::log10(1 + std::pow(10.0, std::min(p, q) - m));
}

}  // namespace exp_test
