// Internal routines shared by the circular and inverse circular functions.
// Engine sources only; the public entries are in bcd.h.
#pragma once

#include <cstdint>

#include "engine/bcd.h"

namespace bcd_internal {

// TrigSign: 0x80 when the value computed from the reduced argument must be
// negated at the end, else 0.
constexpr std::uint8_t kTrigNegate = 0x80;

// |x| = (N + d) pi/2 with |d| <= 1/2: quadrant = N mod 4, negative when
// d < 0, a = |d| pi/2 and b = pi/2 - a, each to 58 digits of its own.
struct QuarterTurns {
    int quadrant;
    bool negative;
    BcdNumber a, b;
};
QuarterTurns bcd_quarter_turns(const BcdNumber& x);
// The same always through the 180-digit window of 2/pi, the definition the
// short windows must agree with (for the tests).
QuarterTurns bcd_quarter_turns_long(const BcdNumber& x);

// The decimal rotation: t = X / Y = tan y for 10^-3 <= y <= pi/2, X and Y
// truncated to 58 significant digits before the division.
void bcd_rotate_tangent(const BcdNumber& y, BcdNumber& t);

// The pseudo-division: z = atan x for 0.01 <= x < 10, the angle turned
// truncated to 58 significant digits.
void bcd_vector_atan(const BcdNumber& x, BcdNumber& z);

// Short series by Horner's rule over n terms (n = 2..7; 14 for atan).
void bcd_tan_series(const BcdNumber& x, int n, BcdNumber& r);   // x(1 + c1 x^2 + ...)
void bcd_cot_series(const BcdNumber& w, int n, BcdNumber& r);   // 1/w - w(d0 + d1 w^2 + ...)
void bcd_sin_series(const BcdNumber& s, int n, BcdNumber& r);   // s(1 - s^2/6 + ...)
void bcd_cos_series(const BcdNumber& w, int n, BcdNumber& r);   // 1 - w^2/2 + ...
void bcd_atan_series(const BcdNumber& x, int n, BcdNumber& r);  // x(1 - x^2/3 + ...)

// Term counts by the exponent magnitude e of a series argument below 10^-3.
int tan_series_terms(int e);
int cot_series_terms(int e);
int sin_series_terms(int e);
int cos_series_terms(int e);

// The cores on plain records; the result may be the argument.
void bcd_sin_core(const BcdNumber& x, BcdNumber& r);
void bcd_cos_core(const BcdNumber& x, BcdNumber& r);
void bcd_tan_core(const BcdNumber& x, BcdNumber& r);
void bcd_atan_core(const BcdNumber& x, BcdNumber& r);
void bcd_asin_core(const BcdNumber& x, BcdNumber& r);

// The exponent magnitude when a is below 10^-3 in magnitude (a negative
// exponent of magnitude 4 or more), else 0.
int small_exponent(const BcdNumber& a);

}  // namespace bcd_internal
