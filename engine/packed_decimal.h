// The packed-decimal kernel of the engine: sixteen BCD digits in one 64-bit
// word, fields of such words, whole records as four words, the conversion
// of a mantissa to base-10^8 limbs and back, and 256-bit binary counts.
//
// Layout: a field is an array of words, most significant word first, each
// word most significant nibble first, so nibble n of a field is the same
// digit as nibble n of the byte-wise packed record. Wide counts are binary,
// least significant word first.
//
// Argument order: what a function writes comes first, then what it reads,
// then the word count n, then digit positions.
//
// On x86-64, SSE2 speeds up the limb conversions and the record store, and
// the add-with-carry instructions the word arithmetic; every other
// processor, or a build with QV_PLAIN_KERNEL defined, takes the plain C++
// path, which gives the same bytes. Engine sources only.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/bcd.h"

#if defined(__SSE2__) && !defined(QV_PLAIN_KERNEL)
#define QV_KERNEL_SSE2 1
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && !defined(QV_PLAIN_KERNEL)
#define QV_KERNEL_CARRY 1
#include <x86intrin.h>
#endif

namespace bcd_internal {

// The two paths live in different inline namespaces, so that a program may
// hold both (the test that compares them does) without a clash of names.
#if QV_KERNEL_SSE2
inline namespace kernel_sse2 {
#else
inline namespace kernel_plain {
#endif

using Word = std::uint64_t;

constexpr Word kSixes = 0x6666666666666666ULL;
constexpr Word kNibbleCarryBits = 0x1111111111111110ULL;
constexpr std::uint32_t kLimbBase = 100000000;  // 10^8

// ---------------------------------------------------------------------------
// Words
// ---------------------------------------------------------------------------

// Binary a + b + carry and a - b - borrow, the carry or borrow out of bit 63
// returned: one add-with-carry or subtract-with-borrow instruction where the
// target has it.
[[gnu::always_inline]] inline unsigned add_with_carry(Word& sum, Word a, Word b, unsigned carry) {
#if QV_KERNEL_CARRY
    unsigned long long s;
    const unsigned c = _addcarry_u64(static_cast<unsigned char>(carry), a, b, &s);
    sum = s;
    return c;
#else
    const Word t = a + b;
    const unsigned c = t < a;
    sum = t + carry;
    return c | (sum < t);
#endif
}

[[gnu::always_inline]] inline unsigned sub_with_borrow(Word& diff, Word a, Word b,
                                                       unsigned borrow) {
#if QV_KERNEL_CARRY
    unsigned long long d;
    const unsigned c = _subborrow_u64(static_cast<unsigned char>(borrow), a, b, &d);
    diff = d;
    return c;
#else
    const Word d1 = a - b;
    diff = d1 - borrow;
    return unsigned(a < b) | unsigned(d1 < borrow);
#endif
}

// a + b + carry over sixteen digits; carry (0 or 1) in and out.
[[gnu::always_inline]] inline Word word_add(Word a, Word b, unsigned& carry) {
    const Word t1 = a + kSixes;  // every digit biased by 6: a decimal carry is a binary one
    Word t3;
    const unsigned c = add_with_carry(t3, t1, b, carry);
    const Word into = t1 ^ b ^ t3;                   // carry into each bit
    const Word no_carry = ~into & kNibbleCarryBits;  // digits 1..15 that got none
    // 6 off the digit below each (2 * 3 per marked bit), and off the top
    // digit when it gave no carry out.
    const Word fix = ((no_carry >> 3) | (Word(c ^ 1) << 61)) * 3;
    carry = c;
    return t3 - fix;
}

// a - b - borrow over sixteen digits; borrow (0 or 1) in and out. A digit
// that lent to the one above holds its value plus 16 and loses 6 more.
[[gnu::always_inline]] inline Word word_sub(Word a, Word b, unsigned& borrow) {
    Word d;
    const unsigned out = sub_with_borrow(d, a, b, borrow);  // borrow out of the top digit
    const Word into = a ^ b ^ d;                            // borrow into each bit
    const Word lent = into & kNibbleCarryBits;              // digits 0..14 that lent upward
    const Word fix = ((lent >> 3) | (Word(out) << 61)) * 3;
    borrow = out;
    return d - fix;
}

// Eight bytes, most significant first, as one word, and back.
[[gnu::always_inline]] inline Word word_load(const void* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
    return w;
}

[[gnu::always_inline]] inline void word_store(void* p, Word w) {
    if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
    std::memcpy(p, &w, sizeof w);
}

// The two 8-digit halves of a word as binary values, by pairing neighbours:
// digits, then 2-, 4-, 8-digit groups.
[[gnu::always_inline]] inline void word_to_limbs(std::uint32_t& hi, std::uint32_t& lo, Word x) {
    x = (x & 0x0F0F0F0F0F0F0F0FULL) + ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL) * 10;
    x = (x & 0x00FF00FF00FF00FFULL) + ((x >> 8) & 0x00FF00FF00FF00FFULL) * 100;
    x = (x & 0x0000FFFF0000FFFFULL) + ((x >> 16) & 0x0000FFFF0000FFFFULL) * 10000;
    hi = std::uint32_t(x >> 32);
    lo = std::uint32_t(x);
}

// The binary value of a word's sixteen digits.
inline std::uint64_t word_value(Word w) {
    std::uint32_t hi, lo;
    word_to_limbs(hi, lo, w);
    return std::uint64_t(hi) * kLimbBase + lo;
}

// Eight packed digits of a limb below 10^8, the first in the top nibble:
// the limb's four 2-digit groups t in 16-bit lanes, each turned into packed
// BCD as t + 6 (t / 10), where t / 10 = (103 t) >> 10 for t below 100 and
// the lanes never carry into each other.
[[gnu::always_inline]] inline std::uint32_t limb_to_packed(std::uint32_t v) {
    const std::uint32_t hi = v / 10000, lo = v % 10000;
    std::uint64_t x = (std::uint64_t(hi / 100) << 48) | (std::uint64_t(hi % 100) << 32) |
                      (std::uint64_t(lo / 100) << 16) | (lo % 100);
    x += 6 * (((x * 103) >> 10) & 0x000F000F000F000FULL);
    return std::uint32_t(((x >> 24) & 0xFF000000) | ((x >> 16) & 0x00FF0000) |
                         ((x >> 8) & 0x0000FF00) | (x & 0x000000FF));
}

// Sixteen packed digits of v < 10^16.
inline Word word_of_value(std::uint64_t v) {
    const std::uint32_t hi = std::uint32_t(v / kLimbBase), lo = std::uint32_t(v % kLimbBase);
    return (Word(limb_to_packed(hi)) << 32) | limb_to_packed(lo);
}

// ---------------------------------------------------------------------------
// Fields: n words, the first digit in the top nibble of word 0
// ---------------------------------------------------------------------------

// dst += src; returns the carry out of the first digit. Words 0..from-1 of
// src are taken as zero: only the carry runs on there.
[[gnu::always_inline]] inline unsigned field_add(Word* dst, const Word* src, int n, int from = 0) {
    unsigned carry = 0;
#pragma GCC unroll 8
    for (int i = n - 1; i >= from; --i) dst[i] = word_add(dst[i], src[i], carry);
#pragma GCC unroll 8
    for (int i = from - 1; i >= 0; --i) dst[i] = word_add(dst[i], 0, carry);
    return carry;
}

// dst -= src; returns the borrow out of the first digit (dst then holds the
// ten's complement of the difference).
[[gnu::always_inline]] inline unsigned field_sub(Word* dst, const Word* src, int n) {
    unsigned borrow = 0;
#pragma GCC unroll 8
    for (int i = n - 1; i >= 0; --i) dst[i] = word_sub(dst[i], src[i], borrow);
    return borrow;
}

// Adds a carry into the last word of dst and runs it upward.
inline void field_carry(Word* dst, int n, unsigned carry) {
    for (int i = n - 1; i >= 0 && carry; --i) dst[i] = word_add(dst[i], 0, carry);
}

// Takes a borrow from the last word of dst and runs it upward.
inline void field_borrow(Word* dst, int n, unsigned borrow) {
    for (int i = n - 1; i >= 0 && borrow; --i) dst[i] = word_sub(dst[i], 0, borrow);
}

// a < b (packed digits order like their binary words).
[[gnu::always_inline]] inline bool field_less(const Word* a, const Word* b, int n) {
#pragma GCC unroll 8
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    return false;
}

// f *= 10: every digit one place up, the first digit lost, a zero last.
[[gnu::always_inline]] inline void field_shift_up(Word* f, int n) {
#pragma GCC unroll 8
    for (int i = 0; i < n - 1; ++i) f[i] = (f[i] << 4) | (f[i + 1] >> 60);
    f[n - 1] <<= 4;
}

// dst = src shifted right by k digits (0 <= k < 16 n), zeros entering,
// digits past the end lost. dst may be src.
inline void field_shift_right(Word* dst, const Word* src, int n, int k) {
    const int q = k >> 4;
    const int s = (k & 15) * 4;
    for (int i = n - 1; i >= 0; --i) {
        const int j = i - q;
        Word v = 0;
        if (j >= 0) {
            v = s ? (src[j] >> s) : src[j];
            if (s && j >= 1) v |= src[j - 1] << (64 - s);
        }
        dst[i] = v;
    }
}

// dst = src shifted right by 16 Q digits and bits / 4 more (bits = 0, 4,
// ..., 60), Q known when compiling; words 0..Q-1 of dst are left unwritten
// (they would be zero). No branch: the bits coming from the word before are
// shifted in two steps, so that bits = 0 brings none.
template <int Q>
[[gnu::always_inline]] inline void field_shift_right_by(Word* dst, const Word* src, int n,
                                                        int bits) {
    dst[Q] = src[0] >> bits;
#pragma GCC unroll 8
    for (int i = Q + 1; i < n; ++i)
        dst[i] = (src[i - Q] >> bits) | ((src[i - Q - 1] << 1) << (63 - bits));
}

// dst[0..n) = the digits of src from nibble `start` on (start may be
// negative). Reads the words src[start >> 4] to src[(start >> 4) + n]: the
// caller places the field between enough zero words.
[[gnu::always_inline]] inline void field_window(Word* dst, const Word* src, int n, int start) {
    const Word* from = src + (start >> 4);  // floor division by 16 digits
    const int bits = (start & 15) << 2;     // bit offset inside that word
#pragma GCC unroll 8
    for (int i = 0; i < n; ++i) dst[i] = (from[i] << bits) | ((from[i + 1] >> 1) >> (63 - bits));
}

// Keeps nibbles 0..last and clears the rest.
inline void field_keep(Word* f, int n, int last) {
    for (int i = 0; i < n; ++i) {
        const int first_cleared = last + 1 - 16 * i;  // nibble index inside word i
        if (first_cleared <= 0)
            f[i] = 0;
        else if (first_cleared < 16)
            f[i] &= ~Word(0) << (64 - 4 * first_cleared);
    }
}

// Digit i (0 = the top nibble of word 0).
[[gnu::always_inline]] inline int field_digit(const Word* f, int i) {
    return int(f[i >> 4] >> (60 - 4 * (i & 15))) & 15;
}

inline void field_set_digit(Word* f, int i, int d) {
    const int shift = 60 - 4 * (i & 15);
    f[i >> 4] = (f[i >> 4] & ~(Word(15) << shift)) | (Word(d) << shift);
}

// dst = 8 n packed bytes, most significant first.
inline void field_load(Word* dst, const void* bytes, int n) {
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    for (int i = 0; i < n; ++i) dst[i] = word_load(p + 8 * i);
}

// Writes the 58 mantissa digits of a into nibbles at..at+57 of dst, over
// zero digits; digits past the field are dropped (0 <= at).
inline void field_put_mantissa(Word* dst, const BcdNumber& a, int n, int at) {
    unsigned char bytes[32] = {};
    std::memcpy(bytes, a.mant, sizeof a.mant);
    const int word = at >> 4, bits = (at & 15) << 2;
    for (int i = 0; i < 4; ++i) {
        const Word m = word_load(bytes + 8 * i);
        if (word + i < n) dst[word + i] |= m >> bits;
        if (bits && word + i + 1 < n) dst[word + i + 1] |= m << (64 - bits);
    }
}

// ---------------------------------------------------------------------------
// Records as four words: w[0..3] = bytes 0-7, 8-15, 16-23, 24-31
// ---------------------------------------------------------------------------
// Records are read with 8-byte loads that lie inside one 16-byte half and
// written with two 16-byte stores, so that a record just copied in or out
// with ordinary 32-byte copies reaches the next step without a stall.

[[gnu::always_inline]] inline void record_load(Word* w, const BcdNumber& a) {
    for (int i = 0; i < 4; ++i)
        w[i] = word_load(reinterpret_cast<const unsigned char*>(&a) + 8 * i);
}

// The one byte-swapped store of a record.
[[gnu::always_inline]] inline void record_store(BcdNumber& r, const Word* w) {
    unsigned char* p = reinterpret_cast<unsigned char*>(&r);
#if QV_KERNEL_SSE2
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                     _mm_set_epi64x(std::int64_t(__builtin_bswap64(w[1])),
                                    std::int64_t(__builtin_bswap64(w[0]))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16),
                     _mm_set_epi64x(std::int64_t(__builtin_bswap64(w[3])),
                                    std::int64_t(__builtin_bswap64(w[2]))));
#else
    for (int i = 0; i < 4; ++i) word_store(p + 8 * i, w[i]);
#endif
}

// The 58 mantissa digits of a as m[0..3], d0 in the top nibble of m[0],
// followed by six zero digits.
[[gnu::always_inline]] inline void record_mantissa(Word* m, const BcdNumber& a) {
    Word w[4];
    record_load(w, a);
    m[0] = (w[0] << 24) | (w[1] >> 40);
    m[1] = (w[1] << 24) | (w[2] >> 40);
    m[2] = (w[2] << 24) | (w[3] >> 40);
    m[3] = w[3] << 24;
}

// r = flag byte, exponent magnitude 0..9999 and the first 58 digits of m.
inline void record_assemble(BcdNumber& r, std::uint8_t flags, int magnitude, const Word* m) {
    const unsigned hi = unsigned(magnitude) / 100, lo = unsigned(magnitude) % 100;
    const Word head = (Word(flags) << 16) | (Word(((hi / 10) << 4) | (hi % 10)) << 8) |
                      Word(((lo / 10) << 4) | (lo % 10));
    const Word w[4] = {(head << 40) | (m[0] >> 24), (m[0] << 40) | (m[1] >> 24),
                       (m[1] << 40) | (m[2] >> 24), (m[2] << 40) | (m[3] >> 24)};
    record_store(r, w);
}

// r = a non-negative field value as a number: the digit at nibble `units`
// is the units digit; leading zeros are skipped (at most max_skip of them,
// each lowering the exponent by one) and the next 58 digits are taken,
// digits after nibble `last` reading as zero. Sets exponent `exponent0` -
// skipped; a field that is zero over the whole scan gives the zero record.
inline void field_to_number(BcdNumber& r, const Word* f, int units, int last, int exponent0,
                            int max_skip) {
    int skip = 0;
    while (skip < max_skip && units + skip <= last && field_digit(f, units + skip) == 0) ++skip;
    if (units + skip > last || skip >= max_skip) {
        r = BcdNumber{};
        return;
    }
    // Four words of digits from nibble `at` on, reading no word past the one
    // that holds nibble `last`; digits after `last` and after the 58th clear.
    const int at = units + skip;
    Word m[4];
    for (int j = 0; j < 4; ++j) {
        const int start = at + 16 * j;
        Word v = 0;
        if (start <= last) {
            const int w = start >> 4, bits = (start & 15) << 2;
            v = f[w] << bits;
            if (bits && 16 * (w + 1) <= last) v |= f[w + 1] >> (64 - bits);
            const int keep = last - start + 1;
            if (keep < 16) v &= ~Word(0) << (64 - 4 * keep);
        }
        m[j] = v;
    }
    m[3] &= ~Word(0) << (64 - 4 * (kBcdDigits - 48));
    const int e = exponent0 - skip;
    record_assemble(r, e < 0 ? BCD_EXPNEG : 0, e < 0 ? -e : e, m);
}

// ---------------------------------------------------------------------------
// Mantissas as eight base-10^8 limbs, limb 0 lowest (the mantissa followed
// by six zeros: 64 digits)
// ---------------------------------------------------------------------------

#if QV_KERNEL_SSE2
// Four groups of four packed bytes (the first byte of a group the most
// significant) to four binary limbs in SSE2 lanes: each byte p becomes
// p - 6 (p >> 4), each byte pair 100 b0 + b1, each pair of those
// 10^4 w0 + w1.
inline __m128i packed_to_limbs4(__m128i x) {
    const __m128i tens = _mm_and_si128(_mm_srli_epi16(x, 4), _mm_set1_epi8(0x0F));
    x = _mm_sub_epi8(x, _mm_add_epi8(_mm_slli_epi16(tens, 2), _mm_slli_epi16(tens, 1)));
    x = _mm_add_epi16(
        _mm_mullo_epi16(_mm_and_si128(x, _mm_set1_epi16(0x00FF)), _mm_set1_epi16(100)),
        _mm_srli_epi16(x, 8));
    return _mm_madd_epi16(x, _mm_set1_epi32((1 << 16) | 10000));
}

// Four limbs (each below 10^8, limb 0 in the low lane) to packed digits in
// SSE2 lanes, as limb_to_packed does one limb.
inline __m128i limbs4_to_packed(__m128i v) {
    // v / 10^4 = (v * 109951163) >> 40 for v < 4.9 * 10^8.
    const __m128i magic = _mm_set1_epi32(109951163);
    const __m128i q_even = _mm_srli_epi64(_mm_mul_epu32(v, magic), 40);
    const __m128i q_odd = _mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(v, 32), magic), 40);
    const __m128i k55536 = _mm_set1_epi32(55536);
    const __m128i add = _mm_or_si128(_mm_mul_epu32(q_even, k55536),
                                     _mm_slli_epi64(_mm_mul_epu32(q_odd, k55536), 32));
    const __m128i y = _mm_add_epi32(v, add);  // 16-bit lanes, each below 10^4
    // y / 100 = (y * 5243) >> 19 for y < 43699.
    const __m128i a = _mm_srli_epi16(_mm_mulhi_epu16(y, _mm_set1_epi16(5243)), 3);
    const __m128i b = _mm_sub_epi16(y, _mm_mullo_epi16(a, _mm_set1_epi16(100)));
    // t / 10 = (t * 6554) >> 16 for t < 100.
    const __m128i k6554 = _mm_set1_epi16(6554), k6 = _mm_set1_epi16(6);
    const __m128i pa = _mm_add_epi16(a, _mm_mullo_epi16(_mm_mulhi_epu16(a, k6554), k6));
    const __m128i pb = _mm_add_epi16(b, _mm_mullo_epi16(_mm_mulhi_epu16(b, k6554), k6));
    return _mm_or_si128(_mm_slli_epi16(pa, 8), pb);
}
#endif

// Four words of packed digits (as record_mantissa gives them) as limbs.
inline void words_to_limbs(std::uint32_t* limbs, const Word* m) {
#if QV_KERNEL_SSE2
    // The words byte-swapped into digit order, eight bytes a lane.
    const __m128i top = _mm_set_epi64x(std::int64_t(__builtin_bswap64(m[1])),
                                       std::int64_t(__builtin_bswap64(m[0])));
    const __m128i bottom = _mm_set_epi64x(std::int64_t(__builtin_bswap64(m[3])),
                                          std::int64_t(__builtin_bswap64(m[2])));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(limbs),
                     _mm_shuffle_epi32(packed_to_limbs4(bottom), _MM_SHUFFLE(0, 1, 2, 3)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(limbs + 4),
                     _mm_shuffle_epi32(packed_to_limbs4(top), _MM_SHUFFLE(0, 1, 2, 3)));
#else
    for (int w = 0; w < 4; ++w) word_to_limbs(limbs[7 - 2 * w], limbs[6 - 2 * w], m[w]);
#endif
}

// The mantissa of a (times 10^6) as limbs. mask selects digits: 0xFF for
// all, 0xF0 for the even-indexed digits d0, d2, ... only. The mantissa
// occupies bytes 3 to 31 of the record; limb 7 is bytes 3-6, limb 0 byte 31
// and three zero bytes.
inline void mantissa_to_limbs(std::uint32_t* limbs, const BcdNumber& a, std::uint8_t mask = 0xFF) {
#if QV_KERNEL_SSE2
    // The record is read as its two 16-byte halves, as it was usually just
    // written.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&a);
    const __m128i h0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i h1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i keep = _mm_set1_epi8(char(mask));
    const __m128i top =
        _mm_and_si128(_mm_or_si128(_mm_srli_si128(h0, 3), _mm_slli_si128(h1, 13)), keep);
    const __m128i bottom = _mm_and_si128(_mm_srli_si128(h1, 3), keep);
    // Lanes hold limbs 7..4 and 3..0; reverse them.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(limbs),
                     _mm_shuffle_epi32(packed_to_limbs4(bottom), _MM_SHUFFLE(0, 1, 2, 3)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(limbs + 4),
                     _mm_shuffle_epi32(packed_to_limbs4(top), _MM_SHUFFLE(0, 1, 2, 3)));
#else
    Word m[4];
    record_mantissa(m, a);
    const Word keep = Word(0x0101010101010101ULL) * mask;
    for (int i = 0; i < 4; ++i) m[i] &= keep;
    words_to_limbs(limbs, m);
#endif
}

// Mantissa words (as record_mantissa gives them) from eight limbs: word i
// holds limb 7 - 2i above limb 6 - 2i.
inline void limbs_to_words(Word* m, const std::uint32_t* limbs) {
#if QV_KERNEL_SSE2
    // Lane by lane: the limbs were usually just stored one by one, and a
    // wide load of them would wait for the stores to retire.
    const __m128i lo = _mm_set_epi32(int(limbs[3]), int(limbs[2]), int(limbs[1]), int(limbs[0]));
    const __m128i hi = _mm_set_epi32(int(limbs[7]), int(limbs[6]), int(limbs[5]), int(limbs[4]));
    const __m128i top = _mm_shuffle_epi32(limbs4_to_packed(hi), _MM_SHUFFLE(1, 0, 3, 2));
    const __m128i bottom = _mm_shuffle_epi32(limbs4_to_packed(lo), _MM_SHUFFLE(1, 0, 3, 2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m), top);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m + 2), bottom);
#else
    for (int w = 0; w < 4; ++w)
        m[w] = (Word(limb_to_packed(limbs[7 - 2 * w])) << 32) | limb_to_packed(limbs[6 - 2 * w]);
#endif
}

// ---------------------------------------------------------------------------
// 256-bit binary counts, least significant word first
// ---------------------------------------------------------------------------

struct Wide {
    Word w[4];
};

[[gnu::always_inline]] inline Wide wide_of(const std::uint64_t* w) {
    return Wide{{w[0], w[1], w[2], w[3]}};
}

// dst += src.
[[gnu::always_inline]] inline void wide_add(Wide& dst, const Wide& src) {
    unsigned carry = 0;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) carry = add_with_carry(dst.w[i], dst.w[i], src.w[i], carry);
}

// dst -= src (dst >= src).
[[gnu::always_inline]] inline void wide_sub(Wide& dst, const Wide& src) {
    unsigned borrow = 0;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) borrow = sub_with_borrow(dst.w[i], dst.w[i], src.w[i], borrow);
}

// dst -= src when dst >= src; returns whether it did.
[[gnu::always_inline]] inline bool wide_sub_if_fits(Wide& dst, const Wide& src) {
    Wide r;
    unsigned borrow = 0;
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) borrow = sub_with_borrow(r.w[i], dst.w[i], src.w[i], borrow);
    if (borrow) return false;
    dst = r;
    return true;
}

[[gnu::always_inline]] inline bool wide_less(const Wide& a, const Wide& b) {
#pragma GCC unroll 4
    for (int i = 3; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
    return false;
}

// dst = dst * m + add (no overflow expected).
inline void wide_mul_add(Wide& dst, Word m, Word add) {
    unsigned __int128 c = add;
    for (int i = 0; i < 4; ++i) {
        c += (unsigned __int128)dst.w[i] * m;
        dst.w[i] = Word(c);
        c >>= 64;
    }
}

// dst /= d; returns the remainder. Zero words at the top are skipped.
inline Word wide_div(Wide& dst, Word d) {
    Word rem = 0;
    for (int i = 3; i >= 0; --i) {
        if (rem == 0 && dst.w[i] == 0) continue;
        const unsigned __int128 cur = ((unsigned __int128)rem << 64) | dst.w[i];
        dst.w[i] = Word(cur / d);
        rem = Word(cur % d);
    }
    return rem;
}

}  // namespace kernel_sse2 or kernel_plain
}  // namespace bcd_internal
