// The inverse circular functions in radians, the polar angle of a point and
// the hypotenuse. Everything rests on the arctangent: the pseudo-division
// for 0.01 <= x < 10, the series below, and pi/2 - atan(1/x) above. Domain
// errors are values: the zero record marked BCD_INVALID (flag byte 0x02).
#include "engine/record.h"
#include "engine/trig_internal.h"

namespace bcd_internal {

namespace {

// AtanFlags bits.
constexpr std::uint8_t kAtanNegative = 0x80;    // the argument was negative
constexpr std::uint8_t kAtanReciprocal = 0x01;  // the argument was replaced by 1/x

constexpr int kAtanSeriesTerms = 14;

BcdNumber domain_error() {
    BcdNumber r = kZero;
    r.flags = BCD_INVALID;
    return r;
}

// kHalfPi with the sign of a.
BcdNumber signed_half_pi(const BcdNumber& a) {
    BcdNumber r = kHalfPi;
    r.flags |= a.flags & BCD_NEG;
    return r;
}

// |a| compared with 1 (equality of the 58-digit difference).
int compare_magnitude_with_one(const BcdNumber& a) {
    BcdNumber m;
    bcd_abs(a, m);
    return bcd_cmp(m, kOne);
}

// |a| compared with 1/2.
int compare_magnitude_with_half(const BcdNumber& a) {
    BcdNumber m;
    bcd_abs(a, m);
    return bcd_cmp(m, kHalf);
}

// s = 1 - a^2 as (1 - |a|)(1 + |a|) for 1/2 <= |a| <= 1: the difference is
// exact, so the digits of a next to 1 survive (1 - a*a would round them off).
void one_minus_square(const BcdNumber& a, BcdNumber& s) {
    BcdNumber m, p;
    bcd_abs(a, m);
    bcd_add(kOne, m, p);
    bcd_sub(kOne, m, m);
    bcd_mul(m, p, s);
}

// s = a^2 - 1 as (|a| - 1)(|a| + 1) for 1 <= |a| <= 2, exact in its difference.
void square_minus_one(const BcdNumber& a, BcdNumber& s) {
    BcdNumber m, p;
    bcd_abs(a, m);
    bcd_add(m, kOne, p);
    bcd_sub(m, kOne, m);
    bcd_mul(m, p, s);
}

// True when 1 < |a| < 2, where 1/a would round off the distance from 1.
bool next_to_one(const BcdNumber& a) {
    BcdNumber m;
    bcd_abs(a, m);
    return bcd_cmp(m, kTwo) < 0;
}

}  // namespace

void bcd_atan_core(const BcdNumber& a, BcdNumber& r) {
    if (is_zero(a)) {
        r = kZero;
        return;
    }
    BcdNumber x = a;
    std::uint8_t atan_flags = 0;
    if (x.flags & BCD_NEG) {
        atan_flags |= kAtanNegative;
        x.flags &= std::uint8_t(~BCD_NEG);
    }
    if (!(x.flags & BCD_EXPNEG) && exponent_magnitude(x) != 0) {  // x >= 10
        atan_flags |= kAtanReciprocal;
        bcd_div(kOne, x, x);
    }
    int e = exponent_magnitude(x);  // the exponent is now 0 or negative
    if (e >= 58) {
        // Below 10^-57 atan x = x, and atan of a huge x is pi/2.
        r = (atan_flags & kAtanReciprocal) ? kHalfPi : x;
    } else {
        if (e >= 3)
            bcd_atan_series(x, kAtanSeriesTerms, r);
        else if (is_zero(x))
            r = kZero;  // 1/x underflowed: nothing left to turn
        else
            bcd_vector_atan(x, r);
        if (atan_flags & kAtanReciprocal) bcd_sub(kHalfPi, r, r);  // pi/2 - atan(1/x)
    }
    if (atan_flags & kAtanNegative) r.flags |= BCD_NEG;
}

// asin x = atan(x / sqrt(1 - x^2)); |x| = 1 gives pi/2 with the sign of x.
void bcd_asin_core(const BcdNumber& a, BcdNumber& r) {
    if (is_zero(a)) {
        r = kZero;
        return;
    }
    BcdNumber x = a;
    int c = compare_magnitude_with_one(x);
    if (c > 0) {
        r = domain_error();
        return;
    }
    if (c == 0) {
        r = signed_half_pi(x);
        return;
    }
    BcdNumber s;
    if (compare_magnitude_with_half(x) >= 0) {
        one_minus_square(x, s);
    } else {
        bcd_mul(x, x, s);
        bcd_neg(s, s);
        bcd_add(kOne, s, s);
    }
    bcd_sqrt(s, s);
    bcd_div(x, s, s);
    bcd_atan_core(s, r);
}

}  // namespace bcd_internal

using namespace bcd_internal;

void bcd_atan(const BcdNumber& a, BcdNumber& r) { bcd_atan_core(a, r); }

// acot a = pi/2 - atan a, in (0, pi); acot 0 = pi/2. From |a| = 10 on,
// where pi/2 - atan a cancels, atan(1/a) (plus pi for a negative a).
void bcd_acot(const BcdNumber& a, BcdNumber& r) {
    BcdNumber t;
    if (!is_zero(a) && signed_exponent(a) >= 1) {
        bcd_div(kOne, a, t);
        bcd_atan_core(t, r);
        if (a.flags & BCD_NEG) bcd_add(kPi, r, r);
        return;
    }
    bcd_atan_core(a, t);
    bcd_sub(kHalfPi, t, r);
}

void bcd_asin(const BcdNumber& a, BcdNumber& r) { bcd_asin_core(a, r); }

// acos a = pi/2 - asin a; the domain mark of the arcsine passes through.
// For 1/2 <= a < 1, where pi/2 - asin a cancels, atan(sqrt(1 - a^2) / a).
void bcd_acos(const BcdNumber& a, BcdNumber& r) {
    BcdNumber s;
    if (!(a.flags & BCD_NEG) && compare_magnitude_with_half(a) >= 0 &&
        compare_magnitude_with_one(a) < 0) {
        one_minus_square(a, s);
        bcd_sqrt(s, s);
        bcd_div(s, a, s);
        bcd_atan_core(s, r);
        return;
    }
    bcd_asin_core(a, s);
    if (s.flags & BCD_INVALID) {
        r = s;
        return;
    }
    bcd_sub(kHalfPi, s, r);
}

// acsc a = asin(1/a) for |a| >= 1.
void bcd_acsc(const BcdNumber& a, BcdNumber& r) {
    int c = compare_magnitude_with_one(a);
    if (c < 0) {
        r = domain_error();
        return;
    }
    if (c == 0) {
        r = signed_half_pi(a);
        return;
    }
    BcdNumber inverse;
    if (next_to_one(a)) {  // asin(1/a) = atan(1 / sqrt(a^2 - 1)), signed
        square_minus_one(a, inverse);
        bcd_sqrt(inverse, inverse);
        bcd_div(kOne, inverse, inverse);
        bcd_atan_core(inverse, r);
        r.flags |= a.flags & BCD_NEG;
        return;
    }
    bcd_div(kOne, a, inverse);
    bcd_asin_core(inverse, r);
}

// asec a = pi/2 - asin(1/a) for |a| >= 1: 0 at 1 and pi (to the last unit
// of kHalfPi + kHalfPi) at -1, as the arccosine gives.
void bcd_asec(const BcdNumber& a, BcdNumber& r) {
    if (compare_magnitude_with_one(a) < 0) {
        r = domain_error();
        return;
    }
    BcdNumber s;
    if (next_to_one(a) && compare_magnitude_with_one(a) > 0) {
        // atan(sqrt(a^2 - 1)) for a > 0, pi minus it for a < 0.
        square_minus_one(a, s);
        bcd_sqrt(s, s);
        bcd_atan_core(s, r);
        if (a.flags & BCD_NEG) bcd_sub(kPi, r, r);
        return;
    }
    bcd_div(kOne, a, s);
    bcd_asin_core(s, s);
    bcd_sub(kHalfPi, s, r);
}

// The angle of (x, y) in [0, 2 pi): atan(y / x), plus pi when x < 0, plus
// 2 pi when x >= 0 and y < 0. On the y axis (x the zero record) the angle is
// pi/2, or 3 pi/2 for y < 0; the origin gets pi/2.
void bcd_polar_angle(const BcdNumber& x, const BcdNumber& y, BcdNumber& r) {
    BcdNumber theta;
    if (is_zero(x)) {
        theta = kHalfPi;
        if (!is_zero(y)) theta.flags |= y.flags & BCD_NEG;
    } else {
        BcdNumber q;
        bcd_div(y, x, q);
        bcd_atan_core(q, theta);
    }
    if (!is_zero(x) && (x.flags & BCD_NEG))
        bcd_add(theta, kPi, theta);
    else if ((y.flags & BCD_NEG) && !is_zero(y))
        bcd_add(theta, kTwoPi, theta);
    r = theta;
}

namespace {

// a * 10^shift, exact: only the exponent changes (zero stays zero).
BcdNumber scaled(const BcdNumber& a, int shift) {
    BcdNumber r = a;
    if (!is_zero(r)) set_signed_exponent(r, signed_exponent(a) + shift);
    return r;
}

}  // namespace

// sqrt(x^2 + y^2). When a square would leave the exponent range, both sides
// are first scaled by the same power of ten (exactly), and the root scaled
// back: 1E6000 and 1 give 1E6000, 3E-5001 and 4E-5001 give 5E-5001. A root
// beyond the range is kMaxPos, marked saturated.
void bcd_hypot(const BcdNumber& x, const BcdNumber& y, BcdNumber& r) {
    BcdNumber keep_y = y, xx, yy;
    const int ex = is_zero(x) ? -99999 : signed_exponent(x);
    const int ey = is_zero(keep_y) ? -99999 : signed_exponent(keep_y);
    const int top = ex > ey ? ex : ey;
    if (top > -99999 && (top >= 4999 || top <= -4999)) {
        // Scale the larger side to exponent 0; the smaller one may vanish,
        // which leaves the larger side as the root to every digit.
        BcdNumber sx = (ex - top < -9000) ? kZero : scaled(x, -top);
        BcdNumber sy = (ey - top < -9000) ? kZero : scaled(keep_y, -top);
        bcd_mul(sx, sx, xx);
        bcd_mul(sy, sy, yy);
        bcd_add(xx, yy, xx);
        bcd_sqrt(xx, xx);
        const int e = signed_exponent(xx) + top;
        if (e > 9999)
            r = kMaxPos;
        else if (e < -9999)
            r = kZero;
        else
            r = scaled(xx, top);
        return;
    }
    bcd_mul(x, x, xx);
    bcd_mul(keep_y, keep_y, yy);
    bcd_add(xx, yy, xx);
    bcd_sqrt(xx, r);
}
