// Constant tables of the logarithm and exponential digit methods.
#pragma once

#include <cstdint>

#include "engine/bcd.h"

// Row k (0..63) is ln(1 + 10^-k) as a 64-digit packed decimal fraction, the
// tenths digit in the high nibble of byte 0, rounded to 64 places. The digit
// methods use rows 0..58 and read 33 bytes from the start of a row (the row
// and the first byte of the next).
extern const unsigned char LnStepTable[64][32];

// Rows 0..58 as the digit methods read them, binary integers counting units
// of 10^-66: the row's 64 digits and the first two of the next row, in four
// 64-bit words, least significant first.
extern const std::uint64_t LnStepCounts[59][4];

// Row k is 1/(2k + 1), k = 0..19, to 58 significant digits.
extern const BcdNumber OddReciprocals[20];
