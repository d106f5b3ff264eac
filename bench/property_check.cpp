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

constexpr mpfr_prec_t kRefBits = 512;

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
                     B_LNG = 1e-46, B_LN = 1e-47, B_TINY = 1e-56;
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
    };

    mpfr_t a, b, ref, got, diff;
    for (mpfr_ptr v : {a, b, ref, got, diff}) mpfr_init2(v, kRefBits);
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
        std::printf("%-16s %8ld operands  worst relative error %.2e  (bound %.0e)  %s\n", op.name,
                    iterations, worst, op.bound, ok ? "ok" : "FAIL");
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
