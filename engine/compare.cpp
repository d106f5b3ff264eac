// Copy, comparison and the three sign operations.
#include <cstring>

#include "engine/bcd.h"
#include "engine/compare_internal.h"
#include "engine/packed_decimal.h"
#include "engine/record.h"

void bcd_copy(const BcdNumber& src, BcdNumber& dst) { std::memcpy(&dst, &src, sizeof dst); }

// Two numbers are equal when their difference has no nonzero digit among
// the first 58 positions of the one with the larger exponent (1 and
// 0.999...9 with 58 nines are equal), or when the difference falls below
// 10^-9999.
int bcd_internal::cmp_by_subtraction(const BcdNumber& a, const BcdNumber& b) {
    BcdNumber d;
    bcd_sub(a, b, d);
    if (is_zero(d)) return 0;
    return (d.flags & BCD_NEG) ? -1 : 1;
}

namespace {

using bcd_internal::Word;

// Fields of byte 0-7 as one big-endian word: flags, exponent, d0..d9.
constexpr Word kNegBit = Word(BCD_NEG) << 56;
constexpr Word kExponentBits = (Word(BCD_EXPNEG) << 56) | (Word(0xFFFF) << 40);
constexpr Word kMantissaBits = 0xFFFFFFFFFFULL;  // bytes 3-7
inline unsigned byte3(Word w0) { return unsigned(w0 >> 32) & 0xFF; }

// The answer from signs and exponents, or from the mantissas at equal
// exponents; 2 where only the subtraction can tell. Both are nonzero.
int cmp_signs_and_exponents(const BcdNumber& a, const BcdNumber& b, Word a0, Word b0) {
    using namespace bcd_internal;
    const int sign = (a0 & kNegBit) ? -1 : 1;                  // the sign of a - b when |a| > |b|
    if (!(byte3(a0) & 0xF0) || !(byte3(b0) & 0xF0)) return 2;  // not in normal form
    int ea, eb;
    if (((a0 ^ b0) & kExponentBits) == 0) {
        ea = eb = signed_exponent(a);
    } else {
        ea = signed_exponent(a);
        eb = signed_exponent(b);
        if (ea >= eb + 2) return sign;
        if (eb >= ea + 2) return -sign;
        if (ea != eb) return 2;
    }
    const int c = std::memcmp(a.mant, b.mant, sizeof a.mant);
    if (c == 0) return 0;
    if (ea - (kBcdDigits - 1) >= -9999) return c > 0 ? sign : -sign;
    return 2;
}

}  // namespace

// The same answer without forming the difference where signs or exponents
// decide. For normal operands of one sign, exponents two or more apart
// leave a difference above 0.9 units of the larger exponent; equal
// exponents and equal mantissas give an exact zero; equal exponents and
// different mantissas give a difference of at least one unit in the 58th
// digit, which stays nonzero while that unit is not below 10^-9999. Only
// exponents one apart (where 1 - 0.999...9 vanishes in the frame) and
// differences that may fall below 10^-9999 take the subtraction.
//
// The common case, two normal numbers of one sign and one exponent whose
// first ten digits differ, is decided from the first eight bytes of each
// record read as one word.
int bcd_cmp(const BcdNumber& a, const BcdNumber& b) {
    using namespace bcd_internal;
    const Word a0 = word_load(&a), b0 = word_load(&b);
    const unsigned a3 = byte3(a0), b3 = byte3(b0);
    if (a3 == 0 || b3 == 0) {
        if (a3 == b3) return 0;
        if (a3 == 0) return (b0 & kNegBit) ? 1 : -1;
        return (a0 & kNegBit) ? -1 : 1;
    }
    if ((a0 ^ b0) & kNegBit) return (a0 & kNegBit) ? -1 : 1;
    const Word am = a0 & kMantissaBits, bm = b0 & kMantissaBits;
    // One exponent, not near the bottom of the range, d0 nonzero in both.
    if (((a0 ^ b0) & kExponentBits) == 0 && am != bm && (a3 & 0xF0) && (b3 & 0xF0) &&
        (a0 & kExponentBits) <= (Word(0x9942) << 40) + (Word(BCD_EXPNEG) << 56)) {
        const int sign = (a0 & kNegBit) ? -1 : 1;
        return am > bm ? sign : -sign;
    }
    const int c = cmp_signs_and_exponents(a, b, a0, b0);
    return c != 2 ? c : cmp_by_subtraction(a, b);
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
