// Gamma at negative arguments and in log space (see gamma_logs.h).
#include "calc/gamma_logs.h"

#include "calc/factorial.h"
#include "calc/log_gamma_series.h"
#include "calc/log_one_plus.h"

namespace {

// Below this, ln Gamma comes from Gamma itself; from it on, from Stirling's
// series (the engine's ln Gamma needs arguments of 30 or more).
constexpr double kStirlingFrom = 30;
// From here on the ratio of two gammas is taken term by term.
constexpr double kTermwiseFrom = 1000;

bool is_zero(const BcdNumber& a) { return a.mant[0] == 0; }
bool is_negative(const BcdNumber& a) { return !is_zero(a) && (a.flags & BCD_NEG); }

BcdNumber whole(int v) {
    BcdNumber r;
    double_to_bcd(double(v), r);
    return r;
}

// The correction sum of Stirling's series, sum c_k / x^(2k+1), for x >= 1000,
// where ten terms are good to 10^-57.
void stirling_tail(const BcdNumber& x, BcdNumber& r) {
    // c_k = B(2k+2) / ((2k+2)(2k+1)) as fractions.
    static const int kCoeffs[10][2] = {
        {1, 12},        {-1, 360}, {1, 1260},       {-1, 1680},      {1, 1188},
        {-691, 360360}, {1, 156},  {-3617, 122400}, {43867, 244188}, {-174611, 125400}};
    BcdNumber v, c;
    bcd_mul(x, x, v);
    bcd_div(kOne, v, v);
    r = kZero;
    for (int k = 9; k >= 0; --k) {
        bcd_mul(r, v, r);
        bcd_div(whole(kCoeffs[k][0]), whole(kCoeffs[k][1]), c);
        bcd_add(r, c, r);
    }
    bcd_div(r, x, r);
}

// ln Gamma(a + n) - ln Gamma(a) for a, a + n >= 1000:
// (a - 1/2) ln(1 + n/a) + n ln(a + n) - n + tail(a + n) - tail(a).
void ln_ratio_termwise(const BcdNumber& a, const BcdNumber& n, BcdNumber& r) {
    BcdNumber s, u, t, h;
    bcd_add(a, n, s);
    bcd_div(n, a, u);
    log_one_plus(u, u);
    bcd_sub(a, kHalf, h);
    bcd_mul(h, u, r);
    bcd_ln(s, t);
    bcd_mul(n, t, t);
    bcd_add(r, t, r);
    bcd_sub(r, n, r);
    stirling_tail(s, t);
    bcd_add(r, t, r);
    stirling_tail(a, t);
    bcd_sub(r, t, r);
}

// ln Gamma(1 + z) for |z| < 0.01 by its power series, Horner's rule: next
// to the zeros of ln Gamma at 1 and 2 it keeps the digits that ln of Gamma's
// value (a number next to 1) would lose.
void ln_gamma_one_plus(const BcdNumber& z, BcdNumber& r) {
    BcdNumber c;
    r = kZero;
    for (int k = kLogGammaSeriesTerms - 1; k >= 0; --k) {
        text_to_bcd(kLogGammaSeries[k], c);
        bcd_mul(r, z, r);
        bcd_add(r, c, r);
    }
    bcd_mul(r, z, r);
}

// True, with ln Gamma(x) in r, when x lies within 0.01 of 1 or of 2:
// ln Gamma(2 + z) = ln Gamma(1 + z) + ln(1 + z). The distance z is exact.
bool ln_gamma_next_to_zero(const BcdNumber& x, BcdNumber& r) {
    const BcdNumber* bases[] = {&kOne, &kTwo};
    for (const BcdNumber* base : bases) {
        BcdNumber z, m;
        bcd_sub(x, *base, z);
        bcd_abs(z, m);
        if (bcd_cmp(m, kHundredth) >= 0) continue;
        ln_gamma_one_plus(z, r);
        if (base == &kTwo) {
            log_one_plus(z, m);
            bcd_add(r, m, r);
        }
        return true;
    }
    return false;
}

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
void cosine_pi(const BcdNumber& x, BcdNumber& result) { of_pi_times(bcd_cos, x, result); }

void ln_abs_gamma(const BcdNumber& x, BcdNumber& result, bool& negative) {
    const double d = bcd_to_double(x);
    negative = false;
    if (ln_gamma_next_to_zero(x, result)) return;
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

void ln_gamma_ratio(const BcdNumber& a, const BcdNumber& n, BcdNumber& result, bool& negative) {
    BcdNumber s;
    bcd_add(a, n, s);
    if (bcd_to_double(a) >= kTermwiseFrom && bcd_to_double(s) >= kTermwiseFrom) {
        negative = false;
        ln_ratio_termwise(a, n, result);
        return;
    }
    BcdNumber ls, la;
    bool ns, na;
    ln_abs_gamma(s, ls, ns);
    ln_abs_gamma(a, la, na);
    negative = ns != na;
    bcd_sub(ls, la, result);
}

void exp_signed(const BcdNumber& d, bool negative, BcdNumber& result) {
    bcd_exp(d, result);
    if (result.flags & BCD_SATURATED)
        result = negative ? kMaxNeg : kMaxPos;
    else if (negative)
        bcd_chs(result, result);
}
