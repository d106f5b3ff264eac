// Multiplication: the double-length product rounded half up at its 59th
// significant digit.
//
// The product is formed exactly in base-10^8 limbs. The packed schoolbook
// method the engine follows adds the rows for the high digit of each
// multiplier pair first, multiplies its accumulator by ten, then adds the
// rows for the low digits; that tenfold shift covers only the upper part of
// the accumulator, so the lowest 58 digits of the high-digit sum (scaled to
// the product, 10^4 * (MA * E mod 10^54), with E the number formed by the
// even-indexed multiplier digits) stay unscaled. The same happens to the
// normalising shift when the product of the mantissas is below ten. The
// shortfall is below 10^56 of the 116-digit product, so it can move the
// rounding only when the digits at the rounding place lie just above a
// rounding boundary; only then is it computed.
#include <cstring>

#include "engine/bcd.h"
#include "engine/decimal_limbs.h"
#include "engine/record.h"

namespace bcd_internal {
namespace {

// Scaled by the limb layout (each mantissa times 10^6), the product Q of the
// mantissas is MA * MB * 10^12, 128 digits in 16 limbs; the result digits
// are its top 58 (after the normalising shift), the rounding digit is at
// 10^69, and the unscaled accumulator part ends at 10^66.
constexpr int kProductLimbs = 17;              // 16 and one for the rounding carry
constexpr std::uint32_t kTensLimb = 10000000;  // 10^127 as the top limb

// Adds 5 at the rounding digit of z (a product with its leading digit at
// 10^127), and writes the rounded mantissa to m. Returns 1 when the rounding
// carried out of the leading digit (the mantissa becomes 1.000...0).
int round_product(const std::uint32_t* z, std::uint32_t* m) {
    std::uint32_t y[kProductLimbs];
    std::memcpy(y, z, sizeof y);
    limbs_add_at(y, 5 * kPow10[5], kProductLimbs, 8);
    if (y[16]) {
        std::memset(m, 0, 8 * sizeof *m);
        m[7] = kTensLimb;
        return 1;
    }
    std::memcpy(m, y + 8, 8 * sizeof *m);
    m[0] -= m[0] % kPow10[6];
    return 0;
}

// x mod 10^66 times 9, in x's place (9 limbs).
void nine_times_low66(std::uint32_t* x) {
    x[8] %= 100;
    std::memset(x + 9, 0, (kProductLimbs - 9) * sizeof *x);
    limbs_mul_small(x, 9, 9);
}

// The rounding with the accumulator's unscaled low part, as the packed
// method produces it. a, b: mantissa limbs; q: their product.
int round_with_shortfall(const std::uint32_t* a, const BcdNumber& multiplier,
                         const std::uint32_t* q, std::uint32_t* m, int& shift) {
    // h = MA * E * 10^13; the unscaled part is (h mod 10^67) / 10.
    std::uint32_t even[8], h[kProductLimbs] = {};
    mantissa_to_limbs(even, multiplier, 0xF0);
    limbs_mul8(h, a, even);
    h[8] %= 1000;
    std::memset(h + 9, 0, (kProductLimbs - 9) * sizeof *h);
    limbs_div_small(h, 10, 9);
    limbs_mul_small(h, 9, 9);

    std::uint32_t p[kProductLimbs];
    std::memcpy(p, q, sizeof p);
    limbs_sub(p, h, kProductLimbs);  // after the low-digit rows
    shift = p[15] >= kTensLimb;
    if (!shift) {
        // The normalising shift also leaves the low part unscaled.
        std::uint32_t low[kProductLimbs];
        std::memcpy(low, p, sizeof low);
        nine_times_low66(low);
        limbs_mul_small(p, 10, kProductLimbs);
        limbs_sub(p, low, kProductLimbs);
        // Two mantissas of at least 1 whose product is below 10 exceed 1 by
        // far more than the shortfall (or are both exactly 1, with none), so
        // the leading digit is now nonzero.
    }
    return round_product(p, m);
}

}  // namespace

}  // namespace bcd_internal

using namespace bcd_internal;

// Every read of a and b comes before the one write of r, which may be
// either of them.
void bcd_mul(const BcdNumber& a_num, const BcdNumber& b_num, BcdNumber& r) {
    if (is_zero(a_num) || is_zero(b_num)) {
        std::memset(&r, 0, sizeof r);
        return;
    }
    std::uint32_t a[8], b[8], q[kProductLimbs];
    mantissa_to_limbs(a, a_num);
    mantissa_to_limbs(b, b_num);
    limbs_mul8(q, a, b);
    q[16] = 0;

    // z: the top eight limbs of Q, or of 10 Q when Q < 10^127 (a one-digit
    // move inside the limbs, with no carries), plus 5 at the rounding digit.
    // With the shift, z is Q's own top limbs, rounded in place once the slow
    // path is ruled out; arrays are never block-copied here, since a wide
    // load of limbs just stored one by one stalls.
    int shift = q[15] >= kTensLimb;
    const std::uint32_t z0 =
        shift ? q[8] : (q[8] % kTensLimb) * 10 + q[7] / kTensLimb;  // z[0] before rounding
    const bool near_tens = q[15] == kTensLimb && q[14] == 0;

    std::uint32_t m[8];
    const std::uint32_t* mant = m;
    if (near_tens || (z0 + 5 * kPow10[5]) % kPow10[6] < kPow10[4]) {
        const int carry = round_with_shortfall(a, b_num, q, m, shift);
        shift += carry;
    } else {
        std::uint32_t* z = q + 8;
        if (!shift) {
            z = m;
            for (int k = 0; k < 8; ++k) z[k] = (q[8 + k] % kTensLimb) * 10 + q[7 + k] / kTensLimb;
        }
        if (limbs_add_at(z, 5 * kPow10[5], 8, 0)) {
            for (int k = 0; k < 7; ++k) z[k] = 0;  // 9.99...95 rounds to 10
            z[7] = kTensLimb;
            ++shift;
        } else {
            z[0] -= z[0] % kPow10[6];
        }
        mant = z;
    }

    const bool negative = (a_num.flags ^ b_num.flags) & BCD_NEG;
    set_result(r, negative, signed_exponent(a_num) + signed_exponent(b_num) + shift, mant);
}
