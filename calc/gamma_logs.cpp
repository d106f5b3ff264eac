// Gamma at negative arguments and in log space (see gamma_logs.h).
#include "calc/gamma_logs.h"

#include "calc/factorial.h"

namespace {

// Below this, ln Gamma comes from Gamma itself; from it on, from Stirling's
// series (the engine's ln Gamma needs arguments of 30 or more).
constexpr double kStirlingFrom = 30;

bool is_zero(const BcdNumber& a) { return a.mant[0] == 0; }
bool is_negative(const BcdNumber& a) { return !is_zero(a) && (a.flags & BCD_NEG); }

using CircularFn = void (*)(const BcdNumber&, BcdNumber&);

// fn(pi x) = (-1)^n fn(pi f) for sin and cos, f = x - n in [-1/2, 1/2].
void of_pi_times(CircularFn fn, const BcdNumber& x, BcdNumber& result) {
    BcdNumber n, f, minus_half;
    bcd_int(x, n);
    bcd_frac(x, f);  // exact, with the sign of x
    bcd_chs(kHalf, minus_half);
    if (bcd_cmp(f, kHalf) > 0) {
        bcd_sub(f, kOne, f);
        bcd_add(n, kOne, n);
    } else if (bcd_cmp(f, minus_half) < 0) {
        bcd_add(f, kOne, f);
        bcd_sub(n, kOne, n);
    }
    bcd_mul(kPi, f, f);
    fn(f, result);
    if (bcd_is_odd(n) == 1) bcd_chs(result, result);
}

}  // namespace

void sine_pi(const BcdNumber& x, BcdNumber& result) { of_pi_times(bcd_sin, x, result); }

void ln_abs_gamma(const BcdNumber& x, BcdNumber& result, bool& negative) {
    const double d = bcd_to_double(x);
    negative = false;
    if (d >= kStirlingFrom) {
        bcd_lngamma(x, result);
        return;
    }
    BcdNumber g;
    if (d > -kStirlingFrom) {
        gamma_number(x, g);
        negative = is_negative(g);
        bcd_abs(g, g);
        bcd_ln(g, result);
        return;
    }
    // Gamma(x) = pi / (sin(pi x) Gamma(1 - x)), Gamma(1 - x) > 0.
    BcdNumber s, t;
    sine_pi(x, s);
    negative = is_negative(s);
    bcd_abs(s, s);
    bcd_sub(kOne, x, t);
    bcd_lngamma(t, g);
    bcd_ln(s, s);
    bcd_ln(kPi, t);
    bcd_sub(t, s, t);
    bcd_sub(t, g, result);
}

void exp_signed(const BcdNumber& d, bool negative, BcdNumber& result) {
    bcd_exp(d, result);
    if (result.flags & BCD_SATURATED)
        result = negative ? kMaxNeg : kMaxPos;
    else if (negative)
        bcd_chs(result, result);
}
