// Division: 59 exact quotient digits, then 58 of them kept.
//
// When the dividend's mantissa is not smaller than the divisor's (the first
// quotient digit is nonzero) the quotient is rounded half up at its 59th
// digit: 7 / 6 = 1.1666...67. Otherwise the first digit is zero and the 58
// digits after it are kept unrounded: 1 / 7 = 1.428571...428 E-1, where
// rounding would give ...429.
//
// The quotient is found by long division in base-10^8 limbs; every digit
// of it is exact.
#include <cstring>

#include "engine/bcd.h"
#include "engine/decimal_limbs.h"
#include "engine/record.h"
#include "engine/workspace.h"

namespace bcd_internal {
namespace {

void set_invalid_max(BcdNumber& r) {
    r = kMaxPos;
    r.flags |= BCD_INVALID;
}

}  // namespace

void bcd_div_core() {
    Workspace& w = workspace;
    BcdNumber& r = w.RegR;
    if (is_zero(w.RegA)) {
        set_invalid_max(r);
        return;
    }
    if (is_zero(w.RegB)) {
        std::memset(&r, 0, sizeof r);
        return;
    }
    // A divisor of exponent +-9999 takes the general road: its quotient is
    // computed and range-checked like any other (1 / 1E-9999 = 1E+9999).

    std::uint32_t a[8], n[16] = {}, q[9], m[8];
    mantissa_to_limbs(w.RegA, a);
    mantissa_to_limbs(w.RegB, n + 8);
    limbs_divide(n, a, q);  // floor(MB * 10^64 / MA), 65 digits at most

    int shift = 0;
    if (q[8] != 0) {
        // First digit nonzero: round half up at the 59th digit (10^6 of q).
        limbs_add_at(q, 9, 0, 5 * kPow10[6]);
        limbs_div_small(q, 9, 10);
        std::memcpy(m, q, sizeof m);
    } else {
        shift = 1;
        std::memcpy(m, q, sizeof m);
    }
    m[0] -= m[0] % kPow10[6];

    const bool negative = (w.RegA.flags ^ w.RegB.flags) & BCD_NEG;
    set_result(r, negative, signed_exponent(w.RegB) - signed_exponent(w.RegA) - shift, m);
}

}  // namespace bcd_internal

// The divide core divides RegB by RegA: a goes to RegB, b to RegA.
void bcd_div(const BcdNumber& a, const BcdNumber& b, BcdNumber& r) {
    bcd_internal::Workspace& w = bcd_internal::workspace;
    w.RegB = a;
    w.RegA = b;
    bcd_internal::bcd_div_core();
    r = w.RegR;
}
