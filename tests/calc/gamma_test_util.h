// Helpers of the factorial and gamma tests: exact factorials in decimal
// digits, independent of the calculator's tables, and the size of the
// relative difference between two numbers.
#pragma once

#include <string>
#include <vector>

#include "engine/bcd.h"
#include "engine/bcd_test_util.h"

namespace gamma_test {

// The decimal digits of n!, most significant first, by schoolbook products.
inline std::string factorial_digits(int n) {
    std::vector<int> d{1};  // least significant first
    for (int k = 2; k <= n; ++k) {
        int carry = 0;
        for (int& digit : d) {
            int v = digit * k + carry;
            digit = v % 10;
            carry = v / 10;
        }
        for (; carry; carry /= 10) d.push_back(carry % 10);
    }
    std::string s;
    for (auto it = d.rbegin(); it != d.rend(); ++it) s += char('0' + *it);
    return s;
}

// The exponent of |a - b| / |b|; -9999 when a equals b.
inline int relative_error_exponent(const BcdNumber& a, const BcdNumber& b) {
    BcdNumber diff;
    bcd_sub(a, b, diff);
    if (diff.mant[0] == 0) return -9999;
    bcd_div(diff, b, diff);
    return bcd_exponent(diff);
}

}  // namespace gamma_test
