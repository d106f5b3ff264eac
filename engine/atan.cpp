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
    bcd_mul(x, x, s);
    bcd_neg(s, s);
    bcd_add(kOne, s, s);
    bcd_sqrt(s, s);
    bcd_div(x, s, s);
    bcd_atan_core(s, r);
}

}  // namespace bcd_internal

using namespace bcd_internal;

void bcd_atan(const BcdNumber& a, BcdNumber& r) { bcd_atan_core(a, r); }

// acot a = pi/2 - atan a, in (0, pi); acot 0 = pi/2.
void bcd_acot(const BcdNumber& a, BcdNumber& r) {
    BcdNumber t;
    bcd_atan_core(a, t);
    bcd_sub(kHalfPi, t, r);
}

void bcd_asin(const BcdNumber& a, BcdNumber& r) { bcd_asin_core(a, r); }

// acos a = pi/2 - asin a; the domain mark of the arcsine passes through.
void bcd_acos(const BcdNumber& a, BcdNumber& r) {
    BcdNumber s;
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

// sqrt(x^2 + y^2) without scaling: a square past the exponent range
// saturates, one below 10^-9999 becomes zero.
void bcd_hypot(const BcdNumber& x, const BcdNumber& y, BcdNumber& r) {
    BcdNumber keep_y = y, xx, yy;
    bcd_mul(x, x, xx);
    bcd_mul(keep_y, keep_y, yy);
    bcd_add(xx, yy, xx);
    bcd_sqrt(xx, r);
}
