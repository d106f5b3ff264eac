// General power a^b through the logarithm and the exponential, and the
// Horner evaluation of a polynomial with BcdNumber coefficients.
#include "engine/bcd.h"
#include "engine/record.h"

using namespace bcd_internal;

namespace {

constexpr int kLastExaminedExponent = 38;  // larger exponents count as integral

// For a negative base: 0 when b is not an integer, 1 for an even integer,
// 2 for an odd one. b is nonzero.
int integral_parity(const BcdNumber& b) {
    if (b.flags & BCD_EXPNEG) return 0;  // |b| < 1
    const int e = exponent_magnitude(b);
    if (e <= kLastExaminedExponent)
        for (int i = e + 1; i < kBcdDigits; ++i)
            if (digit(b, i) != 0) return 0;
    if (e >= kBcdDigits) return 1;  // the units digit lies beyond the mantissa
    return (digit(b, e) & 1) ? 2 : 1;
}

}  // namespace

// a^b = e^(b ln |a|). 0^0 = 1, 0^b = +0 for b > 0 and kMaxPos for b < 0;
// a^0 = 1. A negative base needs an integral exponent (else +0 marked
// BCD_INVALID) and an odd one sets BCD_NEG on the result, even on a zero
// from underflow. Integral powers carry the rounding of ln and e^x.
void bcd_pow(const BcdNumber& a, const BcdNumber& b, BcdNumber& r) {
    if (is_zero(a)) {
        if (is_zero(b))
            r = kOne;
        else
            r = (b.flags & BCD_NEG) ? kMaxPos : kZero;
        return;
    }
    if (is_zero(b)) {
        r = kOne;
        return;
    }
    bool odd = false;
    BcdNumber base = a;
    if (a.flags & BCD_NEG) {
        const int parity = integral_parity(b);
        if (parity == 0) {
            r = BcdNumber{};
            r.flags = BCD_INVALID;
            return;
        }
        odd = parity == 2;
        bcd_abs(a, base);
    }
    const BcdNumber exponent = b;  // r may be b
    BcdNumber t;
    bcd_ln(base, t);
    bcd_mul(t, exponent, t);
    bcd_exp(t, r);
    if (odd) r.flags |= BCD_NEG;
}

// c0 + c1 x + ... + cn x^n by Horner's rule over table[0..n], n >= 1:
// x cn, then (partial + ck) x for k = n - 1 down to 1, then + c0.
void bcd_poly(const BcdNumber* table, const BcdNumber& x, BcdNumber& r, int n) {
    const BcdNumber arg = x;  // r may be x
    BcdNumber s;
    bcd_mul(arg, table[n], s);
    for (int k = n - 1; k >= 1; --k) {
        bcd_add(s, table[k], s);
        bcd_mul(s, arg, s);
    }
    bcd_add(s, table[0], r);
}
