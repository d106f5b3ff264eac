// Copy, comparison and the three sign operations.
#include <cstring>

#include "engine/bcd.h"
#include "engine/record.h"

void bcd_copy(const BcdNumber& src, BcdNumber& dst) { std::memcpy(&dst, &src, sizeof dst); }

// The sign of a - b as the engine subtraction sees it: two numbers are equal
// when their difference has no nonzero digit among the first 58 positions
// of the one with the larger exponent (1 and 0.999...9 with 58 nines are
// equal), or when the difference falls below 10^-9999.
int bcd_cmp(const BcdNumber& a, const BcdNumber& b) {
    BcdNumber d;
    bcd_sub(a, b, d);
    if (bcd_internal::is_zero(d)) return 0;
    return (d.flags & BCD_NEG) ? -1 : 1;
}

void bcd_abs(const BcdNumber& a, BcdNumber& r) {
    bcd_copy(a, r);
    r.flags &= std::uint8_t(~BCD_NEG);
}

// A zero record keeps its flag byte: there is no negative zero to make.
void bcd_neg(const BcdNumber& a, BcdNumber& r) {
    bcd_copy(a, r);
    if (!bcd_internal::is_zero(r)) r.flags |= BCD_NEG;
}

void bcd_chs(const BcdNumber& a, BcdNumber& r) {
    bcd_copy(a, r);
    if (!bcd_internal::is_zero(r)) r.flags ^= BCD_NEG;
}
