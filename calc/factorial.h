// Factorials, the gamma function and Fibonacci numbers on the decimal engine.
//
// Every routine writes its result into a caller's record and works on copies
// of its operands, so a result may alias an operand. Doubles are used only to
// choose between branches and to convert small integers; all arithmetic is the
// engine's. These routines check no keys and show nothing: the fibgam family's
// handlers do that.
#pragma once

#include "engine/bcd.h"

// Return codes of factorial_number.
constexpr int kFactorialOk = 0;
constexpr int kFactorialBelowOne = 1;  // 0 < |x| < 1
constexpr int kFactorialFraction = 2;  // not an integer
constexpr int kFactorialNegative = 3;  // a negative integer

// Return codes of the two-operand factorials and of ln_gamma_number.
constexpr int kGammaOk = 0;
constexpr int kGammaDomain = 1;

// x! for a non-negative integer x: exact from the table up to 53!, beyond it
// Gamma(x + 1). Integers of 2^31 or more go through the clamped machine
// integer and so give Gamma(x + 1) as well (kMaxPos for any such x). Returns
// one of the codes above; result is written only on kFactorialOk.
int factorial_number(const BcdNumber& x, BcdNumber& result);

// n! for a machine integer: the table up to 53!, else e^(ln Gamma(n + 1)) with
// n + 1 taken through "%lg" (six digits). A negative n gives 0 marked invalid.
void factorial_int(int n, BcdNumber& result);

// Gamma(x): the table for integers 1..54, e^(ln Gamma) above 30, the rational
// approximation R on [2, 3] with the recurrence elsewhere. Negative x above
// -30 by the recurrence shifted up to [2, 3], below by the reflection formula
// in log space with the sine of x's exact fraction. Gamma(0) is 0 marked
// invalid; arguments above the largest representable result give kMaxPos,
// negative ones whose value is below 10^-9999 give zero.
void gamma_number(const BcdNumber& x, BcdNumber& result);

// Gamma(x) as the gamma key computes it: kGammaDomain at the poles (x an
// integer <= 0, however large; result then unwritten), else gamma_number of
// x with the noise digits of an integral x cleared.
int gamma_checked(const BcdNumber& x, BcdNumber& result);

// ln Gamma(x) as the lngamma key computes it: ln of gamma_number from 0 to
// 30, the engine's Stirling series from 30 on, and for negative x ln |Gamma|
// in log space (right also where Gamma underflows). kGammaDomain at the poles
// (x an integer <= 0) and where Gamma(x) is negative; result then unwritten.
int ln_gamma_number(const BcdNumber& x, BcdNumber& result);

// a (a+1) ... (a+n-1) = Gamma(a+n) / Gamma(a). kGammaDomain when a+n is a
// pole of Gamma that the product cannot cancel; result then unwritten. Where
// the table or the two gammas cannot give it, an integer count of up to 100
// factors is multiplied out, a longer one taken as e^(difference of ln
// Gamma); a result beyond the range is kMaxPos or kMaxNeg.
int rising_factorial(const BcdNumber& a, const BcdNumber& n, BcdNumber& result);

// a (a-1) ... (a-n+1) = Gamma(a+1) / Gamma(a-n+1). kGammaDomain when a is a
// negative integer the product cannot avoid; result then unwritten. Large
// operands as for rising_factorial.
int falling_factorial(const BcdNumber& a, const BcdNumber& n, BcdNumber& result);

// F(x): Binet's formula rounded for a non-negative integer x (returns 0),
// else the real-argument value of fibonacci_real (returns 1). Where phi^x
// overflows, F is e^(x ln phi - ln sqrt 5), kMaxPos once that overflows too.
int fibonacci_exact(const BcdNumber& x, BcdNumber& result);

// F(x) = (phi^x - cos(pi x) (phi - 1)^x) / sqrt 5 for any real x; kMaxPos
// or kMaxNeg beyond the range.
void fibonacci_real(const BcdNumber& x, BcdNumber& result);
