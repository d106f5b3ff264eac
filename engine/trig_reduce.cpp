// Argument reductions of the circular functions: the sine to [0, pi/2] by
// its period 2 pi, the tangent by its period pi, each with the sign that
// the folding puts on the result.
#include "engine/record.h"
#include "engine/trig_internal.h"

namespace bcd_internal {

namespace {

// r = period * (the signed fraction part of x / period). Once x / period
// reaches 10^57 no fraction digit is left and r is 0.
void fold_period(const BcdNumber& x, const BcdNumber& period, BcdNumber& r) {
    BcdNumber q;
    bcd_div(x, period, q);
    bcd_frac(q, q);
    bcd_mul(period, q, r);
}

// bcd_cmp(r, c) for r >= 0 and c = kPi or kHalfPi (exponent 0, above 1.5):
// a normal r of exponent -1 lies below 1 and so clearly below c, the one
// case where bcd_cmp would form the difference to decide.
int compare_with(const BcdNumber& r, const BcdNumber& c) {
    if (!is_zero(r) && (r.mant[0] >> 4) != 0 && signed_exponent(r) == -1) return -1;
    return bcd_cmp(r, c);
}

}  // namespace

// sin x = TrigSign * sin y.
std::uint8_t bcd_sin_reduce(const BcdNumber& x, BcdNumber& y) {
    BcdNumber r;
    fold_period(x, kTwoPi, r);
    std::uint8_t sign = r.flags & BCD_NEG;
    r.flags &= std::uint8_t(~BCD_NEG);
    if (compare_with(r, kPi) >= 0) {  // sin(y + pi) = -sin y
        sign ^= kTrigNegate;
        bcd_sub(r, kPi, r);
    }
    if (compare_with(r, kHalfPi) >= 0)  // sin(pi - y) = sin y
        bcd_sub(kPi, r, y);
    else
        y = r;
    return sign;
}

// tan x = TrigSign * tan y. A negative remainder is moved up by pi first,
// so y keeps only the digits of x down to the 58th digit of pi.
std::uint8_t bcd_tan_reduce(const BcdNumber& x, BcdNumber& y) {
    BcdNumber r;
    fold_period(x, kPi, r);
    if (r.flags & BCD_NEG) {
        bcd_add(r, kPi, r);
        r.flags &= std::uint8_t(~BCD_NEG);
    }
    if (compare_with(r, kHalfPi) < 0) {
        y = r;
        return 0;
    }
    bcd_sub(kPi, r, y);  // tan(pi - y) = -tan y
    return kTrigNegate;
}

}  // namespace bcd_internal
