/* Quorvel's decimal engine: 58-digit packed-BCD floating point.
 *
 * This header compiles as C (C11 or later) and as C++ (C++11 or later).
 * Link with -lquorvel-engine (pkg-config quorvel-engine, or CMake's
 * find_package(QuorvelEngine) and the target Quorvel::engine).
 *
 * A number is a 32-byte BcdNumber: a sign, a decimal exponent from -9999 to
 * +9999 and 58 significant decimal digits. Every entry takes its operands
 * first and its result last, by pointer; the result may be one of the
 * operands. The engine never reports errors by code: an operation without a
 * valid result gives a value marked BCD_INVALID, an overflow gives
 * bcd_max_pos or bcd_max_neg (marked BCD_SATURATED) and an underflow gives
 * zero. Test the marks with (r.flags & BCD_INVALID) and so on.
 *
 * Accuracy below is the worst relative error measured against MPFR at 512
 * bits over random 58-digit operands; 1.7E-58 is half a unit of the 58th
 * digit, 1E-56 one unit of the 56th.
 *
 * Every entry is a pure function of its operands: no global or static
 * mutable state, no I/O, no heap memory, no dependence on the C locale.
 * Any number of threads may call any entry at once.
 *
 * Compatibility: the soname (libquorvel-engine.so.0) changes when an entry
 * is removed or renamed or its parameters change, when the layout of
 * BcdNumber changes, or when a flag bit changes its meaning. Adding entries
 * or constants keeps it.
 */
#ifndef QUORVEL_ENGINE_H
#define QUORVEL_ENGINE_H

#include <stdint.h>

#define QUORVEL_ENGINE_VERSION_MAJOR 0
#define QUORVEL_ENGINE_VERSION_MINOR 1
#define QUORVEL_ENGINE_VERSION_PATCH 0
/* The version as one number, major * 10000 + minor * 100 + patch. */
#define QUORVEL_ENGINE_VERSION                                           \
    (QUORVEL_ENGINE_VERSION_MAJOR * 10000 + QUORVEL_ENGINE_VERSION_MINOR * 100 + \
     QUORVEL_ENGINE_VERSION_PATCH)

#if defined(__GNUC__) || defined(__clang__)
#define QUORVEL_ENGINE_API __attribute__((visibility("default")))
#else
#define QUORVEL_ENGINE_API
#endif

/* ------------------------------------------------------------------------
 * The number record
 * ------------------------------------------------------------------------ */

/* Flag bits of BcdNumber.flags; the other four bits are always 0. */
#define BCD_NEG 0x80       /* mantissa negative */
#define BCD_EXPNEG 0x40    /* exponent negative */
#define BCD_SATURATED 0x20 /* the largest magnitude, standing for an overflow */
#define BCD_INVALID 0x02   /* the operation had no valid result */

#define BCD_DIGITS 58 /* significant digits d0..d57 */
/* Length of the number text: sign, d0, '.', d1..d57, 'E', sign, 4 digits
 * ("+3.141...975E+0000"); a buffer for it takes BCD_TEXT_LENGTH + 1 bytes. */
#define BCD_TEXT_LENGTH 66

/* Byte 0: flags. Bytes 1-2: four packed exponent digits, thousands first.
 * Bytes 3-31: 58 packed mantissa digits, d0 in the high nibble of mant[0].
 * Value: (-1 if BCD_NEG) * d0.d1...d57 * 10^(+-exponent). A nonzero number
 * has d0 != 0; zero is all bytes 0, and a number is zero exactly when
 * mant[0] is 0. Initialise a record with an entry or a constant, or
 * zero-fill it. */
typedef struct BcdNumber {
    uint8_t flags;
    uint8_t exp_hi;
    uint8_t exp_lo;
    uint8_t mant[29];
} BcdNumber;

#ifdef __cplusplus
static_assert(sizeof(BcdNumber) == 32, "BcdNumber is 32 bytes");
extern "C" {
#else
_Static_assert(sizeof(BcdNumber) == 32, "BcdNumber is 32 bytes");
#endif

/* The library's version, "major.minor.patch", for a check at run time. */
QUORVEL_ENGINE_API const char *bcd_version(void);

/* ------------------------------------------------------------------------
 * Constants: the true values rounded half up to 58 digits
 * ------------------------------------------------------------------------ */

QUORVEL_ENGINE_API extern const BcdNumber bcd_zero, bcd_one, bcd_two, bcd_ten, bcd_half,
    bcd_minus_one;
/* +-9.99...9E+9999 (58 nines), marked BCD_SATURATED. */
QUORVEL_ENGINE_API extern const BcdNumber bcd_max_pos, bcd_max_neg;
/* pi, 2 pi, pi/2, e, ln 2, ln 10, sqrt 2, sqrt 5, sqrt pi, the golden ratio
 * (1 + sqrt 5)/2 and Euler's gamma 0.5772... */
QUORVEL_ENGINE_API extern const BcdNumber bcd_pi, bcd_two_pi, bcd_half_pi, bcd_e, bcd_ln2,
    bcd_ln10, bcd_sqrt2, bcd_sqrt5, bcd_sqrt_pi, bcd_phi, bcd_euler_gamma;

/* The engine's own C++ sources call the entries by reference only
 * (engine/bcd.h); the file that defines these pointer forms sees both. */
#if !defined(QUORVEL_ENGINE_IN_TREE) || defined(QUORVEL_ENGINE_POINTER_ENTRIES)

/* ------------------------------------------------------------------------
 * Arithmetic (worst error 1.6E-57: correctly rounded or truncated at the
 * 58th digit). Results beyond 9.99...E+9999 saturate, below 1E-9999 are 0.
 * ------------------------------------------------------------------------ */

/* r = a + b, 62-digit frame, truncated to 58 digits. */
QUORVEL_ENGINE_API void bcd_add(const BcdNumber *a, const BcdNumber *b, BcdNumber *r);
/* r = a - b, as bcd_add. */
QUORVEL_ENGINE_API void bcd_sub(const BcdNumber *a, const BcdNumber *b, BcdNumber *r);
/* r = a * b, rounded half up at the 59th digit. */
QUORVEL_ENGINE_API void bcd_mul(const BcdNumber *a, const BcdNumber *b, BcdNumber *r);
/* r = a / b, rounded half up; b = 0 gives bcd_max_pos marked BCD_INVALID. */
QUORVEL_ENGINE_API void bcd_div(const BcdNumber *a, const BcdNumber *b, BcdNumber *r);
/* r = sqrt a, truncated; a < 0 gives a value marked BCD_INVALID. */
QUORVEL_ENGINE_API void bcd_sqrt(const BcdNumber *a, BcdNumber *r);

/* ------------------------------------------------------------------------
 * Comparison, copy, sign, integer and fraction parts, rounding (exact)
 * ------------------------------------------------------------------------ */

/* Copies the 32 bytes of *src into *dst (source first). */
QUORVEL_ENGINE_API void bcd_copy(const BcdNumber *src, BcdNumber *dst);
/* -1, 0 or +1 as a <, =, > b: the sign of the 58-digit difference a - b. */
QUORVEL_ENGINE_API int bcd_cmp(const BcdNumber *a, const BcdNumber *b);
/* r = |a| (clears BCD_NEG). */
QUORVEL_ENGINE_API void bcd_abs(const BcdNumber *a, BcdNumber *r);
/* r = -|a| (sets BCD_NEG), zero stays +0. */
QUORVEL_ENGINE_API void bcd_neg(const BcdNumber *a, BcdNumber *r);
/* r = -a (inverts BCD_NEG), zero stays +0. */
QUORVEL_ENGINE_API void bcd_chs(const BcdNumber *a, BcdNumber *r);
/* r = integer part of a, truncated toward zero. */
QUORVEL_ENGINE_API void bcd_int(const BcdNumber *a, BcdNumber *r);
/* r = fractional part of a, with the sign of a. */
QUORVEL_ENGINE_API void bcd_frac(const BcdNumber *a, BcdNumber *r);
/* r = a rounded half away from zero to n significant digits (n < 1 counts
 * as 1); a saturated a, or n >= 58, comes back unchanged. */
QUORVEL_ENGINE_API void bcd_round(const BcdNumber *a, BcdNumber *r, int n);

/* ------------------------------------------------------------------------
 * Text and conversions
 * ------------------------------------------------------------------------ */

/* Writes the number text of a (BCD_TEXT_LENGTH characters and a NUL) into
 * out, which holds at least 67 bytes. BCD_SATURATED and BCD_INVALID have
 * no text form: the text shows the digits only. */
QUORVEL_ENGINE_API void bcd_to_number_text(char *out, const BcdNumber *a);
/* Reads a number text (exactly the form above) into r. A damaged text still
 * gives valid digits: a short one reads as if padded with '0', a non-digit
 * where a digit belongs counts as 0. */
QUORVEL_ENGINE_API void bcd_from_number_text(const char *text, BcdNumber *r);
/* Strict parser: reads a whole decimal number, [+-]digits[.digits] or
 * [+-].digits with an optional exponent [eE][+-]digits ("-1.5", "2E-30",
 * ".5", "7."), nothing else around it. Returns 0 and the number in r, its
 * digits beyond the 58th dropped (truncation); returns 1 for any other text
 * (empty, spaces, two points, "1-", "inf", NULL...) and 2 for a nonzero
 * value outside 1E-9999 .. 9.99...9E+9999. On failure r is zero marked
 * BCD_INVALID. */
QUORVEL_ENGINE_API int bcd_from_text(const char *text, BcdNumber *r);
/* r = v exactly, rounded half to even to 58 digits (a double has at most 17
 * significant digits that matter, so bcd_to_double gives v back). NaN
 * gives zero marked BCD_INVALID, +-infinity bcd_max_pos / bcd_max_neg. */
QUORVEL_ENGINE_API void bcd_from_double(double v, BcdNumber *r);
/* The double nearest to a (correctly rounded); beyond the double range
 * +-HUGE_VAL or +-0. An a marked BCD_INVALID gives NaN. */
QUORVEL_ENGINE_API double bcd_to_double(const BcdNumber *a);
/* The signed decimal exponent of a (-9999..9999; 0 for zero). */
QUORVEL_ENGINE_API int bcd_exponent(const BcdNumber *a);

/* ------------------------------------------------------------------------
 * Number tests (exact; they do not change their operand)
 * ------------------------------------------------------------------------ */

/* 1 when a is an integer, 2 when its exponent is above 57 (an integer too
 * large for most purposes), else 0. The last two digits d56 and d57 count as
 * noise: 120.00...03 (the 3 in d57) is the integer 120, 119.99...9 is not. */
QUORVEL_ENGINE_API int bcd_is_integer(const BcdNumber *a);
/* 1 when a is an odd integer in the sense of bcd_is_integer, else 0
 * (exponents above 57 give 0: such numbers are even). */
QUORVEL_ENGINE_API int bcd_is_odd(const BcdNumber *a);
/* Stores the integer a into *out and returns 0 (clamped to INT_MIN..INT_MAX);
 * returns 1 for a nonzero magnitude below 1 and 2 for a number with a
 * fraction, both with *out = 0. */
QUORVEL_ENGINE_API int bcd_to_int(const BcdNumber *a, int *out);

/* ------------------------------------------------------------------------
 * Exponential, logarithms, powers
 * ------------------------------------------------------------------------ */

/* r = ln a. a < 0 gives BCD_INVALID; a = 0 gives bcd_max_neg. Error
 * 2.9E-47 next to 1, 1.0E-51 elsewhere. */
QUORVEL_ENGINE_API void bcd_ln(const BcdNumber *a, BcdNumber *r);
/* r = e^a; saturates above about 23025.85, 0 below about -23025.85.
 * Error 2.5E-54 for |a| <= 1000, 3.3E-54 next to overflow. */
QUORVEL_ENGINE_API void bcd_exp(const BcdNumber *a, BcdNumber *r);
/* r = log10 a, as bcd_ln (an invalid or saturated logarithm is returned
 * as is). */
QUORVEL_ENGINE_API void bcd_log10(const BcdNumber *a, BcdNumber *r);
/* r = 10^a, as bcd_exp; a saturated a gives it back unchanged. */
QUORVEL_ENGINE_API void bcd_pow10(const BcdNumber *a, BcdNumber *r);
/* r = a^b as e^(b ln a); a < 0 needs an integral b, else BCD_INVALID.
 * Error 1.0E-46, growing with |b ln a|; integral powers are not exact
 * (2^10 is 1024.00...004), their error stays in the last two digits. */
QUORVEL_ENGINE_API void bcd_pow(const BcdNumber *a, const BcdNumber *b, BcdNumber *r);
/* r = c0 + c1 x + ... + cn x^n by Horner's rule over the n + 1 coefficients
 * table[0..n]; n >= 1. */
QUORVEL_ENGINE_API void bcd_poly(const BcdNumber *table, const BcdNumber *x, BcdNumber *r, int n);

/* ------------------------------------------------------------------------
 * Circular functions (radians; any argument up to 9.99E+9999 is reduced
 * exactly) and their inverses. Error 2.1E-45 next to multiples of pi/2,
 * 1.5E-47 below 1E-3; the inverses 1.2E-56. No 58-digit number is a pole
 * of tan or sec; csc 0 and cot 0 give bcd_max_pos (saturated).
 * ------------------------------------------------------------------------ */

QUORVEL_ENGINE_API void bcd_sin(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_cos(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_tan(const BcdNumber *a, BcdNumber *r);
/* csc = 1/sin, sec = 1/cos, cot = 1/tan. */
QUORVEL_ENGINE_API void bcd_csc(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_sec(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_cot(const BcdNumber *a, BcdNumber *r);
/* atan to (-pi/2, pi/2), acot to (0, pi). */
QUORVEL_ENGINE_API void bcd_atan(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_acot(const BcdNumber *a, BcdNumber *r);
/* asin, acos: |a| <= 1, else BCD_INVALID. */
QUORVEL_ENGINE_API void bcd_asin(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_acos(const BcdNumber *a, BcdNumber *r);
/* acsc = asin(1/a), asec = acos(1/a): |a| >= 1, else BCD_INVALID. */
QUORVEL_ENGINE_API void bcd_acsc(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_asec(const BcdNumber *a, BcdNumber *r);
/* r = the angle of the point (x, y), in [0, 2 pi); (0, 0) gives pi/2. */
QUORVEL_ENGINE_API void bcd_polar_angle(const BcdNumber *x, const BcdNumber *y, BcdNumber *r);
/* r = sqrt(x^2 + y^2) without intermediate overflow; error 1.6E-57. */
QUORVEL_ENGINE_API void bcd_hypot(const BcdNumber *x, const BcdNumber *y, BcdNumber *r);

/* ------------------------------------------------------------------------
 * Hyperbolic functions (error 1.6E-54, 3.3E-54 where they saturate, beyond
 * |a| of about 23026) and their inverses (error 9.1E-49; acosh, asech
 * 1.3E-48; asinh and atanh of |a| < 1E-3, acsch and acoth of |a| >= 1000
 * by their series, about 1E-57). Outside an inverse's domain (acosh
 * a < 1, atanh |a| >= 1, asech outside (0, 1], acoth |a| <= 1) the result
 * is marked BCD_INVALID.
 * ------------------------------------------------------------------------ */

QUORVEL_ENGINE_API void bcd_sinh(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_cosh(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_tanh(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_csch(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_sech(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_coth(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_asinh(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_acosh(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_atanh(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_acsch(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_asech(const BcdNumber *a, BcdNumber *r);
QUORVEL_ENGINE_API void bcd_acoth(const BcdNumber *a, BcdNumber *r);

/* ------------------------------------------------------------------------
 * Logarithm of the gamma function
 * ------------------------------------------------------------------------ */

/* r = ln Gamma(a) for a > 0: Stirling's series for a >= 30 (error within
 * one unit of the 58th digit), below 30 the series at a + n less
 * ln(a (a+1) ... (a+n-1)): an absolute error of a few units of 1E-56,
 * which is a large relative one next to the zeros at 1 and 2. a <= 0 gives zero marked
 * BCD_INVALID; above about 4.3E+9995 the result saturates. */
QUORVEL_ENGINE_API void bcd_lngamma(const BcdNumber *a, BcdNumber *r);

#endif /* the pointer entries */

#ifdef __cplusplus
} /* extern "C" */
#endif

/* C++: the same entries on references, as the engine's own callers write
 * them ("bcd_add(x, y, r)"). The engine's own sources declare these as
 * functions of their own (engine/bcd.h) and skip this block. */
#if defined(__cplusplus) && !defined(QUORVEL_ENGINE_IN_TREE)
#define QUORVEL_ENGINE_UNARY_(f) \
    inline void f(const BcdNumber &a, BcdNumber &r) { f(&a, &r); }
#define QUORVEL_ENGINE_BINARY_(f) \
    inline void f(const BcdNumber &a, const BcdNumber &b, BcdNumber &r) { f(&a, &b, &r); }
QUORVEL_ENGINE_BINARY_(bcd_add)
QUORVEL_ENGINE_BINARY_(bcd_sub)
QUORVEL_ENGINE_BINARY_(bcd_mul)
QUORVEL_ENGINE_BINARY_(bcd_div)
QUORVEL_ENGINE_UNARY_(bcd_sqrt)
QUORVEL_ENGINE_UNARY_(bcd_copy)
inline int bcd_cmp(const BcdNumber &a, const BcdNumber &b) { return bcd_cmp(&a, &b); }
QUORVEL_ENGINE_UNARY_(bcd_abs)
QUORVEL_ENGINE_UNARY_(bcd_neg)
QUORVEL_ENGINE_UNARY_(bcd_chs)
QUORVEL_ENGINE_UNARY_(bcd_int)
QUORVEL_ENGINE_UNARY_(bcd_frac)
inline void bcd_round(const BcdNumber &a, BcdNumber &r, int n) { bcd_round(&a, &r, n); }
inline void bcd_to_number_text(char *out, const BcdNumber &a) { bcd_to_number_text(out, &a); }
inline void bcd_from_number_text(const char *text, BcdNumber &r) { bcd_from_number_text(text, &r); }
inline int bcd_from_text(const char *text, BcdNumber &r) { return bcd_from_text(text, &r); }
inline void bcd_from_double(double v, BcdNumber &r) { bcd_from_double(v, &r); }
inline double bcd_to_double(const BcdNumber &a) { return bcd_to_double(&a); }
inline int bcd_exponent(const BcdNumber &a) { return bcd_exponent(&a); }
inline int bcd_is_integer(const BcdNumber &a) { return bcd_is_integer(&a); }
inline int bcd_is_odd(const BcdNumber &a) { return bcd_is_odd(&a); }
inline int bcd_to_int(const BcdNumber &a, int &out) { return bcd_to_int(&a, &out); }
QUORVEL_ENGINE_UNARY_(bcd_ln)
QUORVEL_ENGINE_UNARY_(bcd_exp)
QUORVEL_ENGINE_UNARY_(bcd_log10)
QUORVEL_ENGINE_UNARY_(bcd_pow10)
QUORVEL_ENGINE_BINARY_(bcd_pow)
inline void bcd_poly(const BcdNumber *table, const BcdNumber &x, BcdNumber &r, int n) {
    bcd_poly(table, &x, &r, n);
}
QUORVEL_ENGINE_UNARY_(bcd_sin)
QUORVEL_ENGINE_UNARY_(bcd_cos)
QUORVEL_ENGINE_UNARY_(bcd_tan)
QUORVEL_ENGINE_UNARY_(bcd_csc)
QUORVEL_ENGINE_UNARY_(bcd_sec)
QUORVEL_ENGINE_UNARY_(bcd_cot)
QUORVEL_ENGINE_UNARY_(bcd_atan)
QUORVEL_ENGINE_UNARY_(bcd_acot)
QUORVEL_ENGINE_UNARY_(bcd_asin)
QUORVEL_ENGINE_UNARY_(bcd_acos)
QUORVEL_ENGINE_UNARY_(bcd_acsc)
QUORVEL_ENGINE_UNARY_(bcd_asec)
QUORVEL_ENGINE_BINARY_(bcd_polar_angle)
QUORVEL_ENGINE_BINARY_(bcd_hypot)
QUORVEL_ENGINE_UNARY_(bcd_sinh)
QUORVEL_ENGINE_UNARY_(bcd_cosh)
QUORVEL_ENGINE_UNARY_(bcd_tanh)
QUORVEL_ENGINE_UNARY_(bcd_csch)
QUORVEL_ENGINE_UNARY_(bcd_sech)
QUORVEL_ENGINE_UNARY_(bcd_coth)
QUORVEL_ENGINE_UNARY_(bcd_asinh)
QUORVEL_ENGINE_UNARY_(bcd_acosh)
QUORVEL_ENGINE_UNARY_(bcd_atanh)
QUORVEL_ENGINE_UNARY_(bcd_acsch)
QUORVEL_ENGINE_UNARY_(bcd_asech)
QUORVEL_ENGINE_UNARY_(bcd_acoth)
QUORVEL_ENGINE_UNARY_(bcd_lngamma)
#undef QUORVEL_ENGINE_UNARY_
#undef QUORVEL_ENGINE_BINARY_
#endif

#endif /* QUORVEL_ENGINE_H */
