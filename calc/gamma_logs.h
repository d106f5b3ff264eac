// Gamma at negative arguments and in log space: the pieces the factorial
// family needs where Gamma itself would lose digits, overflow or underflow.
//
// Negative arguments avoid 1 - x (which drops a tiny x) and the sine of an
// inexact pi x (which loses digits near every negative integer): above -30
// Gamma is shifted up by its recurrence, below it the sine is taken of the
// exact fraction of x. Ratios of gammas with large arguments are formed as
// differences of ln Gamma that keep the digits of the ratio.
#pragma once

#include "engine/bcd.h"

// sin(pi x) and cos(pi x) from the exact fraction f = x - n nearest zero:
// (-1)^n sin(pi f) and (-1)^n cos(pi f), right also where pi x keeps no
// fraction digit.
void sine_pi(const BcdNumber& x, BcdNumber& result);
void cosine_pi(const BcdNumber& x, BcdNumber& result);

// ln |Gamma(x)| for any x that is not a pole; negative tells Gamma's sign.
void ln_abs_gamma(const BcdNumber& x, BcdNumber& result, bool& negative);

// ln |Gamma(a + n) / Gamma(a)| and the ratio's sign, for a and a + n not
// poles. Where both are large the difference is taken term by term from
// Stirling's series, so that a + n rounding to a (1E100 and 2.5) loses
// nothing.
void ln_gamma_ratio(const BcdNumber& a, const BcdNumber& n, BcdNumber& result, bool& negative);

// e^d with the sign given; beyond the range kMaxPos or kMaxNeg.
void exp_signed(const BcdNumber& d, bool negative, BcdNumber& result);
