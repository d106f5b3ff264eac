// ln(1 + u) that keeps the digits of a small u, which 1 + u would drop.
#pragma once

#include "engine/bcd.h"

// ln(1 + u) for u > -1: for |u| < 1/2 by the series of 2 atanh(u / (2 + u)),
// good to the last digit however small u is; else ln of the sum.
void log_one_plus(const BcdNumber& u, BcdNumber& result);
