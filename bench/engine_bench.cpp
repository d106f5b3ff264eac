// Times every engine entry beside the same operation in MPFR at 193 bits
// (58 decimal digits need 58 * log2(10) = 192.7 bits), in one run.
//
// Benchmark names are "qv/<op>" and "mpfr/<op>"; bench/report.py pairs them
// with the libmpdec timings of bench/mpdec_bench.py into one table.
#include <benchmark/benchmark.h>
#include <mpfr.h>

#include "calc/factorial.h"
#include "engine/bcd.h"

namespace {

// Every Mp variable, operand and result alike, is set up at this precision, so each MPFR result is
// rounded to 193 bits.
constexpr mpfr_prec_t kPrecision = 193;

// Representative 58-digit operands.
const char* const kA = "1.234567890123456789012345678901234567890123456789012345678";
// The second operand of the binary rows, and the argument of sqrt and log10.
const char* const kB = "9.876543210987654321098765432109876543210987654321098765432";
// Below 1, so it lies inside the domains of asin and atanh; tanh uses it too.
const char* const kSmall = "0.4321098765432109876543210987654321098765432109876543210";
// The argument of both the lngamma row and the gamma row.
const char* const kGammaArg = "123.45678901234567890123456789012345678901234567890123456";
const char* const kFactorialArg = "100";  // beyond the exact table: through Gamma(101)

// Operands by band, so that every road through a function is timed: the
// circular functions below 1 (no reduction), in [1, 10), in [10, 10^6) and
// at 10^100 (the reduction by the long table of 2/pi); ln on the series
// below 1.1, on the digit method and far from 1; e^x small, moderate,
// negative (a division at the end) and near the top of the range.
const char* const kCircular01 = "0.4321098765432109876543210987654321098765432109876543210";
// The same digits as kA, so the [1, 10) band of sin, cos and tan matches the operand of the other
// rows.
const char* const kCircular1 = "1.234567890123456789012345678901234567890123456789012345678";
const char* const kCircular10 = "12345.67890123456789012345678901234567890123456789012345";
const char* const kCircular100 = "1.234567890123456789012345678901234567890123456789012345678E100";
const char* const kLnNear1 = "1.051234567890123456789012345678901234567890123456789012345";
const char* const kLn2 = "2.012345678901234567890123456789012345678901234567890123456";
const char* const kLnLarge = "1.234567890123456789012345678901234567890123456789012345678E500";
const char* const kExpHalf = "0.5123456789012345678901234567890123456789012345678901234567";
const char* const kExp12 = "12.34567890123456789012345678901234567890123456789012345678";
const char* const kExpMinus1000 = "-1000.123456789012345678901234567890123456789012345678901234";
const char* const kExp23000 = "23000.12345678901234567890123456789012345678901234567890123";

// Parses a decimal text into an engine number; each timing function calls it once before its loop,
// so parsing stays out of the measured time.
BcdNumber num(const char* text) {
    BcdNumber r;
    text_to_bcd(text, r);
    return r;
}

// One MPFR variable at the benchmark precision, set from a decimal text.
struct Mp {
    mpfr_t v;
    // Defaults to "0" so result variables can be declared without text; mpfr_set_str rounds the
    // text to nearest at kPrecision.
    explicit Mp(const char* text = "0") {
        mpfr_init2(v, kPrecision);
        mpfr_set_str(v, text, 10, MPFR_RNDN);
    }
    ~Mp() { mpfr_clear(v); }
};

using Unary = void (*)(const BcdNumber&, BcdNumber&);
using Binary = void (*)(const BcdNumber&, const BcdNumber&, BcdNumber&);
using MpUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using MpBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// The operand is parsed once, and every iteration overwrites the same r; DoNotOptimize keeps the
// compiler from dropping the call whose result is otherwise unused.
void qv_unary(benchmark::State& state, Unary f, const char* a) {
    BcdNumber x = num(a), r;
    for (auto _ : state) {
        f(x, r);
        benchmark::DoNotOptimize(r);
    }
}

// As qv_unary, with two operands parsed before the loop.
void qv_binary(benchmark::State& state, Binary f, const char* a, const char* b) {
    BcdNumber x = num(a), y = num(b), r;
    for (auto _ : state) {
        f(x, y, r);
        benchmark::DoNotOptimize(r);
    }
}

// The MPFR twin of qv_unary: the same operand text, rounded to nearest at kPrecision, and one
// result variable reused on each iteration.
void mp_unary(benchmark::State& state, MpUnary f, const char* a) {
    Mp x(a), r;
    for (auto _ : state) {
        f(r.v, x.v, MPFR_RNDN);
        benchmark::DoNotOptimize(r.v);
    }
}

void mp_binary(benchmark::State& state, MpBinary f, const char* a, const char* b) {
    Mp x(a), y(b), r;
    for (auto _ : state) {
        f(r.v, x.v, y.v, MPFR_RNDN);
        benchmark::DoNotOptimize(r.v);
    }
}

// Engine and MPFR forms of the operations that have no direct twin.
void qv_cmp(const BcdNumber& a, const BcdNumber& b, BcdNumber& r) {
    // Stores the comparison result in the flags byte so the timed call leaves a result for
    // DoNotOptimize to keep.
    r.flags = static_cast<std::uint8_t>(bcd_cmp(a, b));
}
int mp_cmp(mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr b, mpfr_rnd_t) {
    // Writes mpfr_cmp's result into the result's sign field for the same reason, and returns 0 as
    // the ternary value the MpBinary shape requires.
    r->_mpfr_sign = mpfr_cmp(a, b);
    return 0;
}
int mp_polar_angle(mpfr_ptr r, mpfr_srcptr x, mpfr_srcptr y, mpfr_rnd_t rnd) {
    // mpfr_atan2 takes y before x, so the arguments are swapped to match the engine's (x, y)
    // order; kA is x and kB is y.
    return mpfr_atan2(r, y, x, rnd);
}
int mp_lngamma(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rnd) { return mpfr_lngamma(r, a, rnd); }

// The key-level gamma and factorial of the calculator core.
void qv_gamma(const BcdNumber& a, BcdNumber& r) { gamma_number(a, r); }
void qv_factorial(const BcdNumber& a, BcdNumber& r) { factorial_number(a, r); }
int mp_factorial(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rnd) {
    // The operand is turned into an unsigned integer (100 for kFactorialArg) on every call, so
    // that conversion is part of the MPFR timing.
    return mpfr_fac_ui(r, mpfr_get_ui(a, MPFR_RNDN), rnd);
}

void qv_to_text(benchmark::State& state) {
    BcdNumber x = num(kA);
    // One extra byte holds the terminator after the longest text the engine writes.
    char out[kNumberTextLength + 1];
    for (auto _ : state) {
        bcd_to_number_text(out, x);
        benchmark::DoNotOptimize(out);
    }
}
void mp_to_text(benchmark::State& state) {
    Mp x(kA);
    char out[128];
    mpfr_exp_t e;
    for (auto _ : state) {
        // Asks for 58 significant decimal digits, the engine's width; the decimal exponent goes to
        // e and is not used.
        mpfr_get_str(out, &e, 10, 58, x.v, MPFR_RNDN);
        benchmark::DoNotOptimize(out);
    }
}
void qv_from_text(benchmark::State& state) {
    BcdNumber r;
    for (auto _ : state) {
        // Parses kA into the same r on every iteration; only the conversion is timed.
        text_to_bcd(kA, r);
        benchmark::DoNotOptimize(r);
    }
}
void mp_from_text(benchmark::State& state) {
    Mp r;
    for (auto _ : state) {
        mpfr_set_str(r.v, kA, 10, MPFR_RNDN);
        benchmark::DoNotOptimize(r.v);
    }
}

// Registers two benchmarks with identical operands under the names "qv/<op>" and "mpfr/<op>", so
// each pair computes the same value.
#define QV_PAIR_UNARY(name, qv, mp, arg)                           \
    BENCHMARK_CAPTURE(qv_unary, name, qv, arg)->Name("qv/" #name); \
    BENCHMARK_CAPTURE(mp_unary, name, mp, arg)->Name("mpfr/" #name)
// A row of one band: label "op@operand".
#define QV_BAND_UNARY(label, qv, mp, arg)                            \
    BENCHMARK_CAPTURE(qv_unary, band, qv, arg)->Name("qv/" label); \
    BENCHMARK_CAPTURE(mp_unary, band, mp, arg)->Name("mpfr/" label)
// The two-operand form of QV_PAIR_UNARY.
#define QV_PAIR_BINARY(name, qv, mp, a, b)                           \
    BENCHMARK_CAPTURE(qv_binary, name, qv, a, b)->Name("qv/" #name); \
    BENCHMARK_CAPTURE(mp_binary, name, mp, a, b)->Name("mpfr/" #name)

QV_PAIR_BINARY(add, bcd_add, mpfr_add, kA, kB);
QV_PAIR_BINARY(sub, bcd_sub, mpfr_sub, kA, kB);
QV_PAIR_BINARY(mul, bcd_mul, mpfr_mul, kA, kB);
QV_PAIR_BINARY(div, bcd_div, mpfr_div, kA, kB);
QV_PAIR_UNARY(sqrt, bcd_sqrt, mpfr_sqrt, kB);
QV_PAIR_BINARY(cmp, qv_cmp, mp_cmp, kA, kB);
// The text conversions take no function argument, so they are registered directly under names of
// the same "qv/" and "mpfr/" pattern.
BENCHMARK(qv_to_text)->Name("qv/to_text");
BENCHMARK(mp_to_text)->Name("mpfr/to_text");
BENCHMARK(qv_from_text)->Name("qv/from_text");
BENCHMARK(mp_from_text)->Name("mpfr/from_text");
// Each logarithm band reuses one label on both sides, so report.py pairs the rows by operand.
QV_BAND_UNARY("ln@1.05", bcd_ln, mpfr_log, kLnNear1);
QV_BAND_UNARY("ln@2", bcd_ln, mpfr_log, kLn2);
QV_BAND_UNARY("ln@1E500", bcd_ln, mpfr_log, kLnLarge);
QV_BAND_UNARY("exp@0.5", bcd_exp, mpfr_exp, kExpHalf);
QV_BAND_UNARY("exp@12.3", bcd_exp, mpfr_exp, kExp12);
QV_BAND_UNARY("exp@-1000", bcd_exp, mpfr_exp, kExpMinus1000);
QV_BAND_UNARY("exp@23000", bcd_exp, mpfr_exp, kExp23000);
QV_PAIR_UNARY(log10, bcd_log10, mpfr_log10, kB);
QV_PAIR_UNARY(pow10, bcd_pow10, mpfr_exp10, kA);
// The base is kB and the exponent kA, that is about 9.88 raised to about 1.23.
QV_PAIR_BINARY(pow, bcd_pow, mpfr_pow, kB, kA);
QV_BAND_UNARY("sin@0.43", bcd_sin, mpfr_sin, kCircular01);
QV_BAND_UNARY("sin@1.23", bcd_sin, mpfr_sin, kCircular1);
QV_BAND_UNARY("sin@1.2E4", bcd_sin, mpfr_sin, kCircular10);
QV_BAND_UNARY("sin@1.2E100", bcd_sin, mpfr_sin, kCircular100);
QV_BAND_UNARY("cos@0.43", bcd_cos, mpfr_cos, kCircular01);
QV_BAND_UNARY("cos@1.23", bcd_cos, mpfr_cos, kCircular1);
QV_BAND_UNARY("cos@1.2E4", bcd_cos, mpfr_cos, kCircular10);
QV_BAND_UNARY("cos@1.2E100", bcd_cos, mpfr_cos, kCircular100);
QV_BAND_UNARY("tan@0.43", bcd_tan, mpfr_tan, kCircular01);
QV_BAND_UNARY("tan@1.23", bcd_tan, mpfr_tan, kCircular1);
QV_BAND_UNARY("tan@1.2E4", bcd_tan, mpfr_tan, kCircular10);
QV_BAND_UNARY("tan@1.2E100", bcd_tan, mpfr_tan, kCircular100);
QV_PAIR_UNARY(atan, bcd_atan, mpfr_atan, kA);
// kSmall is used because asin is defined only on [-1, 1].
QV_PAIR_UNARY(asin, bcd_asin, mpfr_asin, kSmall);
QV_PAIR_BINARY(hypot, bcd_hypot, mpfr_hypot, kA, kB);
QV_PAIR_BINARY(polar_angle, bcd_polar_angle, mp_polar_angle, kA, kB);
QV_PAIR_UNARY(sinh, bcd_sinh, mpfr_sinh, kA);
QV_PAIR_UNARY(tanh, bcd_tanh, mpfr_tanh, kSmall);
QV_PAIR_UNARY(asinh, bcd_asinh, mpfr_asinh, kA);
// atanh needs |x| < 1, which kSmall satisfies.
QV_PAIR_UNARY(atanh, bcd_atanh, mpfr_atanh, kSmall);
QV_PAIR_UNARY(lngamma, bcd_lngamma, mp_lngamma, kGammaArg);
// The engine's gamma goes through the calculator's gamma_number, not a bcd_ function.
QV_PAIR_UNARY(gamma, qv_gamma, mpfr_gamma, kGammaArg);
QV_PAIR_UNARY(factorial, qv_factorial, mp_factorial, kFactorialArg);

}  // namespace

// Supplies main, which runs every benchmark registered above in one process.
BENCHMARK_MAIN();
