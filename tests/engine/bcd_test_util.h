// Small helpers shared by the engine tests: build a number from text, read
// it back as its 66-character NumberText, and look at its flag byte.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/bcd.h"

namespace bcd_test {

// The number a text spells, read by text_to_bcd ("1.5", "-2e-7", ...).
inline BcdNumber num(const char* text) {
    BcdNumber r{};
    text_to_bcd(text, r);
    return r;
}

// The 66-character NumberText of a ("+1.000...0E+0000").
inline std::string text(const BcdNumber& a) {
    NumberText out;
    bcd_to_number_text(out, a);
    return std::string(out);
}

// The flag byte of a (BCD_NEG, BCD_EXPNEG, BCD_SATURATED, BCD_INVALID).
inline int flags(const BcdNumber& a) { return a.flags; }

// The NumberText of a value given as sign, mantissa digits and exponent:
// nt('+', "1414213562", -3) pads the digits with zeros to 58 places and
// gives "+1.414213562000...0E-0003". Handy for writing expected values.
inline std::string nt(char sign, const char* digits, int exponent) {
    std::string d(digits);
    d.resize(kBcdDigits, '0');
    char e[16];
    std::snprintf(e, sizeof e, "%c%04d", exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    return std::string(1, sign) + d[0] + '.' + d.substr(1) + 'E' + e;
}

// A decimal digit string as a 256-bit binary integer in four 64-bit words,
// least significant first (the form of the engine's binary step tables).
inline std::array<std::uint64_t, 4> decimal_to_words(const std::string& digits) {
    std::array<std::uint64_t, 4> w{};
    for (char c : digits) {
        unsigned __int128 carry = unsigned(c - '0');
        for (std::uint64_t& word : w) {
            carry += (unsigned __int128)word * 10;
            word = std::uint64_t(carry);
            carry >>= 64;
        }
    }
    return w;
}

// Byte-for-byte equality of two records.
inline bool same_bytes(const BcdNumber& a, const BcdNumber& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace bcd_test
