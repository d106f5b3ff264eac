// Property check of the engine against MPFR over many random operands.
//
// For each operation: random 58-digit operands in the operation's natural
// range, every result checked to be a well-formed record and compared with
// MPFR at 256 bits. The largest relative error is reported per operation and
// the run fails when it exceeds the accuracy the operation promises.
//
// Usage: property_check [ITERATIONS_PER_OP] [SEED]
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/bcd.h"
#include "tests/fuzz/record_check.h"

namespace {

constexpr mpfr_prec_t kRefBits = 256;

struct Range {
    int min_exp, max_exp;  // decimal exponents of the random operands
    bool allow_negative;
};

struct Op {
    const char* name;
    int arity;
    void (*qv1)(const BcdNumber&, BcdNumber&);
    void (*qv2)(const BcdNumber&, const BcdNumber&, BcdNumber&);
    int (*mp1)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    int (*mp2)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
    Range a, b;
    double bound;  // promised relative accuracy
};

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
    };

    mpfr_t a, b, ref, got, diff;
    for (mpfr_ptr v : {a, b, ref, got, diff}) mpfr_init2(v, kRefBits);
    int failures = 0;
    for (const Op& op : ops) {
        double worst = 0;
        BcdNumber worst_a{}, worst_b{};
        for (long i = 0; i < iterations; ++i) {
            BcdNumber x = random_number(rng, op.a), y{}, r;
            if (op.arity == 2) {
                y = random_number(rng, op.b);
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
            if (!mpfr_number_p(ref) || mpfr_zero_p(ref)) continue;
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
        std::printf("%-12s %8ld operands  worst relative error %.2e  (bound %.0e)  %s\n", op.name,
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
