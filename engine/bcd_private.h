// The engine's in-tree interface beyond the installed header: the entries
// on C++ references as the engine's own sources define them, the full table
// of constants (among them those only the calculator needs), the lenient
// text conversions the calculator's entry uses, and the helpers only the
// shell, the tests and the fuzz targets call. Not installed; include
// engine/bcd.h, which brings this and <quorvel/engine.h> together.
#pragma once

#include <cstdint>
#include <type_traits>

#ifndef QUORVEL_ENGINE_IN_TREE
#error "include engine/bcd.h, not engine/bcd_private.h"
#endif
#include "engine/include/quorvel/engine.h"

static_assert(std::is_trivially_copyable_v<BcdNumber>);
static_assert(std::is_standard_layout_v<BcdNumber>);

constexpr int kBcdDigits = BCD_DIGITS;  // mantissa digits d0..d57

// The 66-character text form: sign, d0, '.', d1..d57, 'E', sign, 4 digits.
constexpr int kNumberTextLength = BCD_TEXT_LENGTH;
using NumberText = char[kNumberTextLength + 1];

// ---------------------------------------------------------------------------
// Constants (read-only; true values rounded half up to 58 digits, except
// kLn10Max, one unit low on purpose). The installed header publishes a
// subset under bcd_ names; kLn10Max, kMax999 (10^1000 less one unit),
// kGammaLimit, kHundredth and the degree and grad factors are the
// calculator's own.
// ---------------------------------------------------------------------------

extern const BcdNumber kZero, kOne, kTwo, kThree, kHalf, kThird, kHundredth, kTen, kMaxPos,
    kMinusOne, kMaxNeg, kMax999, kSqrt2, kPi, kTwoPi, kHalfPi, kQuarterPi, kTwoOverPi, kPiOver180,
    k180OverPi, k200OverPi, kPiOver200, kE, kLn2, kLn10, kLn10Max, kSqrt2Pi, kLnSqrt2Pi,
    kGammaLimit, kEulerGamma, kSqrtPi, kPhi, kSqrt5;

// ---------------------------------------------------------------------------
// The entries on references. Each does what the pointer entry of the same
// name in <quorvel/engine.h> does; the pointer entries call these. The
// exceptions are noted.
// ---------------------------------------------------------------------------

void bcd_add(const BcdNumber& a, const BcdNumber& b, BcdNumber& r);
void bcd_sub(const BcdNumber& a, const BcdNumber& b, BcdNumber& r);
void bcd_mul(const BcdNumber& a, const BcdNumber& b, BcdNumber& r);
void bcd_div(const BcdNumber& a, const BcdNumber& b, BcdNumber& r);
void bcd_sqrt(const BcdNumber& a, BcdNumber& r);

void bcd_copy(const BcdNumber& src, BcdNumber& dst);
int bcd_cmp(const BcdNumber& a, const BcdNumber& b);
void bcd_abs(const BcdNumber& a, BcdNumber& r);
void bcd_neg(const BcdNumber& a, BcdNumber& r);
void bcd_chs(const BcdNumber& a, BcdNumber& r);
void bcd_int(const BcdNumber& a, BcdNumber& r);
void bcd_frac(const BcdNumber& a, BcdNumber& r);
void bcd_round(const BcdNumber& a, BcdNumber& r, int n);

void bcd_to_number_text(char* out67, const BcdNumber& a);
// Reads a NumberText into r (bcd_from_number_text in the installed header).
void number_text_to_bcd(const char* text, BcdNumber& r);
// The calculator's lenient parser: the longest leading run of
// "+-.0123456789eE" of a C string. Safe on any string: extra digits are
// dropped, exponents are clamped. Only digits and the point take a place in
// the mantissa part; a '-' there makes the number negative wherever it
// stands ("1-" reads as -1). Library users get the strict bcd_from_text.
void text_to_bcd(const char* text, BcdNumber& r);
// Parses len characters of typed or generated text into a NumberText: the
// same rules as text_to_bcd, over exactly len characters (none if len <= 0).
void normalize_number_text(const char* s, int len, char* out67);
// The calculator's conversion of a double: through the C library's "%lg"
// text, so at most six digits. Library users get bcd_from_double.
void double_to_bcd(double v, BcdNumber& r);
double bcd_to_double(const BcdNumber& a);
int bcd_exponent(const BcdNumber& a);
// |v| of a 32-bit int; INT_MIN gives INT_MAX.
int int_abs(int v);

// Unlike the pointer entries these two clean their argument: when a counts
// as an integer with noise in d56 and d57 (exponent 55 or below), those two
// digits are set to zero in the caller's record, which the calculator's
// factorial and power keys rely on.
int bcd_is_integer(BcdNumber& a);
int bcd_is_odd(BcdNumber& a);
int bcd_to_int(const BcdNumber& a, int& out);
// Fixed-point text with n decimals into out (at least 62 bytes); 0 on
// success, 1 when the number cannot be shown (out untouched), including any
// text that would not fit the 62 bytes.
int format_fixed(char* out, const BcdNumber& a, int n);
// Rounds a NumberText for display: d0..d55 rounded half away from zero.
void round_display_text(const char* text, char* out67);

void bcd_ln(const BcdNumber& a, BcdNumber& r);
void bcd_exp(const BcdNumber& a, BcdNumber& r);
void bcd_log10(const BcdNumber& a, BcdNumber& r);
void bcd_pow10(const BcdNumber& a, BcdNumber& r);
void bcd_pow(const BcdNumber& a, const BcdNumber& b, BcdNumber& r);
void bcd_poly(const BcdNumber* table, const BcdNumber& x, BcdNumber& r, int n);

void bcd_sin(const BcdNumber& a, BcdNumber& r);
void bcd_cos(const BcdNumber& a, BcdNumber& r);
void bcd_tan(const BcdNumber& a, BcdNumber& r);
void bcd_csc(const BcdNumber& a, BcdNumber& r);
void bcd_sec(const BcdNumber& a, BcdNumber& r);
void bcd_cot(const BcdNumber& a, BcdNumber& r);
void bcd_atan(const BcdNumber& a, BcdNumber& r);
void bcd_acot(const BcdNumber& a, BcdNumber& r);
void bcd_asin(const BcdNumber& a, BcdNumber& r);
void bcd_acos(const BcdNumber& a, BcdNumber& r);
void bcd_acsc(const BcdNumber& a, BcdNumber& r);
void bcd_asec(const BcdNumber& a, BcdNumber& r);
void bcd_polar_angle(const BcdNumber& x, const BcdNumber& y, BcdNumber& r);
void bcd_hypot(const BcdNumber& x, const BcdNumber& y, BcdNumber& r);

void bcd_sinh(const BcdNumber& a, BcdNumber& r);
void bcd_cosh(const BcdNumber& a, BcdNumber& r);
void bcd_tanh(const BcdNumber& a, BcdNumber& r);
void bcd_csch(const BcdNumber& a, BcdNumber& r);
void bcd_sech(const BcdNumber& a, BcdNumber& r);
void bcd_coth(const BcdNumber& a, BcdNumber& r);
void bcd_asinh(const BcdNumber& a, BcdNumber& r);
void bcd_acosh(const BcdNumber& a, BcdNumber& r);
void bcd_atanh(const BcdNumber& a, BcdNumber& r);
void bcd_acsch(const BcdNumber& a, BcdNumber& r);
void bcd_asech(const BcdNumber& a, BcdNumber& r);
void bcd_acoth(const BcdNumber& a, BcdNumber& r);

// Stirling's series alone, for a >= 30 (the calculator's only use); below
// 30 it loses accuracy (about 30 digits at 10, 11 at 5) and near or below 1
// it is meaningless. The pointer entry extends it down to any a > 0.
void bcd_lngamma(const BcdNumber& a, BcdNumber& r);
