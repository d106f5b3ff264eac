// The scientific key families on top of the operation cycle: constants, sign
// and percent, circular, hyperbolic, integer part, logarithms and powers,
// factorials, polar keys, random numbers (computations the cycle calls), and
// the angle-mode and angle-conversion keys (handlers of their own, since they
// draw and erase differently).
//
// Each compute_* reads X and Y, writes op_result (and op_temp) of its
// Operands, and returns the Outcome the cycle acts on: an alert when the
// operands are refused (nothing on the stack has changed then), else how the
// stack moves before op_result is stored in X.
#pragma once

#include "calc/calculator.h"

// k_pi, k_e, k_phi, k_eulg: the constant, lifting the stack.
Outcome compute_constant(Operands& c, int tag);
// math_neg, math_chs, math_abs on X; math_percent Y * (X * 0.01), dropping.
Outcome compute_sign(Operands& c, int tag);
// Tags 0..5 sin .. cot of X in the angle mode, 6..11 the inverses giving
// angles in the angle mode.
Outcome compute_circular(Operands& c, int tag);
// Tags 0..5 sinh .. coth, 6..11 the inverses.
Outcome compute_hyperbolic(Operands& c, int tag);
// int, signed fraction, fraction in [0, 1), 1/X, ceiling, floor.
Outcome compute_integer_part(Operands& c, int tag);
// log2, ln, log10, log of X to base Y, 2^X, e^X, 10^X, Y^X.
Outcome compute_log_exp(Operands& c, int tag);
// X^2, X^3, X^Y, sqrt X, cube root of X, Y-th root of X.
Outcome compute_power_root(Operands& c, int tag);
// X!, rising and falling factorials, Gamma, ln Gamma, Fibonacci. The
// Fibonacci key of a non-integer reports the FibonacciNonInteger notice,
// shown before its result is stored.
Outcome compute_factorial(Operands& c, int tag);
// R->P and P->R (X and Y both change; Y's text is set here), r and theta
// (dropping), angles in the angle mode.
Outcome compute_polar(Operands& c, int tag);
// A random number in [0, 1) of 56 digits, lifting the stack.
Outcome compute_random(Operands& c, int tag);

// Arithmetic: Y / X (refused for X = 0), Y * X, Y - X, Y + X, clr.
Outcome compute_arithmetic(Operands& c, int tag);

// ceil_number: the smallest integer >= x; floor_number: the largest <= x.
void ceil_number(const BcdNumber& x, BcdNumber& result);
void floor_number(const BcdNumber& x, BcdNumber& result);
