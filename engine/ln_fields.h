// Digit fields of the logarithm and exponential digit methods.
//
// Fields that are shifted by digits are packed BCD in 64-bit words: sixteen
// digits a word, the first digit in the top nibble of word 0, so digit n of a
// field is nibble n of the engine's byte-wise work fields. A digit shift is a
// bit shift and a field addition a few word operations.
//
// Fields that only ever add, subtract or compare whole table rows (the ln
// accumulator, the exponential's remainder) are plain 256-bit binary
// integers counting units of their last digit: the same values, cheaper
// steps. No step of a digit loop multiplies or divides; the conversions in
// and out do, once per call. Engine sources only.
#pragma once

#include <cstdint>

namespace ln_fields {

using Word = std::uint64_t;

// Adds two 16-digit words and a carry (0 or 1); the carry out goes to carry.
[[gnu::always_inline]] inline Word word_add(Word a, Word b, unsigned& carry) {
    const Word t1 = a + 0x6666666666666666ULL;
    const unsigned __int128 sum = (unsigned __int128)t1 + b + carry;
    const Word t2 = Word(sum);
    const unsigned out = unsigned(sum >> 64);
    // Bit 4i of t2 ^ t1 ^ b is the carry into digit i; digits that did not
    // carry keep the 6 added above and have it taken off again.
    const Word t5 = ~(t2 ^ t1 ^ b) & 0x1111111111111110ULL;
    Word r = t2 - ((t5 >> 2) | (t5 >> 3));
    if (!out) r -= 0x6000000000000000ULL;
    carry = out;
    return r;
}

// a += b over N words; returns the carry out of the first digit.
template <int N>
[[gnu::always_inline]] inline unsigned add(Word* a, const Word* b) {
    unsigned c = 0;
#pragma GCC unroll 8
    for (int i = N - 1; i >= 0; --i) a[i] = word_add(a[i], b[i], c);
    return c;
}

// a += b over N words where words 0..q-1 of b are zero: the addition starts
// at word q and only a carry runs on above it.
template <int N>
[[gnu::always_inline]] inline void add_from(Word* a, const Word* b, int q) {
    unsigned c = 0;
#pragma GCC unroll 8
    for (int i = N - 1; i >= q; --i) a[i] = word_add(a[i], b[i], c);
#pragma GCC unroll 8
    for (int i = q - 1; i >= 0; --i) a[i] = word_add(a[i], 0, c);
}

// a -= b over N words; returns 1 when it borrowed (a then holds the ten's
// complement of the difference).
template <int N>
[[gnu::always_inline]] inline unsigned sub(Word* a, const Word* b) {
    unsigned c = 1;  // a + nines(b) + 1
    for (int i = N - 1; i >= 0; --i) a[i] = word_add(a[i], 0x9999999999999999ULL - b[i], c);
    return c ^ 1u;
}

// Words Q to N - 1 of a shifted right by 16 Q digits and s bits more
// (s = 0, 4, ..., 60); words 0..Q-1 of the shifted field are zero and left
// unwritten. No branch: the bits coming from the word before are shifted in
// two steps, so that s = 0 brings none.
template <int N, int Q>
[[gnu::always_inline]] inline void shift_right_from(const Word* a, int s, Word* r) {
    r[Q] = a[0] >> s;
#pragma GCC unroll 8
    for (int i = Q + 1; i < N; ++i) r[i] = (a[i - Q] >> s) | ((a[i - Q - 1] << 1) << (63 - s));
}

// a shifted left one digit within N words; the first digit is lost.
template <int N>
[[gnu::always_inline]] inline void shift_left1(Word* a) {
#pragma GCC unroll 8
    for (int i = 0; i < N - 1; ++i) a[i] = (a[i] << 4) | (a[i + 1] >> 60);
    a[N - 1] <<= 4;
}

// Digit n (0 = top nibble of word 0) of a field.
[[gnu::always_inline]] inline int digit_at(const Word* a, int n) {
    return int((a[n >> 4] >> (60 - 4 * (n & 15))) & 0xF);
}

// Loads N words from 8N big-endian bytes.
template <int N>
[[gnu::always_inline]] inline void load(const std::uint8_t* bytes, Word* a) {
    for (int i = 0; i < N; ++i) {
        Word v = 0;
        for (int j = 0; j < 8; ++j) v = (v << 8) | bytes[8 * i + j];
        a[i] = v;
    }
}

// ---------------------------------------------------------------------------
// 256-bit binary fields, least significant word first
// ---------------------------------------------------------------------------

struct Wide {
    Word w[4];
};

using Wide128 = unsigned __int128;

// a += b.
[[gnu::always_inline]] inline void wide_add(Wide& a, const Wide& b) {
    Wide128 c = 0;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        c += Wide128(a.w[i]) + b.w[i];
        a.w[i] = Word(c);
        c >>= 64;
    }
}

// a -= b when a >= b; returns whether it did.
[[gnu::always_inline]] inline bool wide_sub_if_fits(Wide& a, const Wide& b) {
    Wide r;
    unsigned borrow = 0;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        const Word d = a.w[i] - b.w[i];
        const unsigned b1 = a.w[i] < b.w[i];
        r.w[i] = d - borrow;
        borrow = b1 | (d < borrow);
    }
    if (borrow) return false;
    a = r;
    return true;
}

// a = a * m + add (no overflow expected).
[[gnu::always_inline]] inline void wide_mul_add(Wide& a, Word m, Word add) {
    Wide128 c = add;
    for (int i = 0; i < 4; ++i) {
        c += Wide128(a.w[i]) * m;
        a.w[i] = Word(c);
        c >>= 64;
    }
}

// a = a / d; returns the remainder.
[[gnu::always_inline]] inline Word wide_div(Wide& a, Word d) {
    Wide128 rem = 0;
    for (int i = 3; i >= 0; --i) {
        const Wide128 cur = (rem << 64) | a.w[i];
        a.w[i] = Word(cur / d);
        rem = cur % d;
    }
    return Word(rem);
}

}  // namespace ln_fields
