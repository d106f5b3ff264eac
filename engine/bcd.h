// Quorvel's decimal engine: 58-digit packed-BCD floating point.
//
// Every number is a 32-byte BcdNumber. Every entry takes its operands first
// and its result last; the result may be one of the operands. The engine
// never reports errors by code: an operation without a valid result returns
// a value marked BCD_INVALID, an overflow returns kMaxPos or kMaxNeg (marked
// BCD_SATURATED), and an underflow returns zero.
//
// The engine is reentrant and thread-safe: every entry is a pure function of
// its operands, working on locals only, with no global or static state
// beyond read-only tables, so any number of threads may call it at once. It
// does no I/O and allocates no heap memory.
#pragma once

#include <cstdint>
#include <type_traits>

// ---------------------------------------------------------------------------
// The number record
// ---------------------------------------------------------------------------

// Flag bits of byte 0.
constexpr std::uint8_t BCD_NEG = 0x80;        // mantissa negative
constexpr std::uint8_t BCD_EXPNEG = 0x40;     // exponent negative
constexpr std::uint8_t BCD_SATURATED = 0x20;  // largest magnitude
constexpr std::uint8_t BCD_INVALID = 0x02;    // no valid result

constexpr int kBcdDigits = 58;  // mantissa digits d0..d57

// Byte 0: flags. Bytes 1-2: four packed exponent digits, thousands first.
// Bytes 3-31: 58 packed mantissa digits, d0 in the high nibble of byte 3.
// Value: (-1 if NEG) * d0.d1...d57 * 10^(+-exponent). Zero is all bytes 0;
// a number is zero exactly when byte 3 is zero.
struct BcdNumber {
    std::uint8_t flags;
    std::uint8_t exp_hi;
    std::uint8_t exp_lo;
    std::uint8_t mant[29];
};
static_assert(sizeof(BcdNumber) == 32);
static_assert(std::is_trivially_copyable_v<BcdNumber>);
static_assert(std::is_standard_layout_v<BcdNumber>);

// The 66-character text form: sign, d0, '.', d1..d57, 'E', sign, 4 digits.
constexpr int kNumberTextLength = 66;
using NumberText = char[kNumberTextLength + 1];

// ---------------------------------------------------------------------------
// Constants (read-only; true values rounded half up to 58 digits)
// ---------------------------------------------------------------------------

extern const BcdNumber kZero, kOne, kTwo, kThree, kHalf, kThird, kHundredth, kTen, kMaxPos,
    kMinusOne, kMaxNeg, kMax999, kSqrt2, kPi, kTwoPi, kHalfPi, kQuarterPi, kTwoOverPi, kPiOver180,
    k180OverPi, k200OverPi, kPiOver200, kE, kLn2, kLn10, kLn10Max, kSqrt2Pi, kLnSqrt2Pi,
    kGammaLimit, kEulerGamma, kSqrtPi, kPhi, kSqrt5;

// ---------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------

// r = a + b, 62-digit frame, truncated to 58 digits.
void bcd_add(const BcdNumber& a, const BcdNumber& b, BcdNumber& r);
// r = a - b.
void bcd_sub(const BcdNumber& a, const BcdNumber& b, BcdNumber& r);
// r = a * b, rounded half up at the 59th digit.
void bcd_mul(const BcdNumber& a, const BcdNumber& b, BcdNumber& r);
// r = a / b; a zero b gives kMaxPos marked BCD_INVALID.
void bcd_div(const BcdNumber& a, const BcdNumber& b, BcdNumber& r);
// r = sqrt a, truncated; a negative a gives a value marked BCD_INVALID.
void bcd_sqrt(const BcdNumber& a, BcdNumber& r);

// ---------------------------------------------------------------------------
// Comparison, copy, sign, integer and fraction parts, rounding
// ---------------------------------------------------------------------------

// Copies the 32 bytes of src into dst.
void bcd_copy(const BcdNumber& src, BcdNumber& dst);
// -1, 0 or +1 as a <, =, > b (equality of the 58-digit difference).
int bcd_cmp(const BcdNumber& a, const BcdNumber& b);
// r = |a|: clears BCD_NEG.
void bcd_abs(const BcdNumber& a, BcdNumber& r);
// r = -|a|: sets BCD_NEG, except on zero.
void bcd_neg(const BcdNumber& a, BcdNumber& r);
// r = -a: inverts BCD_NEG, except on zero.
void bcd_chs(const BcdNumber& a, BcdNumber& r);
// r = integer part of a, truncated toward zero.
void bcd_int(const BcdNumber& a, BcdNumber& r);
// r = fractional part of a, with the sign of a.
void bcd_frac(const BcdNumber& a, BcdNumber& r);
// r = a rounded half away from zero to n significant digits (n >= 1; a
// smaller n counts as 1). A saturated a, or n >= 58, comes back unchanged.
void bcd_round(const BcdNumber& a, BcdNumber& r, int n);

// ---------------------------------------------------------------------------
// Number text and conversions
// ---------------------------------------------------------------------------

// Writes the NumberText of a (66 characters and NUL) into out67.
void bcd_to_number_text(char* out67, const BcdNumber& a);
// Reads a NumberText (exactly the 66-character form) into r. A damaged text
// still gives valid digits: a short one reads as if padded with '0', and a
// non-digit where a digit belongs counts as 0.
void number_text_to_bcd(const char* text, BcdNumber& r);
// Parses the longest leading run of "+-.0123456789eE" of a C string into r.
// Safe on any string: extra digits are dropped, exponents are clamped.
// Only digits and the point take a place in the mantissa part; a '-' there
// makes the number negative wherever it stands ("1-" reads as -1).
void text_to_bcd(const char* text, BcdNumber& r);
// Parses len characters of typed or generated text into a NumberText: the
// same rules as text_to_bcd, over exactly len characters (none if len <= 0).
void normalize_number_text(const char* s, int len, char* out67);
// Converts through the C library's "%lg" text: at most six digits.
void double_to_bcd(double v, BcdNumber& r);
// Converts through the NumberText read with "%lf".
double bcd_to_double(const BcdNumber& a);
// The signed exponent of a.
int bcd_exponent(const BcdNumber& a);
// |v| of a 32-bit int; INT_MIN gives INT_MAX.
int int_abs(int v);

// ---------------------------------------------------------------------------
// Number tests, fixed-point text and display rounding
// ---------------------------------------------------------------------------

// 1 when a is an integer (d56, d57 after the units digit count as noise and
// are cleared), 2 when its exponent is above 57, else 0.
int bcd_is_integer(BcdNumber& a);
// 1 when a is an odd integer, else 0; may clear d56 and d57 like the above.
int bcd_is_odd(BcdNumber& a);
// 0 and the value when a is integral (clamped to the 32-bit range), 1 for a
// nonzero magnitude below 1, 2 for a number with a fraction.
int bcd_to_int(const BcdNumber& a, int& out);
// Fixed-point text with n decimals into out (at least 62 bytes); 0 on
// success, 1 when the number cannot be shown (out untouched), including any
// text that would not fit the 62 bytes.
int format_fixed(char* out, const BcdNumber& a, int n);
// Rounds a NumberText for display: d0..d55 rounded half away from zero.
void round_display_text(const char* text, char* out67);

// ---------------------------------------------------------------------------
// Exponential, logarithms, powers
// ---------------------------------------------------------------------------

void bcd_ln(const BcdNumber& a, BcdNumber& r);
void bcd_exp(const BcdNumber& a, BcdNumber& r);
void bcd_log10(const BcdNumber& a, BcdNumber& r);
void bcd_pow10(const BcdNumber& a, BcdNumber& r);
// r = a^b.
void bcd_pow(const BcdNumber& a, const BcdNumber& b, BcdNumber& r);
// r = c0 + c1 x + ... + cn x^n over n + 1 consecutive coefficients; n >= 1.
void bcd_poly(const BcdNumber* table, const BcdNumber& x, BcdNumber& r, int n);

// ---------------------------------------------------------------------------
// Circular and inverse circular functions (radians)
// ---------------------------------------------------------------------------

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
// r = the angle of the point (x, y) in [0, 2*pi).
void bcd_polar_angle(const BcdNumber& x, const BcdNumber& y, BcdNumber& r);
// r = sqrt(x^2 + y^2).
void bcd_hypot(const BcdNumber& x, const BcdNumber& y, BcdNumber& r);

// ---------------------------------------------------------------------------
// Hyperbolic and inverse hyperbolic functions
// ---------------------------------------------------------------------------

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

// ---------------------------------------------------------------------------
// Logarithm of the gamma function
// ---------------------------------------------------------------------------

// r = ln Gamma(a), for a >= 30 (Stirling series).
void bcd_lngamma(const BcdNumber& a, BcdNumber& r);
