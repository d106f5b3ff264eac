// The value of typed or pasted number text.
#pragma once

#include "engine/bcd.h"

// Reads `len` characters of number text: a mantissa of digits with at most
// one point ('-' anywhere in it makes it negative, other characters are
// skipped), then after an 'E' or 'e' a signed exponent. Every digit counts:
// the value is rounded half away from zero to 58 digits, saturates to
// kMaxPos or kMaxNeg (marked) above the range and underflows to zero below
// it. Examples: "10E9999" gives kMaxPos, "0.5E-9999" zero, "1.25E-2" 0.0125;
// no mantissa digit gives zero.
void entry_text_value(const char* s, int len, BcdNumber& value);
