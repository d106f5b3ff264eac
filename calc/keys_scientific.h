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

// One function per Computation of the catalogue's rows; run_computation
// (computations.cpp) maps each Computation to its function.
using ComputeFn = Outcome (*)(Operands& c);
Outcome run_computation(Computation computation, Operands& c);

// Arithmetic: Y / X (refused for X = 0), Y * X, Y - X, Y + X, clr.
Outcome compute_divide(Operands& c);
Outcome compute_multiply(Operands& c);
Outcome compute_subtract(Operands& c);
Outcome compute_add(Operands& c);
Outcome compute_clear(Operands& c);
// k_pi, k_e, k_phi, k_eulg: the constant, lifting the stack.
Outcome compute_pi(Operands& c);
Outcome compute_const_e(Operands& c);
Outcome compute_phi(Operands& c);
Outcome compute_euler_gamma(Operands& c);
// math_neg, math_chs, math_abs on X; math_percent Y * (X * 0.01), dropping.
Outcome compute_neg_abs(Operands& c);
Outcome compute_plus_minus(Operands& c);
Outcome compute_abs(Operands& c);
Outcome compute_percent(Operands& c);
// sin .. cot of X in the angle mode; the inverses give angles in the mode.
Outcome compute_sin(Operands& c);
Outcome compute_cos(Operands& c);
Outcome compute_tan(Operands& c);
Outcome compute_csc(Operands& c);
Outcome compute_sec(Operands& c);
Outcome compute_cot(Operands& c);
Outcome compute_asin(Operands& c);
Outcome compute_acos(Operands& c);
Outcome compute_atan(Operands& c);
Outcome compute_acsc(Operands& c);
Outcome compute_asec(Operands& c);
Outcome compute_acot(Operands& c);
// sinh .. coth and their inverses.
Outcome compute_sinh(Operands& c);
Outcome compute_cosh(Operands& c);
Outcome compute_tanh(Operands& c);
Outcome compute_csch(Operands& c);
Outcome compute_sech(Operands& c);
Outcome compute_coth(Operands& c);
Outcome compute_asinh(Operands& c);
Outcome compute_acosh(Operands& c);
Outcome compute_atanh(Operands& c);
Outcome compute_acsch(Operands& c);
Outcome compute_asech(Operands& c);
Outcome compute_acoth(Operands& c);
// int, signed fraction, fraction in [0, 1), 1/X, ceiling, floor.
Outcome compute_int(Operands& c);
Outcome compute_signed_frac(Operands& c);
Outcome compute_frac(Operands& c);
Outcome compute_reciprocal(Operands& c);
Outcome compute_ceil(Operands& c);
Outcome compute_floor(Operands& c);
// log2, ln, log10, log of X to base Y, 2^X, e^X, 10^X, Y^X.
Outcome compute_log2(Operands& c);
Outcome compute_ln(Operands& c);
Outcome compute_log10(Operands& c);
Outcome compute_log_y(Operands& c);
Outcome compute_pow2(Operands& c);
Outcome compute_exp(Operands& c);
Outcome compute_pow10(Operands& c);
Outcome compute_y_pow_x(Operands& c);
// X^2, X^3, X^Y, sqrt X, cube root of X, Y-th root of X.
Outcome compute_square(Operands& c);
Outcome compute_cube(Operands& c);
Outcome compute_x_pow_y(Operands& c);
Outcome compute_sqrt(Operands& c);
Outcome compute_cbrt(Operands& c);
Outcome compute_y_root(Operands& c);
// X!, rising and falling factorials, Gamma, ln Gamma, Fibonacci. The
// Fibonacci key of a non-integer reports the FibonacciNonInteger notice,
// shown before its result is stored.
Outcome compute_factorial(Operands& c);
Outcome compute_rising_factorial(Operands& c);
Outcome compute_falling_factorial(Operands& c);
Outcome compute_gamma(Operands& c);
Outcome compute_ln_gamma(Operands& c);
Outcome compute_fibonacci(Operands& c);
// R->P and P->R (X and Y both change; Y's text is set here), r and theta
// (dropping), angles in the angle mode.
Outcome compute_to_polar(Operands& c);
Outcome compute_to_rect(Operands& c);
Outcome compute_radius(Operands& c);
Outcome compute_theta(Operands& c);
// The angle conversions of X, whatever the angle mode.
Outcome compute_deg_to_rad(Operands& c);
Outcome compute_rad_to_deg(Operands& c);
Outcome compute_deg_to_grad(Operands& c);
Outcome compute_grad_to_deg(Operands& c);
Outcome compute_rad_to_grad(Operands& c);
// A random number in [0, 1) of 56 digits, lifting the stack.
Outcome compute_random(Operands& c);

// ceil_number: the smallest integer >= x; floor_number: the largest <= x.
void ceil_number(const BcdNumber& x, BcdNumber& result);
void floor_number(const BcdNumber& x, BcdNumber& result);
