// Division: 59 exact quotient digits, then 58 of them kept.
//
// When the dividend's mantissa is not smaller than the divisor's (the first
// quotient digit is nonzero) the quotient is rounded half up at its 59th
// digit: 7 / 6 = 1.1666...67. Otherwise the first digit is zero and the 58
// digits after it are kept unrounded: 1 / 7 = 1.428571...428 E-1, where
// rounding would give ...429.
//
// The quotient is found by long division in base-10^8 limbs; every digit
// kept is exact.
#include <cstring>

#include "engine/bcd.h"
#include "engine/decimal_limbs.h"
#include "engine/record.h"

namespace bcd_internal {
namespace {

void set_invalid_max(BcdNumber& r) {
    r = kMaxPos;
    r.flags |= BCD_INVALID;
}

}  // namespace

}  // namespace bcd_internal

using namespace bcd_internal;

// r = dividend / divisor; every read of the operands comes before the one
// write of r, which may be either of them.
void bcd_div(const BcdNumber& dividend, const BcdNumber& divisor, BcdNumber& r) {
    if (is_zero(divisor)) {
        set_invalid_max(r);
        return;
    }
    if (is_zero(dividend)) {
        std::memset(&r, 0, sizeof r);
        return;
    }
    // A divisor of exponent +-9999 takes the general road: its quotient is
    // computed and range-checked like any other (1 / 1E-9999 = 1E+9999).

    // With MA, MB the mantissas as 58-digit integers: when MB < MA the
    // quotient's 58 digits are floor(MB 10^58 / MA) and the exponent drops
    // by one; otherwise they are floor(MB 10^57 / MA + 1/2), the 59th digit
    // rounded half up. Both come from a 64-digit quotient (limbs_divide
    // works on the mantissas times 10^6) whose six low digits are dropped:
    // floor(MB 10^64 / MA), or floor(MB 10^63 / MA) + 5 10^5.
    Word ma[4], mb[4];
    record_mantissa(ma, divisor);
    record_mantissa(mb, dividend);
    const bool smaller = field_less(mb, ma, 4);
    if (!smaller) field_shift_right(mb, mb, 4, 1);
    std::uint32_t a[8], h[8], q[8];
    words_to_limbs(a, ma);
    words_to_limbs(h, mb);
    limbs_divide(q, h, a, kPow10[6], smaller ? 0 : 5 * kPow10[5]);
    q[0] -= q[0] % kPow10[6];

    const bool negative = (divisor.flags ^ dividend.flags) & BCD_NEG;
    set_result(r, negative,
               signed_exponent(dividend) - signed_exponent(divisor) - (smaller ? 1 : 0), q);
}
