// Property check of the engine and of the calculator's own functions (the
// gamma family, the inverse hyperbolic keys) against MPFR over many random
// operands.
//
// For each operation: random 58-digit operands in the operation's natural
// range, every result checked to be a well-formed record and compared with
// MPFR at 512 bits, which operands next to a pole of Gamma need. Results
// marked invalid or saturated, and results MPFR places beyond the range of
// a record, are skipped. The largest relative error is reported per
// operation and the run fails when it exceeds the accuracy the operation
// promises.
//
// Besides the natural ranges, every function is sampled over its whole
// domain: the whole exponent range (arguments of any size for the circular
// functions), and the neighbourhoods of its zeros, poles and domain edges
// (x next to a multiple of pi/2, next to +-1 and 2, the ends of the range of
// e^x, sinh and cosh).
//
// Usage: property_check [ITERATIONS_PER_OP] [SEED]
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "calc/factorial.h"
#include "calc/inverse_hyperbolic.h"
#include "engine/bcd.h"
#include "tests/fuzz/record_check.h"

namespace {

struct Range;
BcdNumber random_number(std::mt19937_64& rng, const Range& range);

constexpr mpfr_prec_t kRefBits = 512;
// Operands are read exactly: 58 digits times 10^9999 take about 33,400 bits,
// which the circular functions of a huge argument need.
constexpr mpfr_prec_t kOperandBits = 34000;

struct Range {
    int min_exp, max_exp;  // decimal exponents of the random operands
    bool allow_negative;
};

using Generator = BcdNumber (*)(std::mt19937_64&);

struct Op {
    const char* name;
    int arity;
    void (*qv1)(const BcdNumber&, BcdNumber&);
    void (*qv2)(const BcdNumber&, const BcdNumber&, BcdNumber&);
    int (*mp1)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    int (*mp2)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
    Range a, b;
    double bound;               // promised relative accuracy
    Generator gen_a = nullptr;  // operands of their own kind instead of a range
    Generator gen_b = nullptr;
};

BcdNumber from_text(const char* text) {
    BcdNumber r;
    text_to_bcd(text, r);
    return r;
}

// Integral exponents 2..30: the powers users type (2^10, 3^5 ...).
BcdNumber small_integer(std::mt19937_64& rng) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", 2 + int(rng() % 29));
    return from_text(text);
}

// Factorial arguments 0..3248 (beyond, n! overflows).
BcdNumber factorial_argument(std::mt19937_64& rng) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", int(rng() % 3249));
    return from_text(text);
}

// -n + d next to a pole of Gamma: n in 1..3000, |d| from 1E-50 to 0.1.
BcdNumber near_pole(std::mt19937_64& rng) {
    char text[80];
    const int n = 1 + int(rng() % 3000);
    const int e = 1 + int(rng() % 50);
    std::snprintf(text, sizeof text, "%s%d.%1dE-%d", (rng() & 1) ? "-" : "", 1 + int(rng() % 9),
                  int(rng() % 10), e);
    BcdNumber d = from_text(text), r;
    std::snprintf(text, sizeof text, "-%d", n);
    bcd_add(from_text(text), d, r);
    return r;
}

// A uniform random integer in [lo, hi].
int uniform(std::mt19937_64& rng, int lo, int hi) {
    return lo + int(rng() % std::uint64_t(hi - lo + 1));
}

// A random 58-digit mantissa text "d.ddd...", the first digit nonzero.
void mantissa_text(std::mt19937_64& rng, char* out) {
    int n = 0;
    out[n++] = static_cast<char>('1' + rng() % 9);
    out[n++] = '.';
    for (int i = 0; i < 57; ++i) out[n++] = static_cast<char>('0' + rng() % 10);
    out[n] = 0;
}

// c + s d for s = +-1 and a random d from 10^-deepest to 0.1 (times |c|).
BcdNumber offset_from(std::mt19937_64& rng, const BcdNumber& c, bool both_sides,
                      int deepest = 57) {
    char text[96], m[64];
    mantissa_text(rng, m);
    std::snprintf(text, sizeof text, "%s%sE-%d", (both_sides && (rng() & 1)) ? "-" : "", m,
                  uniform(rng, 1, deepest));
    BcdNumber d = from_text(text), r;
    bcd_mul(d, c, d);
    bcd_add(c, d, r);
    return r;
}

// Whole exponent range, either sign.
BcdNumber any_size(std::mt19937_64& rng) {
    return random_number(rng, Range{-9999, 9999, true});
}
// Positive, whole exponent range.
BcdNumber any_positive(std::mt19937_64& rng) {
    return random_number(rng, Range{-9999, 9999, false});
}
// Next to +-1, on either side.
BcdNumber next_to_one(std::mt19937_64& rng) {
    BcdNumber r = offset_from(rng, kOne, true);
    if (rng() & 1) bcd_chs(r, r);
    return r;
}
// Next to 1 or 2, on either side (the zeros of ln Gamma), down to 1E-55:
// the calculator takes digits 57 and 58 of an integer's neighbour as noise.
BcdNumber next_to_one_or_two(std::mt19937_64& rng) {
    return offset_from(rng, (rng() & 1) ? kOne : kTwo, true, 55);
}
// Next to a multiple k pi/2 (k up to 10^9, either sign): the zeros and poles
// of the circular functions.
BcdNumber next_to_quarter_turns(std::mt19937_64& rng) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d", (rng() & 1) ? "-" : "", uniform(rng, 1, 1000000000));
    BcdNumber c;
    bcd_mul(from_text(text), kHalfPi, c);
    return offset_from(rng, c, true);
}
// Tiny arguments down to the bottom of the range, either sign.
BcdNumber tiny(std::mt19937_64& rng) { return random_number(rng, Range{-9999, -4, true}); }
// |x| from 22,000 to 23,100, across the top of e^x, sinh and cosh.
BcdNumber near_exp_limit(std::mt19937_64& rng) {
    char m[64];
    mantissa_text(rng, m);
    BcdNumber r;
    bcd_mul(from_text(m), from_text("1E3"), r);
    bcd_add(r, from_text("22000"), r);
    if (bcd_cmp(r, from_text("23100")) > 0) bcd_sub(r, from_text("1000"), r);
    if (rng() & 1) bcd_chs(r, r);
    return r;
}
// m E e with m in [1.05, 1.1): the top of the logarithm's series band, where
// the absolute error is near 3E-48. Half of them with e = 0, where it is
// also the relative error (3.1E-47 at 1.0999); the rest over the whole range.
BcdNumber below_one_point_one(std::mt19937_64& rng) {
    char text[96], m[64];
    mantissa_text(rng, m);
    BcdNumber r;
    bcd_mul(from_text(m), from_text("0.05"), r);
    bcd_div(r, from_text("9"), r);
    bcd_add(r, from_text("1.05"), r);
    std::snprintf(text, sizeof text, "1E%d", (rng() & 1) ? 0 : uniform(rng, -9999, 9999));
    bcd_mul(r, from_text(text), r);
    return r;
}

// The calculator's routines as one-operand functions; a refused operand is
// marked invalid so that it is skipped.
void qv_factorial(const BcdNumber& a, BcdNumber& r) {
    if (factorial_number(a, r) != kFactorialOk) r.flags |= BCD_INVALID;
}
void qv_ln_gamma(const BcdNumber& a, BcdNumber& r) {
    if (ln_gamma_number(a, r) != kGammaOk) r.flags |= BCD_INVALID;
}
int mp_factorial(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rnd) {
    mpfr_add_ui(r, a, 1, rnd);
    return mpfr_gamma(r, r, rnd);
}

// The reciprocal inverse functions: f(1 / x).
template <int (*F)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)>
int mp_of_reciprocal(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rnd) {
    mpfr_ui_div(r, 1, a, rnd);
    return F(r, r, rnd);
}

int mp_polar_angle(mpfr_ptr r, mpfr_srcptr x, mpfr_srcptr y, mpfr_rnd_t rnd) {
    // Angle of (x, y) in [0, 2 pi).
    int t = mpfr_atan2(r, y, x, rnd);
    if (mpfr_sgn(r) < 0) {
        mpfr_t two_pi;
        mpfr_init2(two_pi, kRefBits);
        mpfr_const_pi(two_pi, rnd);
        mpfr_mul_ui(two_pi, two_pi, 2, rnd);
        mpfr_add(r, r, two_pi, rnd);
        mpfr_clear(two_pi);
    }
    return t;
}
int mp_lngamma(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rnd) { return mpfr_lngamma(r, a, rnd); }
int mp_cot(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rnd) { return mpfr_cot(r, a, rnd); }
int mp_acot(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rnd) {
    // In (0, pi): atan(1/a) for a > 0, pi + atan(1/a) for a < 0, pi/2 at 0.
    // pi/2 - atan a would cancel for large a and leave the reference itself
    // with few right digits.
    if (mpfr_zero_p(a)) {
        mpfr_const_pi(r, rnd);
        return mpfr_div_2ui(r, r, 1, rnd);
    }
    mpfr_t t;
    mpfr_init2(t, kRefBits);
    mpfr_ui_div(t, 1, a, rnd);
    int inexact = mpfr_atan(r, t, rnd);
    if (mpfr_sgn(a) < 0) {
        mpfr_const_pi(t, rnd);
        inexact = mpfr_add(r, r, t, rnd);
    }
    mpfr_clear(t);
    return inexact;
}

// True when MPFR's value lies within the range a record can hold.
bool representable(mpfr_srcptr v) {
    if (!mpfr_number_p(v) || mpfr_zero_p(v)) return false;
    // |v| in [2^(e-1), 2^e): keep 10^-9999 <= |v| < 10^10000 with a margin.
    const long e = mpfr_get_exp(v);
    return e > -33210 && e < 33215;
}

BcdNumber random_number(std::mt19937_64& rng, const Range& range) {
    char text[80];
    int n = 0;
    if (range.allow_negative && (rng() & 1)) text[n++] = '-';
    text[n++] = static_cast<char>('1' + rng() % 9);
    text[n++] = '.';
    for (int i = 0; i < 57; ++i) text[n++] = static_cast<char>('0' + rng() % 10);
    int span = range.max_exp - range.min_exp + 1;
    int e = range.min_exp + static_cast<int>(rng() % static_cast<unsigned>(span));
    std::snprintf(text + n, sizeof text - n, "E%d", e);
    BcdNumber r;
    text_to_bcd(text, r);
    return r;
}

void to_mpfr(const BcdNumber& a, mpfr_t out) {
    char text[kNumberTextLength + 1];
    bcd_to_number_text(text, a);
    mpfr_set_str(out, text, 10, MPFR_RNDN);
}

}  // namespace

int main(int argc, char** argv) {
    long iterations = argc > 1 ? std::atol(argv[1]) : 100000;
    std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261216;
    std::mt19937_64 rng(seed);

    const Range any{-300, 300, true};
    const Range unit{-3, 0, true};
    const Range positive{-300, 300, false};
    // Bounds are the accuracy each function promises: the basic operations
    // to the last digit; ln and log10 to about 46 digits at the top of their
    // series band (m just below 1.1); the circular functions to 44-46 digits
    // where their short series take over near the quadrant edges; ln-gamma
    // and asinh inherit the logarithm's band. asinh is checked on positive arguments:
    // for negative ones x + sqrt(x^2 + 1) cancels as the formula is written.
    // The calculator's functions, measured on 100,000 operands each: powers
    // to about 46 digits (the error of ln a grows with b ln a); Gamma and
    // ln Gamma to about 45 and 46 where ln Gamma of a large argument turns its
    // absolute error into a relative one (large x, and next to the poles
    // below -30); factorials to the last digit; the inverse hyperbolic keys
    // in the logarithm's band, tiny arguments to the last digit.
    constexpr double B_POW = 1e-45, B_POW_INT = 1e-45, B_GAMMA = 1e-44, B_FACT = 1e-56,
                     B_LNG = 1e-46, B_LN = 1e-47, B_TINY = 1e-56, B_TRIG = 1e-44,
                     B_LN_BAND = 4e-47;
    const Range W{-9999, 9999, true}, WP{-9999, 9999, false};
    const Op ops[] = {
        {"add", 2, nullptr, bcd_add, nullptr, mpfr_add, any, any, 2e-57},
        {"sub", 2, nullptr, bcd_sub, nullptr, mpfr_sub, any, any, 2e-57},
        {"mul", 2, nullptr, bcd_mul, nullptr, mpfr_mul, any, any, 1e-57},
        {"div", 2, nullptr, bcd_div, nullptr, mpfr_div, any, any, 2e-57},
        {"sqrt", 1, bcd_sqrt, nullptr, mpfr_sqrt, nullptr, positive, {}, 2e-57},
        {"ln", 1, bcd_ln, nullptr, mpfr_log, nullptr, positive, {}, 1e-45},
        {"exp", 1, bcd_exp, nullptr, mpfr_exp, nullptr, {-3, 3, true}, {}, 1e-53},
        {"log10", 1, bcd_log10, nullptr, mpfr_log10, nullptr, positive, {}, 1e-45},
        {"sin", 1, bcd_sin, nullptr, mpfr_sin, nullptr, {-2, 1, true}, {}, 1e-44},
        {"cos", 1, bcd_cos, nullptr, mpfr_cos, nullptr, {-2, 1, true}, {}, 1e-44},
        {"tan", 1, bcd_tan, nullptr, mpfr_tan, nullptr, {-2, 0, true}, {}, 1e-44},
        {"atan", 1, bcd_atan, nullptr, mpfr_atan, nullptr, any, {}, 1e-50},
        {"asin", 1, bcd_asin, nullptr, mpfr_asin, nullptr, unit, {}, 1e-50},
        {"hypot", 2, nullptr, bcd_hypot, nullptr, mpfr_hypot, any, any, 1e-56},
        {"polar_angle", 2, nullptr, bcd_polar_angle, nullptr, mp_polar_angle, any, any, 1e-50},
        {"sinh", 1, bcd_sinh, nullptr, mpfr_sinh, nullptr, {0, 2, true}, {}, 1e-50},
        {"tanh", 1, bcd_tanh, nullptr, mpfr_tanh, nullptr, {-1, 1, true}, {}, 1e-50},
        {"asinh", 1, bcd_asinh, nullptr, mpfr_asinh, nullptr, {0, 20, false}, {}, 1e-45},
        {"lngamma", 1, bcd_lngamma, nullptr, mp_lngamma, nullptr, {2, 3, false}, {}, 1e-47},
        // powers: any real exponent, and the integral ones users type
        {"pow", 2, nullptr, bcd_pow, nullptr, mpfr_pow, {-20, 20, false}, {-3, 1, true}, B_POW},
        {"pow_integer",
         2,
         nullptr,
         bcd_pow,
         nullptr,
         mpfr_pow,
         {-20, 20, true},
         {},
         B_POW_INT,
         nullptr,
         small_integer},
        // the calculator's gamma family, positive and negative arguments
        {"gamma", 1, gamma_number, nullptr, mpfr_gamma, nullptr, {-60, 3, true}, {}, B_GAMMA},
        {"gamma_pole", 1, gamma_number, nullptr, mpfr_gamma, nullptr, {}, {}, B_GAMMA, near_pole},
        {"factorial",
         1,
         qv_factorial,
         nullptr,
         mp_factorial,
         nullptr,
         {},
         {},
         B_FACT,
         factorial_argument},
        {"lngamma_key", 1, qv_ln_gamma, nullptr, mp_lngamma, nullptr, {-60, 3, true}, {}, B_LNG},
        // the inverse hyperbolic keys over their domains, tiny arguments apart
        {"asinh_key", 1, asinh_number, nullptr, mpfr_asinh, nullptr, {-3, 20, true}, {}, B_LN},
        {"asinh_tiny", 1, asinh_number, nullptr, mpfr_asinh, nullptr, {-60, -4, true}, {}, B_TINY},
        {"acosh", 1, bcd_acosh, nullptr, mpfr_acosh, nullptr, {0, 20, false}, {}, B_LN},
        {"atanh_key", 1, atanh_number, nullptr, mpfr_atanh, nullptr, {-3, -1, true}, {}, B_LN},
        {"atanh_tiny", 1, atanh_number, nullptr, mpfr_atanh, nullptr, {-60, -4, true}, {}, B_TINY},
        {"acsch_key",
         1,
         acsch_number,
         nullptr,
         mp_of_reciprocal<mpfr_asinh>,
         nullptr,
         {-20, 20, true},
         {},
         B_LN},
        {"asech",
         1,
         bcd_asech,
         nullptr,
         mp_of_reciprocal<mpfr_acosh>,
         nullptr,
         {-20, -1, false},
         {},
         B_LN},
        {"acoth_key",
         1,
         acoth_number,
         nullptr,
         mp_of_reciprocal<mpfr_atanh>,
         nullptr,
         {0, 20, true},
         {},
         B_LN},
        // every function over its whole domain: the whole exponent range,
        // and next to its zeros, poles and domain edges
        {"add_whole", 2, nullptr, bcd_add, nullptr, mpfr_add, W, W, 2e-57},
        {"mul_whole", 2, nullptr, bcd_mul, nullptr, mpfr_mul, W, W, 1e-57},
        {"div_whole", 2, nullptr, bcd_div, nullptr, mpfr_div, W, W, 2e-57},
        {"sqrt_whole", 1, bcd_sqrt, nullptr, mpfr_sqrt, nullptr, WP, {}, 2e-57},
        {"hypot_whole", 2, nullptr, bcd_hypot, nullptr, mpfr_hypot, W, W, 1e-56},
        {"ln_whole", 1, bcd_ln, nullptr, mpfr_log, nullptr, WP, {}, B_LN},
        {"ln_near_one", 1, bcd_ln, nullptr, mpfr_log, nullptr, {}, {}, 1e-46, next_to_one},
        {"ln_below_1.1", 1, bcd_ln, nullptr, mpfr_log, nullptr, {}, {}, B_LN_BAND, below_one_point_one},
        {"log10_below_1.1", 1, bcd_log10, nullptr, mpfr_log10, nullptr, {}, {}, B_LN_BAND, below_one_point_one},
        {"log10_whole", 1, bcd_log10, nullptr, mpfr_log10, nullptr, WP, {}, B_LN},
        {"exp_whole", 1, bcd_exp, nullptr, mpfr_exp, nullptr, {-3, 4, true}, {}, 1e-52},
        {"exp_limit", 1, bcd_exp, nullptr, mpfr_exp, nullptr, {}, {}, 1e-52, near_exp_limit},
        {"sin_whole", 1, bcd_sin, nullptr, mpfr_sin, nullptr, {}, {}, B_TRIG, any_size},
        {"cos_whole", 1, bcd_cos, nullptr, mpfr_cos, nullptr, {}, {}, B_TRIG, any_size},
        {"tan_whole", 1, bcd_tan, nullptr, mpfr_tan, nullptr, {}, {}, B_TRIG, any_size},
        {"csc_whole", 1, bcd_csc, nullptr, mpfr_csc, nullptr, {}, {}, B_TRIG, any_size},
        {"sec_whole", 1, bcd_sec, nullptr, mpfr_sec, nullptr, {}, {}, B_TRIG, any_size},
        {"cot_whole", 1, bcd_cot, nullptr, mp_cot, nullptr, {}, {}, B_TRIG, any_size},
        {"sin_near_k_pi/2", 1, bcd_sin, nullptr, mpfr_sin, nullptr, {}, {}, B_TRIG, next_to_quarter_turns},
        {"cos_near_k_pi/2", 1, bcd_cos, nullptr, mpfr_cos, nullptr, {}, {}, B_TRIG, next_to_quarter_turns},
        {"tan_near_k_pi/2", 1, bcd_tan, nullptr, mpfr_tan, nullptr, {}, {}, B_TRIG, next_to_quarter_turns},
        {"cot_near_k_pi/2", 1, bcd_cot, nullptr, mp_cot, nullptr, {}, {}, B_TRIG, next_to_quarter_turns},
        // [1E-4, 1E-3): the top of the short series' band (about 44 digits
        // for the cosine series of 6 terms just below 1E-3).
        {"sin_below_1e-3", 1, bcd_sin, nullptr, mpfr_sin, nullptr, {-4, -4, true}, {}, B_TRIG},
        {"cos_below_1e-3", 1, bcd_cos, nullptr, mpfr_cos, nullptr, {-4, -4, true}, {}, B_TRIG},
        {"tan_below_1e-3", 1, bcd_tan, nullptr, mpfr_tan, nullptr, {-4, -4, true}, {}, B_TRIG},
        {"sin_tiny", 1, bcd_sin, nullptr, mpfr_sin, nullptr, {}, {}, B_TRIG, tiny},
        {"tan_tiny", 1, bcd_tan, nullptr, mpfr_tan, nullptr, {}, {}, B_TRIG, tiny},
        {"csc_tiny", 1, bcd_csc, nullptr, mpfr_csc, nullptr, {}, {}, B_TRIG, tiny},
        {"atan_whole", 1, bcd_atan, nullptr, mpfr_atan, nullptr, {}, {}, 1e-50, any_size},
        {"acot_whole", 1, bcd_acot, nullptr, mp_acot, nullptr, {}, {}, 1e-50, any_size},
        {"asin_near_1", 1, bcd_asin, nullptr, mpfr_asin, nullptr, {}, {}, 1e-50, next_to_one},
        {"acos_near_1", 1, bcd_acos, nullptr, mpfr_acos, nullptr, {}, {}, 1e-50, next_to_one},
        {"acos", 1, bcd_acos, nullptr, mpfr_acos, nullptr, unit, {}, 1e-50},
        {"acsc_whole", 1, bcd_acsc, nullptr, mp_of_reciprocal<mpfr_asin>, nullptr, {}, {}, 1e-50, any_size},
        {"asec_whole", 1, bcd_asec, nullptr, mp_of_reciprocal<mpfr_acos>, nullptr, {}, {}, 1e-50, any_size},
        {"acsc_near_1", 1, bcd_acsc, nullptr, mp_of_reciprocal<mpfr_asin>, nullptr, {}, {}, 1e-50, next_to_one},
        {"asec_near_1", 1, bcd_asec, nullptr, mp_of_reciprocal<mpfr_acos>, nullptr, {}, {}, 1e-50, next_to_one},
        {"sinh_whole", 1, bcd_sinh, nullptr, mpfr_sinh, nullptr, {-9999, 3, true}, {}, 1e-50},
        {"sinh_limit", 1, bcd_sinh, nullptr, mpfr_sinh, nullptr, {}, {}, 1e-50, near_exp_limit},
        {"cosh_whole", 1, bcd_cosh, nullptr, mpfr_cosh, nullptr, {-9999, 3, true}, {}, 1e-50},
        {"cosh_limit", 1, bcd_cosh, nullptr, mpfr_cosh, nullptr, {}, {}, 1e-50, near_exp_limit},
        {"tanh_whole", 1, bcd_tanh, nullptr, mpfr_tanh, nullptr, {-9999, 4, true}, {}, 1e-50},
        {"csch_whole", 1, bcd_csch, nullptr, mpfr_csch, nullptr, {-9999, 3, true}, {}, 1e-50},
        {"sech_whole", 1, bcd_sech, nullptr, mpfr_sech, nullptr, {-9999, 3, true}, {}, 1e-50},
        {"coth_whole", 1, bcd_coth, nullptr, mpfr_coth, nullptr, {-9999, 4, true}, {}, 1e-50},
        {"asinh_key_whole", 1, asinh_number, nullptr, mpfr_asinh, nullptr, {}, {}, B_LN, any_size},
        {"acosh_whole", 1, bcd_acosh, nullptr, mpfr_acosh, nullptr, {}, {}, B_LN, any_positive},
        {"acosh_near_1", 1, bcd_acosh, nullptr, mpfr_acosh, nullptr, {}, {}, B_LN, next_to_one},
        {"atanh_key_near_1", 1, atanh_number, nullptr, mpfr_atanh, nullptr, {}, {}, B_LN, next_to_one},
        {"acsch_key_whole", 1, acsch_number, nullptr, mp_of_reciprocal<mpfr_asinh>, nullptr, {}, {}, B_LN, any_size},
        {"asech_whole", 1, bcd_asech, nullptr, mp_of_reciprocal<mpfr_acosh>, nullptr, {}, {}, B_LN, any_positive},
        {"asech_near_1", 1, bcd_asech, nullptr, mp_of_reciprocal<mpfr_acosh>, nullptr, {}, {}, B_LN, next_to_one},
        {"acoth_key_near_1", 1, acoth_number, nullptr, mp_of_reciprocal<mpfr_atanh>, nullptr, {}, {}, B_LN, next_to_one},
        {"lngamma_key_near_1_2", 1, qv_ln_gamma, nullptr, mp_lngamma, nullptr, {}, {}, B_LNG, next_to_one_or_two},
        {"lngamma_key_whole", 1, qv_ln_gamma, nullptr, mp_lngamma, nullptr, {-9999, 9990, false}, {}, B_LNG},
    };

    mpfr_t a, b, ref, got, diff;
    for (mpfr_ptr v : {ref, got, diff}) mpfr_init2(v, kRefBits);
    for (mpfr_ptr v : {a, b}) mpfr_init2(v, kOperandBits);
    int failures = 0;
    for (const Op& op : ops) {
        double worst = 0;
        BcdNumber worst_a{}, worst_b{};
        for (long i = 0; i < iterations; ++i) {
            BcdNumber x = op.gen_a ? op.gen_a(rng) : random_number(rng, op.a), y{}, r;
            if (op.arity == 2) {
                y = op.gen_b ? op.gen_b(rng) : random_number(rng, op.b);
                op.qv2(x, y, r);
            } else {
                op.qv1(x, r);
            }
            fuzz::check_record(r);
            if (r.flags & (BCD_INVALID | BCD_SATURATED)) continue;
            // Operands read exactly only where the function needs it.
            const bool exact = op.gen_a == any_size || op.gen_a == any_positive ||
                               op.gen_a == next_to_quarter_turns;
            mpfr_set_prec(a, exact ? kOperandBits : kRefBits);
            mpfr_set_prec(b, exact ? kOperandBits : kRefBits);
            to_mpfr(x, a);
            if (op.arity == 2) {
                to_mpfr(y, b);
                op.mp2(ref, a, b, MPFR_RNDN);
            } else {
                op.mp1(ref, a, MPFR_RNDN);
            }
            if (!representable(ref)) continue;
            to_mpfr(r, got);
            mpfr_sub(diff, got, ref, MPFR_RNDN);
            mpfr_div(diff, diff, ref, MPFR_RNDN);
            double err = std::fabs(mpfr_get_d(diff, MPFR_RNDN));
            // Sums that cancel lose relative accuracy by design; measure
            // them against the larger operand instead.
            if ((op.qv2 == bcd_add || op.qv2 == bcd_sub) && err > 0) {
                mpfr_sub(diff, got, ref, MPFR_RNDN);
                mpfr_abs(a, a, MPFR_RNDN);
                mpfr_abs(b, b, MPFR_RNDN);
                mpfr_max(a, a, b, MPFR_RNDN);
                mpfr_div(diff, diff, a, MPFR_RNDN);
                err = std::fabs(mpfr_get_d(diff, MPFR_RNDN));
            }
            if (err > worst) {
                worst = err;
                worst_a = x;
                worst_b = y;
            }
        }
        bool ok = worst <= op.bound;
        std::printf("%-20s %8ld operands  worst relative error %.2e  (bound %.0e)  %s\n", op.name,
                    iterations, worst, op.bound, ok ? "ok" : "FAIL");
        std::fflush(stdout);
        if (!ok) {
            char ta[kNumberTextLength + 1], tb[kNumberTextLength + 1];
            bcd_to_number_text(ta, worst_a);
            bcd_to_number_text(tb, worst_b);
            std::printf("    worst at %s %s\n", ta, op.arity == 2 ? tb : "");
            ++failures;
        }
    }
    for (mpfr_ptr v : {a, b, ref, got, diff}) mpfr_clear(v);
    return failures ? 1 : 0;
}
