// Integer and fraction parts, and rounding to n significant digits.
#include <cstdint>
#include <cstring>

#include "engine/bcd.h"
#include "engine/record.h"

using namespace bcd_internal;

// Truncation toward zero: every digit after the units digit d_e is cleared.
// A magnitude below 1 gives +0 whatever its sign.
void bcd_int(const BcdNumber& a, BcdNumber& r) {
    if (a.flags & BCD_EXPNEG) {
        r = BcdNumber{};
        return;
    }
    int e = exponent_magnitude(a);
    r = a;
    for (int i = e + 1; i < kBcdDigits; ++i) set_digit(r, i, 0);
}

// The digits after the units digit, moved to the front and renormalised;
// the result keeps only the sign of a (a magnitude below 1 is copied whole).
void bcd_frac(const BcdNumber& a, BcdNumber& r) {
    if (a.flags & BCD_EXPNEG) {
        r = a;
        return;
    }
    int e = exponent_magnitude(a);
    std::uint8_t d[kBcdDigits];
    unpack_mantissa(a, d);
    int first = e + 1;  // first fraction digit
    while (first < kBcdDigits && d[first] == 0) ++first;
    std::uint8_t sign = a.flags & BCD_NEG;
    if (first >= kBcdDigits) {  // no fraction digit, or exponent 57 and above
        r = BcdNumber{};
        return;
    }
    std::uint8_t f[kBcdDigits] = {};
    std::memcpy(f, d + first, std::size_t(kBcdDigits - first));
    r.flags = sign;
    pack_mantissa(f, r);
    set_signed_exponent(r, -(first - e));
}

// Half away from zero at digit index n. A carry out of d0 leaves 1.000...
// and raises the exponent; from +9999 that gives 9.999...9E+9999 with the
// sign bit of a as its only flag. Saturated values and n >= 58 come back
// unchanged; n below 1 is taken as 1.
void bcd_round(const BcdNumber& a, BcdNumber& r, int n) {
    if ((a.flags & BCD_SATURATED) || n >= kBcdDigits) {
        r = a;
        return;
    }
    if (n < 1) n = 1;
    std::uint8_t d[kBcdDigits];
    unpack_mantissa(a, d);
    int carry = d[n] + 5 >= 10;
    for (int i = n - 1; carry && i >= 0; --i) {
        d[i] = std::uint8_t(d[i] + 1);
        carry = d[i] == 10;
        if (carry) d[i] = 0;
    }
    if (carry) d[0] = 1;  // 9.99.. carried out: the field shifted right is 1.000..
    std::memset(d + n, 0, std::size_t(kBcdDigits - n));

    BcdNumber out = a;
    pack_mantissa(d, out);
    if (carry) {
        int e = signed_exponent(a);
        if (e == 9999) {
            std::memset(out.mant, 0x99, sizeof out.mant);
            out.flags = a.flags & BCD_NEG;
        } else {
            set_signed_exponent(out, e + 1);
        }
    }
    r = out;
}
