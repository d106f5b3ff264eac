// Coefficients of the Stirling series of ln Gamma.
#pragma once

#include "engine/bcd.h"

// Row k (0..27) is B(2k+2) / ((2k+2)(2k+1)), B the Bernoulli numbers,
// rounded half up to 58 significant digits.
extern const BcdNumber StirlingCoeffs[28];
