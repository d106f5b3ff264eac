// Constant tables of the logarithm and exponential digit methods.
#pragma once

#include "engine/bcd.h"

// Row k (0..63) is ln(1 + 10^-k) as a 64-digit packed decimal fraction, the
// tenths digit in the high nibble of byte 0, rounded to 64 places. The digit
// methods use rows 0..58 and read 33 bytes from the start of a row (the row
// and the first byte of the next).
extern const unsigned char LnStepTable[64][32];

// Row k is 1/(2k + 1), k = 0..19, to 58 significant digits.
extern const BcdNumber OddReciprocals[20];
