// Packed-decimal words: sixteen BCD digits in one 64-bit word. The
// fixed-point fields of the rotation and the pseudo-division are short
// arrays of them, most significant word first and each word most
// significant nibble first, so nibble n of a field is the same digit as
// nibble n of a byte-wise packed field. Additions and subtractions correct
// all sixteen digits of a word at once (no multiplication or division);
// shifts by whole digits are bit shifts by four. Engine sources only.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/bcd.h"

#if defined(__x86_64__)
#include <x86intrin.h>
#endif

namespace bcd_internal {

using Word = std::uint64_t;

constexpr Word kSixes = 0x6666666666666666ULL;
constexpr Word kNines = 0x9999999999999999ULL;
constexpr Word kNibbleCarryBits = 0x1111111111111110ULL;

// Binary a + b + carry and a - b - borrow with the carry or borrow out of
// bit 63 returned: one add-with-carry or subtract-with-borrow instruction
// where the target has it.
inline unsigned add_with_carry(Word a, Word b, unsigned carry, Word& sum) {
#if defined(__x86_64__)
    unsigned long long s;
    unsigned c = _addcarry_u64(static_cast<unsigned char>(carry), a, b, &s);
    sum = s;
    return c;
#else
    Word t = a + b;
    unsigned c = t < a;
    sum = t + carry;
    return c | (sum < t);
#endif
}

inline unsigned sub_with_borrow(Word a, Word b, unsigned borrow, Word& diff) {
#if defined(__x86_64__)
    unsigned long long d;
    unsigned c = _subborrow_u64(static_cast<unsigned char>(borrow), a, b, &d);
    diff = d;
    return c;
#else
    Word d1 = a - b;
    diff = d1 - borrow;
    return unsigned(a < b) | unsigned(d1 < borrow);
#endif
}

// a + b + carry over sixteen digits; carry (0 or 1) in and out.
inline Word word_add(Word a, Word b, unsigned& carry) {
    Word t1 = a + kSixes;  // every digit biased by 6: a decimal carry is a binary one
    Word t3;
    unsigned c = add_with_carry(t1, b, carry, t3);
    Word into = t1 ^ b ^ t3;                       // carry into each bit
    Word no_carry = ~into & kNibbleCarryBits;      // digits 1..15 that got none
    // 6 in the digit below each (2 * 3 per marked bit), and 6 in the top
    // digit when it gave no carry out.
    Word fix = ((no_carry >> 3) | (Word(c ^ 1) << 61)) * 3;
    carry = c;
    return t3 - fix;
}

// a - b - borrow over sixteen digits; borrow (0 or 1) in and out. A digit
// that lent to the one above holds its value plus 16 and loses 6 more.
inline Word word_sub(Word a, Word b, unsigned& borrow) {
    Word d;
    unsigned out = sub_with_borrow(a, b, borrow, d);  // borrow out of the top digit
    Word into = a ^ b ^ d;                            // borrow into each bit
    Word lent = into & kNibbleCarryBits;              // digits 0..14 that lent upward
    // 6 to take from each of them (2 * 3 per marked bit), and from the top
    // digit when it borrowed.
    Word fix = ((lent >> 3) | (Word(out) << 61)) * 3;
    borrow = out;
    return d - fix;
}

// dst[0..n) += src[0..n); returns the carry out of dst[0].
inline unsigned field_add(Word* dst, const Word* src, int n) {
    unsigned carry = 0;
#pragma GCC unroll 8
    for (int i = n - 1; i >= 0; --i) dst[i] = word_add(dst[i], src[i], carry);
    return carry;
}

// dst[0..n) -= src[0..n); returns the borrow out of dst[0].
inline unsigned field_sub(Word* dst, const Word* src, int n) {
    unsigned borrow = 0;
#pragma GCC unroll 8
    for (int i = n - 1; i >= 0; --i) dst[i] = word_sub(dst[i], src[i], borrow);
    return borrow;
}

// Adds a carry into the last of the words dst[0..n) and runs it upward.
inline void field_carry(Word* dst, int n, unsigned carry) {
    for (int i = n - 1; i >= 0 && carry; --i) dst[i] = word_add(dst[i], 0, carry);
}

// Takes a borrow from the last of the words dst[0..n) and runs it upward.
inline void field_borrow(Word* dst, int n, unsigned borrow) {
    for (int i = n - 1; i >= 0 && borrow; --i) dst[i] = word_sub(dst[i], 0, borrow);
}

// a < b as decimal fields of n words (packed BCD keeps the binary order).
inline bool field_less(const Word* a, const Word* b, int n) {
#pragma GCC unroll 8
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    return false;
}

// Multiplies a field by ten: every digit one place up, a zero enters last.
inline void field_shift_up(Word* f, int n) {
    for (int i = 0; i < n - 1; ++i) f[i] = (f[i] << 4) | (f[i + 1] >> 60);
    f[n - 1] <<= 4;
}

// out[0..m) = the digits of a field from nibble `start` on (start may be
// negative). Reads the words f[start >> 4] to f[(start >> 4) + m]: the
// caller places the field between enough zero words.
inline void field_window(const Word* f, int start, Word* out, int m) {
    const Word* src = f + (start >> 4);  // floor division by 16 digits
    int bits = (start & 15) << 2;        // bit offset inside that word
#pragma GCC unroll 8
    for (int i = 0; i < m; ++i) out[i] = (src[i] << bits) | ((src[i + 1] >> 1) >> (63 - bits));
}

// Keeps nibbles 0..last of a field of n words and clears the rest.
inline void field_keep(Word* f, int n, int last) {
    for (int i = 0; i < n; ++i) {
        int first_cleared = last + 1 - 16 * i;  // nibble index inside word i
        if (first_cleared <= 0)
            f[i] = 0;
        else if (first_cleared < 16)
            f[i] &= ~Word(0) << (64 - 4 * first_cleared);
    }
}

inline int field_nibble(const Word* f, int i) { return int(f[i >> 4] >> (60 - 4 * (i & 15))) & 15; }

inline void field_set_nibble(Word* f, int i, int d) {
    int shift = 60 - 4 * (i & 15);
    f[i >> 4] = (f[i >> 4] & ~(Word(15) << shift)) | (Word(d) << shift);
}

// Eight packed bytes, most significant first, as one word.
inline Word load_big_endian(const unsigned char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
    return w;
}

// Writes the 58 mantissa digits of a into nibbles at..at+57 of the n-word
// field f, over zero digits (0 <= at, at + 57 < 16 n).
inline void field_put_mantissa(Word* f, int n, int at, const BcdNumber& a) {
    unsigned char bytes[32] = {};
    std::memcpy(bytes, a.mant, sizeof a.mant);
    Word m[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) m[i] = load_big_endian(bytes + 8 * i);
    int word = at >> 4, bits = (at & 15) << 2;
    for (int i = 0; i < 4; ++i) {
        if (word + i < n) f[word + i] |= m[i] >> bits;
        if (bits && word + i + 1 < n) f[word + i + 1] |= m[i] << (64 - bits);
    }
}

// A 32-byte packed row (most significant byte first) as four words.
inline void load_packed_row(const unsigned char* row, Word* out) {
    for (int i = 0; i < 4; ++i) out[i] = load_big_endian(row + 8 * i);
}

// r = a non-negative field value as a number: the digit at nibble `units`
// is the units digit; leading zeros are skipped (at most max_skip of them,
// each lowering the exponent by one) and the next 58 digits are taken,
// digits after nibble `last` reading as zero. Sets exponent `exponent0` -
// skipped; a field that is zero over the whole scan gives the zero record.
inline void field_to_number(const Word* f, int units, int last, int exponent0, int max_skip,
                            BcdNumber& r) {
    r = BcdNumber{};
    int skip = 0;
    while (skip < max_skip && units + skip <= last && field_nibble(f, units + skip) == 0) ++skip;
    if (units + skip > last || skip >= max_skip) return;
    // Four words of digits from nibble `at` on, reading no word past the one
    // that holds nibble `last`; digits after `last` and after the 58th clear.
    int at = units + skip;
    unsigned char bytes[32];
    for (int j = 0; j < 4; ++j) {
        int start = at + 16 * j;
        Word v = 0;
        if (start <= last) {
            int w = start >> 4, bits = (start & 15) << 2;
            v = f[w] << bits;
            if (bits && 16 * (w + 1) <= last) v |= f[w + 1] >> (64 - bits);
            int keep = last - start + 1;
            if (keep < 16) v &= ~Word(0) << (64 - 4 * keep);
        }
        if (j == 3) v &= ~Word(0) << (64 - 4 * (kBcdDigits - 48));
        if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
        std::memcpy(bytes + 8 * j, &v, sizeof v);
    }
    std::memcpy(r.mant, bytes, sizeof r.mant);
    int e = exponent0 - skip;
    int m = e < 0 ? -e : e;
    r.exp_hi = std::uint8_t(((m / 1000) << 4) | ((m / 100) % 10));
    r.exp_lo = std::uint8_t((((m / 10) % 10) << 4) | (m % 10));
    r.flags = e < 0 ? BCD_EXPNEG : 0;
}

}  // namespace bcd_internal
