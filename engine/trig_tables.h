// Constant tables of the circular functions and the arctangent.
#pragma once

#include <cstdint>

#include "engine/bcd.h"

// Row k (0..63) is atan(10^-k) as a 64-digit packed fixed-point number: the
// units digit in the high nibble of byte 0 and 63 decimals after it, rounded
// half up at the 63rd decimal. The rotation and the pseudo-division read
// rows 0..58.
extern const unsigned char AtanStepTable[64][32];

// Rows 0..20 of AtanStepTable as binary integers, the row's 64 digits read
// as one number (atan(10^-k) * 10^63), in four 64-bit words, least
// significant first: the rotation's trial steps compare and subtract them.
extern const std::uint64_t AtanStepCounts[21][4];

// Row k is the coefficient of x^(2k+1) in tan x: 1, 1/3, 2/15, 17/315, ...
extern const BcdNumber TanCoeffs[8];
// Row k is the magnitude of the coefficient of x^(2k+1) in cot x:
// 1/3, 1/45, 2/945, 1/4725, ...
extern const BcdNumber CotCoeffs[7];
// Row k is (-1)^k / (2k+1)!, k = 0..6.
extern const BcdNumber SinCoeffs[7];
// Row k is (-1)^k / (2k)!, k = 0..7.
extern const BcdNumber CosCoeffs[8];
