// The scientific key families on top of the operation cycle: constants, sign
// and percent, circular, hyperbolic, integer part, logarithms and powers,
// factorials, polar keys, random numbers (computations the cycle calls), and
// the angle-mode and angle-conversion keys (handlers of their own, since they
// draw and erase differently).
//
// Each compute_* reads X and Y, writes op_result (and op_temp), and returns
// the Outcome the cycle acts on: an alert when the operands are refused
// (nothing on the stack has changed then), else how the stack moves before
// op_result is stored in X. None of them draws, except where noted.
#pragma once

#include "calc/calculator.h"

// k_pi, k_e, k_phi, k_eulg: the constant, lifting the stack.
Outcome compute_constant(Calculator& c, int tag);
// math_neg, math_chs, math_abs on X; math_percent Y * (X * 0.01), dropping.
Outcome compute_sign(Calculator& c, int tag);
// Tags 0..5 sin .. cot of X in the angle mode, 6..11 the inverses giving
// angles in the angle mode; sets trig_inverse.
Outcome compute_circular(Calculator& c, int tag);
// Tags 0..5 sinh .. coth, 6..11 the inverses; sets hyp_inverse.
Outcome compute_hyperbolic(Calculator& c, int tag);
// int, signed fraction, fraction in [0, 1), 1/X, ceiling, floor.
Outcome compute_integer_part(Calculator& c, int tag);
// log2, ln, log10, log of X to base Y, 2^X, e^X, 10^X, Y^X.
Outcome compute_log_exp(Calculator& c, int tag);
// X^2, X^3, X^Y, sqrt X, cube root of X, Y-th root of X.
Outcome compute_power_root(Calculator& c, int tag);
// X!, rising and falling factorials, Gamma, ln Gamma, Fibonacci. The
// Fibonacci key of a non-integer shows the "RC_fibint" notice for 2000 ms
// through `ui` before its result is stored.
Outcome compute_factorial(Calculator& c, CalcUi& ui, int tag);
// R->P and P->R (X and Y both change; Y's text is set here), r and theta
// (dropping), angles in the angle mode.
Outcome compute_polar(Calculator& c, int tag);
// A random number in [0, 1) of 56 digits, lifting the stack.
Outcome compute_random(Calculator& c, int tag);

// Release of a polar key: the help erased on the right button; otherwise the
// released face, X's line, and for R->P and P->R Y's line too.
void release_polar(Calculator& c, CalcUi& ui, int tag, int button);

// The angle-mode key: a right press shows its help 2 pixels off the anchor;
// any other press steps the mode 0, 1, 2, 0 ... and draws its face. It never
// ends an entry. Its release erases the help, or does nothing.
void press_angle_mode(Calculator& c, CalcUi& ui, int button);
void release_angle_mode(CalcUi& ui, int button);

// The five angle-conversion labels: end an entry, then the help on the right
// button, else convert X and draw its line at once. They have no faces; the
// release only erases the help.
void press_angle_conversion(Calculator& c, CalcUi& ui, int tag, int button);
void release_angle_conversion(CalcUi& ui, int button);

// ceil_number: the smallest integer >= x; floor_number: the largest <= x.
void ceil_number(const BcdNumber& x, BcdNumber& result);
void floor_number(const BcdNumber& x, BcdNumber& result);
