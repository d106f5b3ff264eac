// Copy, comparison and the three sign operations.
#include <cstring>

#include "engine/bcd.h"
#include "engine/compare_internal.h"
#include "engine/record.h"

void bcd_copy(const BcdNumber& src, BcdNumber& dst) { std::memcpy(&dst, &src, sizeof dst); }

namespace {

// The record's leading digit d0 is nonzero (the normal form).
inline bool leading_digit(const BcdNumber& a) { return (a.mant[0] >> 4) != 0; }

}  // namespace

// Two numbers are equal when their difference has no nonzero digit among
// the first 58 positions of the one with the larger exponent (1 and
// 0.999...9 with 58 nines are equal), or when the difference falls below
// 10^-9999.
int bcd_internal::cmp_by_subtraction(const BcdNumber& a, const BcdNumber& b) {
    BcdNumber d;
    bcd_sub(a, b, d);
    if (is_zero(d)) return 0;
    return (d.flags & BCD_NEG) ? -1 : 1;
}

// The same answer without forming the difference where signs or exponents
// decide. For normal operands of one sign, exponents two or more apart
// leave a difference above 0.9 units of the larger exponent; equal
// exponents and equal mantissas give an exact zero; equal exponents and
// different mantissas give a difference of at least one unit in the 58th
// digit, which stays nonzero while that unit is not below 10^-9999. Only
// exponents one apart (where 1 - 0.999...9 vanishes in the frame) and
// differences that may fall below 10^-9999 take the subtraction.
int bcd_cmp(const BcdNumber& a, const BcdNumber& b) {
    using namespace bcd_internal;
    const bool za = is_zero(a), zb = is_zero(b);
    if (za || zb) {
        if (za && zb) return 0;
        if (za) return (b.flags & BCD_NEG) ? 1 : -1;
        return (a.flags & BCD_NEG) ? -1 : 1;
    }
    const bool neg = a.flags & BCD_NEG;
    if (neg != bool(b.flags & BCD_NEG)) return neg ? -1 : 1;
    if (leading_digit(a) && leading_digit(b)) {
        const int ea = signed_exponent(a), eb = signed_exponent(b);
        const int sign = neg ? -1 : 1;  // the sign of a - b when |a| > |b|
        if (ea >= eb + 2) return sign;
        if (eb >= ea + 2) return -sign;
        if (ea == eb) {
            const int c = std::memcmp(a.mant, b.mant, sizeof a.mant);
            if (c == 0) return 0;
            if (ea - (kBcdDigits - 1) >= -9999) return c > 0 ? sign : -sign;
        }
    }
    return cmp_by_subtraction(a, b);
}

void bcd_abs(const BcdNumber& a, BcdNumber& r) {
    bcd_copy(a, r);
    r.flags &= std::uint8_t(~BCD_NEG);
}

// A zero record keeps its flag byte: there is no negative zero to make.
void bcd_neg(const BcdNumber& a, BcdNumber& r) {
    bcd_copy(a, r);
    if (!bcd_internal::is_zero(r)) r.flags |= BCD_NEG;
}

void bcd_chs(const BcdNumber& a, BcdNumber& r) {
    bcd_copy(a, r);
    if (!bcd_internal::is_zero(r)) r.flags ^= BCD_NEG;
}
