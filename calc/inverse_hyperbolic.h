// The inverse hyperbolic keys' asinh, atanh, acsch and acoth: the engine's
// formulas where they keep their digits, and where they do not (small
// arguments, where 1 + x drops x, and negative ones, where x + sqrt(x^2 + 1)
// cancels), forms with ln(1 + u) and the functions' odd symmetry. acosh and
// asech keep their digits as the engine computes them.
#pragma once

#include "engine/bcd.h"

// asinh x; |x| < 1/2 as ln(1 + y + y^2 / (1 + sqrt(1 + y^2))), y = |x|.
void asinh_number(const BcdNumber& x, BcdNumber& result);
// atanh x; |x| < 1/2 as ln(1 + 2y / (1 - y)) / 2.
void atanh_number(const BcdNumber& x, BcdNumber& result);
// acsch x = asinh(1 / x); |x| > 2 through the small-argument asinh.
void acsch_number(const BcdNumber& x, BcdNumber& result);
// acoth x = atanh(1 / x); |x| > 2 as ln(1 + 2 / (y - 1)) / 2.
void acoth_number(const BcdNumber& x, BcdNumber& result);
