// The six circular functions of an argument in radians. The argument is
// reduced modulo pi/2 exactly (trig_reduce.cpp); the reduced angle y in
// [0, pi/2] goes to the decimal rotation when 10^-3 <= y and w = pi/2 - y is
// at least 10^-3, otherwise to a short series: the tangent or sine series
// near 0, the cotangent or cosine series of w near pi/2.
#include "engine/record.h"
#include "engine/trig_internal.h"

namespace bcd_internal {

namespace {

// sin y for y in [0, pi/2], w = pi/2 - y, both to 58 digits of their own.
void sin_of_reduced(const BcdNumber& y, const BcdNumber& w, BcdNumber& r) {
    if (is_zero(y)) {
        r = kZero;
        return;
    }
    int e = small_exponent(y);
    if (e != 0) {
        if (e >= 100)
            r = y;
        else
            bcd_sin_series(y, sin_series_terms(e), r);
        return;
    }
    e = small_exponent(w);
    if (is_zero(w) || e != 0) {
        bcd_cos_series(w, e ? cos_series_terms(e) : 2, r);  // sin(pi/2 - w) = cos w
        return;
    }
    // sin y = t / sqrt(1 + t^2) with t = tan y from the rotation.
    BcdNumber t, s;
    bcd_rotate_tangent(y, t);
    bcd_mul(t, t, s);
    bcd_add(kOne, s, s);
    bcd_sqrt(s, s);
    bcd_div(t, s, r);
}

// tan y for y in [0, pi/2], w = pi/2 - y.
void tan_of_reduced(const BcdNumber& y, const BcdNumber& w, BcdNumber& r) {
    if (is_zero(y)) {
        r = kZero;
        return;
    }
    int e = small_exponent(y);
    if (e >= 30)
        r = y;
    else if (e != 0)
        bcd_tan_series(y, tan_series_terms(e), r);
    else if (e = small_exponent(w); is_zero(w) || e != 0)
        bcd_cot_series(w, e ? cot_series_terms(e) : 2, r);  // tan(pi/2 - w) = cot w
    else
        bcd_rotate_tangent(y, r);
}

void negate_if(bool negative, BcdNumber& r) {
    if (negative && !is_zero(r)) r.flags ^= BCD_NEG;
}

// sin of |x| + quarter_shift pi/2, from the reduction of |x|: with
// x = (N + d) pi/2, the quadrant N picks sin or cos of |d| pi/2 and the sign.
void sin_shifted(const BcdNumber& x, int quarter_shift, BcdNumber& r) {
    const QuarterTurns t = bcd_quarter_turns(x);
    const int n = (t.quadrant + quarter_shift) % 4;
    if (n % 2 == 0)
        sin_of_reduced(t.a, t.b, r);  // +-sin(d pi/2)
    else
        sin_of_reduced(t.b, t.a, r);  // +-cos(d pi/2)
    const bool negative = (n == 0 && t.negative) || (n == 2 && !t.negative) || n == 3;
    negate_if(negative, r);
}

}  // namespace

void bcd_sin_core(const BcdNumber& x, BcdNumber& r) {
    sin_shifted(x, 0, r);
    negate_if((x.flags & BCD_NEG) != 0, r);
}

// cos x = cos |x| = sin(|x| + pi/2), the quarter turn added to the reduction.
void bcd_cos_core(const BcdNumber& x, BcdNumber& r) { sin_shifted(x, 1, r); }

// tan x = tan(d pi/2) for an even N and -cot(d pi/2) for an odd one, with
// the sign of d; odd in x.
void bcd_tan_core(const BcdNumber& x, BcdNumber& r) {
    const QuarterTurns t = bcd_quarter_turns(x);
    if (t.quadrant % 2 == 0) {
        tan_of_reduced(t.a, t.b, r);
        negate_if(t.negative, r);
    } else {
        tan_of_reduced(t.b, t.a, r);
        negate_if(!t.negative, r);
    }
    negate_if((x.flags & BCD_NEG) != 0, r);
}

}  // namespace bcd_internal

using namespace bcd_internal;

void bcd_sin(const BcdNumber& a, BcdNumber& r) { bcd_sin_core(a, r); }

void bcd_cos(const BcdNumber& a, BcdNumber& r) { bcd_cos_core(a, r); }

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
