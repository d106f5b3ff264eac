// The six circular functions of an argument in radians. The reduced angle y
// in [0, pi/2] goes to the decimal rotation when 10^-3 <= y and pi/2 - y is
// at least 10^-3, otherwise to a short series: the tangent or sine series
// near 0, the cotangent or cosine series of w = pi/2 - y near pi/2.
#include "engine/record.h"
#include "engine/trig_internal.h"

namespace bcd_internal {

namespace {

void apply_sign(std::uint8_t trig_sign, BcdNumber& r) {
    if (trig_sign & kTrigNegate) r.flags |= BCD_NEG;
}

// w = pi/2 - y; true when w is zero or below 10^-3 in magnitude, with its
// exponent magnitude in e (0 for zero).
bool near_half_pi(const BcdNumber& y, BcdNumber& w, int& e) {
    bcd_sub(kHalfPi, y, w);
    e = small_exponent(w);
    return is_zero(w) || e != 0;
}

}  // namespace

void bcd_tan_core(const BcdNumber& x, BcdNumber& r) {
    if (is_zero(x)) {
        r = kZero;
        return;
    }
    BcdNumber y, w;
    std::uint8_t sign = bcd_tan_reduce(x, y);
    if (is_zero(y)) {
        r = kZero;
        return;
    }
    int e = small_exponent(y);
    if (e >= 30)
        r = y;
    else if (e != 0)
        bcd_tan_series(y, tan_series_terms(e), r);
    else if (near_half_pi(y, w, e))
        bcd_cot_series(w, e ? cot_series_terms(e) : 2, r);  // tan(pi/2 - w) = cot w
    else
        bcd_rotate_tangent(y, r);
    apply_sign(sign, r);
}

void bcd_sin_core(const BcdNumber& x, BcdNumber& r) {
    if (is_zero(x)) {
        r = kZero;
        return;
    }
    BcdNumber y, w;
    std::uint8_t sign = bcd_sin_reduce(x, y);
    if (is_zero(y)) {
        r = kZero;
        return;
    }
    int e = small_exponent(y);
    if (e != 0) {
        // The odd series carries the sign given to its argument.
        apply_sign(sign, y);
        if (e >= 100)
            r = y;
        else
            bcd_sin_series(y, sin_series_terms(e), r);
        return;
    }
    if (near_half_pi(y, w, e)) {
        bcd_cos_series(w, e ? cos_series_terms(e) : 2, r);  // sin(pi/2 - w) = cos w
    } else {
        // sin y = t / sqrt(1 + t^2) with t = tan y from the rotation.
        BcdNumber t, s;
        bcd_rotate_tangent(y, t);
        bcd_mul(t, t, s);
        bcd_add(kOne, s, s);
        bcd_sqrt(s, s);
        bcd_div(t, s, r);
    }
    apply_sign(sign, r);
}

}  // namespace bcd_internal

using namespace bcd_internal;

void bcd_sin(const BcdNumber& a, BcdNumber& r) { bcd_sin_core(a, r); }

// cos x = sin(x + pi/2), the sum formed at 58 digits before the reduction.
void bcd_cos(const BcdNumber& a, BcdNumber& r) {
    BcdNumber shifted;
    bcd_add(a, kHalfPi, shifted);
    bcd_sin_core(shifted, r);
}

void bcd_tan(const BcdNumber& a, BcdNumber& r) { bcd_tan_core(a, r); }

// The reciprocal functions: a zero argument (a zero cosine for the secant)
// gives kMaxPos as stored; a zero divisor reached otherwise gives kMaxPos
// marked BCD_INVALID from the division.
void bcd_csc(const BcdNumber& a, BcdNumber& r) {
    if (is_zero(a)) {
        r = kMaxPos;
        return;
    }
    BcdNumber s;
    bcd_sin_core(a, s);
    bcd_div(kOne, s, r);
}

void bcd_sec(const BcdNumber& a, BcdNumber& r) {
    BcdNumber c;
    bcd_cos(a, c);
    if (is_zero(c)) {
        r = kMaxPos;
        return;
    }
    bcd_div(kOne, c, r);
}

void bcd_cot(const BcdNumber& a, BcdNumber& r) {
    if (is_zero(a)) {
        r = kMaxPos;
        return;
    }
    BcdNumber t;
    bcd_tan_core(a, t);
    bcd_div(kOne, t, r);
}
