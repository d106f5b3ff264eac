// Fixed tables of the factorial and gamma routines (generated data in
// calc/gamma_tables.cpp, written by tools/gen_gamma_tables.py).
#pragma once

#include "engine/bcd.h"

constexpr int kFactorialRows = 54;
constexpr int kGammaCoefficients = 19;

// Entry n is n! exactly, n = 0 .. 53. 53! has 58 significant digits followed
// by 12 zeros, the largest factorial the mantissa holds exactly.
extern const BcdNumber FactorialTable[kFactorialRows];

// c_k and d_k, k = 0 .. 18, of R(t) = P(t) / Q(t), the approximation of
// Gamma(t) on 2 <= t <= 3 (R(2) = 1, R(3) = 2 within the last digits).
extern const BcdNumber GammaNumerator[kGammaCoefficients];
extern const BcdNumber GammaDenominator[kGammaCoefficients];
