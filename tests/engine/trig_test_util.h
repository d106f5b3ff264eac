// Helpers of the circular-function tests: worked-value tables, the
// high-precision reference file and the normal-form check.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/bcd.h"
#include "engine/bcd_test_util.h"
#include "engine/record.h"
#include "tests/engine/test_data.h"

namespace trig_test {

using Unary = void (*)(const BcdNumber&, BcdNumber&);
using Binary = void (*)(const BcdNumber&, const BcdNumber&, BcdNumber&);

// One worked value: argument text -> expected NumberText and flag byte.
struct Worked {
    const char* arg;
    std::string expected;
    int flags;
};

inline std::string plus_zero() { return bcd_test::nt('+', "0", 0); }

// True when a is a record every engine result must be: BCD digits, only the
// defined flag bits, a nonzero leading digit or an all-zero mantissa and
// exponent, and no negative zero exponent.
inline bool is_normal_form(const BcdNumber& a) {
    if (a.flags & 0x1D) return false;
    const std::uint8_t* b = &a.exp_hi;
    for (int i = 0; i < 31; ++i)
        if ((b[i] >> 4) > 9 || (b[i] & 15) > 9) return false;
    int e = bcd_internal::exponent_magnitude(a);
    if (e == 0 && (a.flags & BCD_EXPNEG)) return false;
    if (a.mant[0] != 0) return bcd_internal::digit(a, 0) != 0;
    for (int i = 0; i < 29; ++i)
        if (a.mant[i]) return false;
    return e == 0 && !(a.flags & (BCD_NEG | BCD_EXPNEG));
}

// ---------------------------------------------------------------------------
// Reference file tests/engine/data/ref_trig.txt: "function argument
// [argument2] -> reference tolerance" per line.
// ---------------------------------------------------------------------------

struct RefLine {
    std::string func, tol;
    std::vector<std::string> args;
    std::string ref;
};

inline std::vector<RefLine> read_reference(bool binary_funcs,
                                           const std::vector<std::string>& funcs) {
    std::vector<RefLine> out;
    const test_data::File file = test_data::read("tests/engine/data/ref_trig.txt");
    EXPECT_TRUE(file.errors.empty()) << file.errors.front();
    for (const test_data::Case& c : file.cases) {
        bool wanted = false;
        for (const auto& name : funcs) wanted |= c.operation == name;
        if (!wanted || (c.operands.size() == 2) != binary_funcs) continue;
        out.push_back({c.operation, c.allowance, c.operands, c.result});
    }
    return out;
}

// One case of the digit model: the exact outcome of the rotation ("rotate")
// or of the pseudo-division ("vector") of an argument, as its 58 mantissa
// digits and its exponent.
struct ModelLine {
    std::string arg, digits;
    int exponent;
};

inline std::vector<ModelLine> read_digit_model(const char* kind) {
    std::vector<ModelLine> out;
    const test_data::File file = test_data::read("tests/engine/data/trig_digit_model.txt");
    EXPECT_TRUE(file.errors.empty()) << file.errors.front();
    for (const test_data::Case& c : test_data::cases_of(file, kind)) {
        // d.ddd...e<exponent>: the digits as written, leading zeros kept.
        const std::size_t e = c.result.find('e');
        std::string digits = c.result.substr(0, e);
        digits.erase(1, 1);
        out.push_back({c.operands[0], digits, std::stoi(c.result.substr(e + 1))});
    }
    return out;
}

// The 58 mantissa digits of a as text.
inline std::string mantissa_digits(const BcdNumber& a) {
    std::string s;
    for (int i = 0; i < kBcdDigits; ++i) s += char('0' + bcd_internal::digit(a, i));
    return s;
}

using test_data::Decimal;
using test_data::parse_decimal;

// |result - reference| in units of the result's 58th digit, exact digit
// subtraction first so that nothing cancels in floating point. unit_exp
// receives the decimal exponent of that unit.
inline double error_units(const BcdNumber& r, const Decimal& ref, int& unit_exp) {
    constexpr int kLen = 140, kTop = 4;  // positions 10^(E + 4) .. 10^(E - 135)
    bool r_zero = bcd_internal::is_zero(r);
    int E = r_zero ? ref.exponent : bcd_internal::signed_exponent(r);
    unit_exp = E - 57;
    int a[kLen] = {}, b[kLen] = {};
    if (!r_zero)
        for (int i = 0; i < kBcdDigits; ++i) a[kTop + i] = bcd_internal::digit(r, i);
    for (std::size_t j = 0; j < ref.digits.size(); ++j) {
        int pos = kTop + (E - ref.exponent) + int(j);
        if (pos < 0) return 1e300;
        if (pos < kLen) b[pos] = ref.digits[j] - '0';
    }
    bool r_neg = !r_zero && (r.flags & BCD_NEG);
    auto value = [&](const int* d) {
        double v = 0;
        for (int i = 0; i < kLen; ++i) v += d[i] * std::pow(10.0, 57 - (i - kTop));
        return v;
    };
    if (r_neg != ref.neg && !r_zero && !ref.digits.empty()) return value(a) + value(b);
    bool a_big = false;
    for (int i = 0; i < kLen; ++i)
        if (a[i] != b[i]) {
            a_big = a[i] > b[i];
            break;
        }
    int* big = a_big ? a : b;
    int* small = a_big ? b : a;
    int diff[kLen];
    int borrow = 0;
    for (int i = kLen - 1; i >= 0; --i) {
        int v = big[i] - small[i] - borrow;
        borrow = v < 0;
        diff[i] = v + 10 * borrow;
    }
    return value(diff);
}

// Allowed error in units of the 58th digit for a tolerance token: u<n> n
// units; r<d> relative 10^-d; a<d> absolute 10^-d (each plus two units).
inline double allowed_units(const std::string& tol, const Decimal& ref, int unit_exp) {
    double n = std::stod(tol.substr(1));
    if (tol[0] == 'u') return n;
    double mag = ref.digits.empty() ? 0
                                    : std::stod("0." + ref.digits.substr(0, 15)) *
                                          std::pow(10.0, ref.exponent + 1);
    if (tol[0] == 'r') return 2 + mag * std::pow(10.0, -n - unit_exp);
    return 2 + std::pow(10.0, -n - unit_exp);
}

// Expects result r of a reference line's function to lie within the
// tolerance of its band around the reference value.
inline void expect_within_reference(const RefLine& line, const BcdNumber& r) {
    auto ref = parse_decimal(line.ref);
    int unit_exp;
    double err = error_units(r, ref, unit_exp);
    EXPECT_LE(err, allowed_units(line.tol, ref, unit_exp))
        << line.func << "(" << line.args[0] << (line.args.size() > 1 ? ", " + line.args[1] : "")
        << ") = " << bcd_test::text(r) << " ref " << line.ref;
}

}  // namespace trig_test
