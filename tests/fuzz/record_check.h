// Validity checks on engine results, shared by the fuzz targets.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/bcd.h"

namespace fuzz {

// Aborts unless r is a well-formed record: packed digits 0..9, only the four
// defined flag bits, exponent 0 positive, a nonzero mantissa normalised, and
// a zero mantissa carrying no exponent.
inline void check_record(const BcdNumber& r) {
    unsigned char b[32];
    std::memcpy(b, &r, 32);
    if (b[0] & 0x1D) std::abort();
    for (int i = 1; i < 32; ++i)
        if ((b[i] >> 4) > 9 || (b[i] & 0x0F) > 9) std::abort();
    bool exp_zero = b[1] == 0 && b[2] == 0;
    if (exp_zero && (b[0] & BCD_EXPNEG)) std::abort();
    if (b[3] == 0) {
        // Zero: every mantissa byte zero and exponent zero; only the sign
        // (a negative power's zero) and the invalid mark may remain.
        for (int i = 3; i < 32; ++i)
            if (b[i]) std::abort();
        if (!exp_zero || (b[0] & ~(BCD_NEG | BCD_INVALID))) std::abort();
    } else if ((b[3] >> 4) == 0) {
        std::abort();
    }
}

// Makes a valid record from 32 arbitrary bytes: digits reduced mod 10,
// undefined flag bits cleared, normal form forced.
inline BcdNumber make_record(const std::uint8_t* p) {
    unsigned char b[32];
    std::memcpy(b, p, 32);
    b[0] &= BCD_NEG | BCD_EXPNEG | BCD_SATURATED | BCD_INVALID;
    for (int i = 1; i < 32; ++i)
        b[i] = static_cast<unsigned char>((((b[i] >> 4) % 10) << 4) | ((b[i] & 0x0F) % 10));
    if ((b[3] >> 4) == 0) b[3] = static_cast<unsigned char>(0x10 | (b[3] & 0x0F));
    if (b[1] == 0 && b[2] == 0) b[0] &= static_cast<unsigned char>(~BCD_EXPNEG);
    if (p[31] == 0xFF) std::memset(b, 0, 32);  // let zero operands occur too
    BcdNumber r;
    std::memcpy(&r, b, 32);
    return r;
}

}  // namespace fuzz
