// Internal helpers on the fields of a BcdNumber: digits, exponent, zero test.
// Engine sources only; the public interface is bcd.h.
#pragma once

#include <cstdint>

#include "engine/bcd.h"

namespace bcd_internal {

// A number is zero exactly when its first mantissa byte (d0, d1) is zero.
inline bool is_zero(const BcdNumber& a) { return a.mant[0] == 0; }

// Digit d_i (0..57) of the mantissa.
inline int digit(const BcdNumber& a, int i) {
    std::uint8_t b = a.mant[i >> 1];
    return (i & 1) ? (b & 0x0F) : (b >> 4);
}

inline void set_digit(BcdNumber& a, int i, int d) {
    std::uint8_t& b = a.mant[i >> 1];
    b = (i & 1) ? std::uint8_t((b & 0xF0) | d) : std::uint8_t((b & 0x0F) | (d << 4));
}

// Exponent magnitude 0..9999 from the two packed bytes.
inline int exponent_magnitude(const BcdNumber& a) {
    return (a.exp_hi >> 4) * 1000 + (a.exp_hi & 0x0F) * 100 + (a.exp_lo >> 4) * 10 +
           (a.exp_lo & 0x0F);
}

inline int signed_exponent(const BcdNumber& a) {
    int m = exponent_magnitude(a);
    return (a.flags & BCD_EXPNEG) ? -m : m;
}

// Writes a signed exponent |e| <= 9999; a zero exponent is positive.
inline void set_signed_exponent(BcdNumber& a, int e) {
    int m = e < 0 ? -e : e;
    a.exp_hi = std::uint8_t(((m / 1000) << 4) | ((m / 100) % 10));
    a.exp_lo = std::uint8_t((((m / 10) % 10) << 4) | (m % 10));
    if (e < 0)
        a.flags |= BCD_EXPNEG;
    else
        a.flags &= std::uint8_t(~BCD_EXPNEG);
}

// Unpacks the 58 mantissa digits into d[0..57].
inline void unpack_mantissa(const BcdNumber& a, std::uint8_t* d) {
    for (int i = 0; i < 29; ++i) {
        d[2 * i] = a.mant[i] >> 4;
        d[2 * i + 1] = a.mant[i] & 0x0F;
    }
}

// Packs d[0..57] into the mantissa.
inline void pack_mantissa(const std::uint8_t* d, BcdNumber& a) {
    for (int i = 0; i < 29; ++i) a.mant[i] = std::uint8_t((d[2 * i] << 4) | d[2 * i + 1]);
}

}  // namespace bcd_internal
