// Mantissas as base-10^8 limbs, and 64-digit packed fields in 64-bit words.
//
// The multiply, divide and square-root cores unpack a 58-digit mantissa into
// eight limbs of eight decimal digits (the mantissa followed by six zeros,
// limb 7 first), do their arithmetic there with machine multiplications, and
// pack the top 58 digits back. The add core works on packed words directly.
// Engine sources only.
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

#include "engine/bcd.h"

namespace bcd_internal {

constexpr std::uint32_t kLimbBase = 100000000;  // 10^8
constexpr int kMantissaLimbs = 8;               // 64 digits: d0..d57 and six zeros

// Powers of ten up to 10^8.
constexpr std::uint32_t kPow10[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Big-endian 64-bit load of eight bytes.
inline std::uint64_t load_be64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return __builtin_bswap64(v);
}

inline void store_be64(std::uint8_t* p, std::uint64_t v) {
    v = __builtin_bswap64(v);
    std::memcpy(p, &v, 8);
}

// Sixteen packed digits (first digit in the top nibble) to two 8-digit
// binary values, by pairing neighbours: digits, then 2-, 4-, 8-digit groups.
inline void packed16_to_limbs(std::uint64_t x, std::uint32_t& hi, std::uint32_t& lo) {
    x = (x & 0x0F0F0F0F0F0F0F0FULL) + ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL) * 10;
    x = (x & 0x00FF00FF00FF00FFULL) + ((x >> 8) & 0x00FF00FF00FF00FFULL) * 100;
    x = (x & 0x0000FFFF0000FFFFULL) + ((x >> 16) & 0x0000FFFF0000FFFFULL) * 10000;
    hi = std::uint32_t(x >> 32);
    lo = std::uint32_t(x);
}

// ---- whole records as four big-endian words ----
// Records are read with 8-byte loads that lie inside one 16-byte half and
// written with two 16-byte stores, so that a record just copied in or out
// with ordinary 32-byte copies reaches the next step without a stall.

// w[0..3] = bytes 0-7, 8-15, 16-23, 24-31 of a.
inline void load_record(const BcdNumber& a, std::uint64_t* w) {
    const std::uint8_t* p = reinterpret_cast<const std::uint8_t*>(&a);
    for (int i = 0; i < 4; ++i) w[i] = load_be64(p + 8 * i);
}

// The 58 mantissa digits of a as m[0..3], d0 in the top nibble of m[0],
// followed by six zero digits.
inline void load_mantissa(const BcdNumber& a, std::uint64_t* m) {
    std::uint64_t w[4];
    load_record(a, w);
    m[0] = (w[0] << 24) | (w[1] >> 40);
    m[1] = (w[1] << 24) | (w[2] >> 40);
    m[2] = (w[2] << 24) | (w[3] >> 40);
    m[3] = w[3] << 24;
}

// r = flag byte, exponent bytes and the first 58 digits of m[0..3].
inline void store_record(BcdNumber& r, std::uint8_t flags, std::uint8_t exp_hi, std::uint8_t exp_lo,
                         const std::uint64_t* m) {
    const std::uint64_t head = (std::uint64_t(flags) << 16) | (std::uint64_t(exp_hi) << 8) | exp_lo;
    const std::uint64_t w0 = (head << 40) | (m[0] >> 24);
    const std::uint64_t w1 = (m[0] << 40) | (m[1] >> 24);
    const std::uint64_t w2 = (m[1] << 40) | (m[2] >> 24);
    const std::uint64_t w3 = (m[2] << 40) | (m[3] >> 24);
    std::uint8_t* p = reinterpret_cast<std::uint8_t*>(&r);
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(p),
        _mm_set_epi64x(std::int64_t(__builtin_bswap64(w1)), std::int64_t(__builtin_bswap64(w0))));
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(p + 16),
        _mm_set_epi64x(std::int64_t(__builtin_bswap64(w3)), std::int64_t(__builtin_bswap64(w2))));
}

// r = flag byte, exponent magnitude 0..9999 and mantissa words m.
inline void store_record(BcdNumber& r, std::uint8_t flags, int magnitude, const std::uint64_t* m) {
    const int hi = magnitude / 100, lo = magnitude % 100;
    store_record(r, flags, std::uint8_t(((hi / 10) << 4) | (hi % 10)),
                 std::uint8_t(((lo / 10) << 4) | (lo % 10)), m);
}

// ---- mantissas as limbs ----

// Four words of sixteen packed digits (as load_mantissa gives them) as
// eight limbs, limb 0 lowest.
inline void words_to_limbs(const std::uint64_t* m, std::uint32_t* limbs) {
    for (int w = 0; w < 4; ++w) packed16_to_limbs(m[w], limbs[7 - 2 * w], limbs[6 - 2 * w]);
}

// Four groups of four packed bytes (the first byte of a group the most
// significant) to four binary limbs in SSE2 lanes: each byte p becomes
// p - 6 (p >> 4), each byte pair 100 b0 + b1, each pair of those
// 10^4 w0 + w1.
inline __m128i packed_to_limbs4(__m128i x) {
    const __m128i tens = _mm_and_si128(_mm_srli_epi16(x, 4), _mm_set1_epi8(0x0F));
    x = _mm_sub_epi8(x, _mm_add_epi8(_mm_slli_epi16(tens, 2), _mm_slli_epi16(tens, 1)));
    x = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(x, _mm_set1_epi16(0x00FF)), _mm_set1_epi16(100)),
                      _mm_srli_epi16(x, 8));
    return _mm_madd_epi16(x, _mm_set1_epi32((1 << 16) | 10000));
}

// The mantissa of a times 10^6 as eight limbs, limb 0 lowest. mask selects
// digits: 0xFF for all, 0xF0 for the even-indexed digits d0, d2, ... only.
// The mantissa occupies bytes 3 to 31 of the record; limb 7 is bytes 3-6,
// limb 0 byte 31 and three zero bytes. The record is read as its two
// 16-byte halves, as it was usually just written.
inline void mantissa_to_limbs(const BcdNumber& a, std::uint32_t* limbs, std::uint8_t mask = 0xFF) {
    const std::uint8_t* p = reinterpret_cast<const std::uint8_t*>(&a);
    const __m128i h0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i h1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i keep = _mm_set1_epi8(char(mask));
    const __m128i top = _mm_and_si128(_mm_or_si128(_mm_srli_si128(h0, 3), _mm_slli_si128(h1, 13)), keep);
    const __m128i bottom = _mm_and_si128(_mm_srli_si128(h1, 3), keep);
    // Lanes hold limbs 7..4 and 3..0; reverse them.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(limbs),
                     _mm_shuffle_epi32(packed_to_limbs4(bottom), _MM_SHUFFLE(0, 1, 2, 3)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(limbs + 4),
                     _mm_shuffle_epi32(packed_to_limbs4(top), _MM_SHUFFLE(0, 1, 2, 3)));
}

// Four limbs (each below 10^8, limb 0 in the low lane) to packed digits in
// SSE2 lanes: each 32-bit lane becomes its limb's eight digits, the first in
// the top nibble. A limb v splits into 4-digit halves as v + 55536 (v / 10^4)
// (= (v / 10^4) * 2^16 + v % 10^4), each half into 2-digit bytes the same
// way, and each 2-digit value t to packed BCD as t + 6 (t / 10).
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

// Mantissa words (as load_mantissa gives them) from eight limbs: word i
// holds limb 7 - 2i above limb 6 - 2i.
inline void limbs_to_words(const std::uint32_t* limbs, std::uint64_t* m) {
    // Lane by lane: the limbs were usually just stored one by one, and a
    // wide load of them would wait for the stores to retire.
    const __m128i lo = _mm_set_epi32(int(limbs[3]), int(limbs[2]), int(limbs[1]), int(limbs[0]));
    const __m128i hi = _mm_set_epi32(int(limbs[7]), int(limbs[6]), int(limbs[5]), int(limbs[4]));
    const __m128i top = _mm_shuffle_epi32(limbs4_to_packed(hi), _MM_SHUFFLE(1, 0, 3, 2));
    const __m128i bottom = _mm_shuffle_epi32(limbs4_to_packed(lo), _MM_SHUFFLE(1, 0, 3, 2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m), top);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(m + 2), bottom);
}

// ---- packed fields: N words of sixteen digits, the first digit in the top
// nibble of word 0 ----

using Word = std::uint64_t;

// Adds two 16-digit words and a carry (0 or 1); the carry out goes to carry.
inline Word packed_word_add(Word a, Word b, unsigned& carry) {
    const Word t1 = a + 0x6666666666666666ULL;
    const Word s = t1 + b;
    const Word t2 = s + carry;
    const unsigned out = (s < t1) | (t2 < s);
    // Bit 4i of t4 is the carry into digit i; the digits that did not carry
    // give back the 6 added above.
    const Word t4 = t2 ^ t1 ^ b;
    const Word t5 = ~t4 & 0x1111111111111110ULL;
    Word r = t2 - ((t5 >> 2) | (t5 >> 3));
    if (!out) r -= 0x6000000000000000ULL;
    carry = out;
    return r;
}

// a += b over N words; returns the carry out of the first digit.
template <int N>
inline unsigned packed_add(Word* a, const Word* b) {
    unsigned c = 0;
    for (int i = N - 1; i >= 0; --i) a[i] = packed_word_add(a[i], b[i], c);
    return c;
}

// a -= b over N words; returns 1 when it borrowed (a then holds the
// complement of the difference).
template <int N>
inline unsigned packed_sub(Word* a, const Word* b) {
    unsigned c = 1;  // a + nines(b) + 1
    for (int i = N - 1; i >= 0; --i) a[i] = packed_word_add(a[i], 0x9999999999999999ULL - b[i], c);
    return c ^ 1u;
}

// a < b; packed digits order like their binary words.
template <int N>
inline bool packed_less(const Word* a, const Word* b) {
    for (int i = 0; i < N; ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    return false;
}

// r = a shifted right k digits (0 <= k < 16 N); digits past the end are lost.
template <int N>
inline void packed_shift_right(const Word* a, int k, Word* r) {
    const int q = k >> 4;
    const int s = (k & 15) * 4;
    for (int i = N - 1; i >= 0; --i) {
        const int j = i - q;
        Word v = 0;
        if (j >= 0) {
            v = s ? (a[j] >> s) : a[j];
            if (s && j >= 1) v |= a[j - 1] << (64 - s);
        }
        r[i] = v;
    }
}

// Digit n (0 = top nibble of word 0) of a field.
inline int packed_digit(const Word* a, int n) {
    return int((a[n >> 4] >> (60 - 4 * (n & 15))) & 0xF);
}

// ---- limb arrays: n limbs of base 10^8, limb 0 lowest ----

// x *= m (m < 10^9); the carry out of the top limb is returned.
inline std::uint32_t limbs_mul_small(std::uint32_t* x, int n, std::uint32_t m) {
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t t = std::uint64_t(x[i]) * m + carry;
        x[i] = std::uint32_t(t % kLimbBase);
        carry = t / kLimbBase;
    }
    return std::uint32_t(carry);
}

// x /= d (d < 2^31); the remainder is returned.
inline std::uint32_t limbs_div_small(std::uint32_t* x, int n, std::uint32_t d) {
    std::uint64_t rem = 0;
    for (int i = n - 1; i >= 0; --i) {
        const std::uint64_t t = rem * kLimbBase + x[i];
        x[i] = std::uint32_t(t / d);
        rem = t % d;
    }
    return std::uint32_t(rem);
}

// x += v * 10^(8k) (v < 10^8); the carry out of the top limb is returned.
inline std::uint32_t limbs_add_at(std::uint32_t* x, int n, int k, std::uint32_t v) {
    for (int i = k; i < n && v; ++i) {
        const std::uint32_t t = x[i] + v;
        v = t >= kLimbBase;
        x[i] = v ? t - kLimbBase : t;
    }
    return v;
}

// x -= y over n limbs; the borrow out of the top limb is returned.
inline std::uint32_t limbs_sub(std::uint32_t* x, const std::uint32_t* y, int n) {
    std::uint32_t borrow = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t s = y[i] + borrow;
        borrow = x[i] < s;
        x[i] = borrow ? x[i] + kLimbBase - s : x[i] - s;
    }
    return borrow;
}

// p[0..15] = a[0..7] * b[0..7]. Each column sum c (below 8 * 10^16) is
// split as c = hi * 10^8 + lo; lo plus the previous column's hi is below
// 10^9 and splits again into a limb and a small carry, so that only a one-bit
// carry runs serially through the limbs. Everything stays in registers and
// p is written once, limb by limb.
inline void limbs_mul8(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* p) {
    std::uint64_t col[15];
#pragma GCC unroll 16
    for (int k = 0; k < 15; ++k) {
        std::uint64_t s = 0;
#pragma GCC unroll 8
        for (int i = (k < 8 ? 0 : k - 7); i <= (k < 8 ? k : 7); ++i)
            s += std::uint64_t(a[i]) * b[k - i];
        col[k] = s;
    }
    std::uint32_t hi_prev = 0, up_prev = 0, c = 0;
#pragma GCC unroll 16
    for (int k = 0; k < 16; ++k) {
        const std::uint64_t v = k < 15 ? col[k] : 0;
        const std::uint32_t hi = std::uint32_t(v / kLimbBase);
        const std::uint32_t t = std::uint32_t(v - std::uint64_t(hi) * kLimbBase) + hi_prev;
        const std::uint32_t up = t / kLimbBase;  // 0..9
        const std::uint32_t s = t - up * kLimbBase + up_prev + c;
        c = s >= kLimbBase;
        p[k] = c ? s - kLimbBase : s;
        hi_prev = hi;
        up_prev = up;
    }
}

// ---- signed limbs: int64 limbs of base 10^8 with carries left pending ----

// floor(x / 10^8) for either sign.
inline std::int64_t limb_floor_div(std::int64_t x) {
    constexpr std::int64_t base = kLimbBase;
    return x >= 0 ? x / base : -((-x + base - 1) / base);
}

// Brings signed limbs x[0..n-1] to 0..10^8-1, the excess or deficit moving
// into the top limb, which keeps its sign.
inline void limbs_normalize(std::int64_t* x, int n) {
    for (int i = 0; i < n - 1; ++i) {
        const std::int64_t c = limb_floor_div(x[i]);
        x[i] -= c * std::int64_t(kLimbBase);
        x[i + 1] += c;
    }
}

// q[0..7] = floor(h * 10^64 / d) + offset for eight-limb h and d, d's top
// limb at least 10^7 and h < d, exact in the multiples of unit (a power of
// ten up to 10^8): floor(q / unit) is always right, while the digits below
// unit may be a few units off unless the quotient lies within a few units
// of a multiple of unit. unit 1 gives the exact quotient; a caller that
// drops the low digits anyway saves the final remainder correction.
void limbs_divide(const std::uint32_t* h, const std::uint32_t* d, std::uint32_t* q,
                  std::uint32_t unit = 1, std::uint32_t offset = 0);

// Writes a finished product or quotient into r: mantissa from m (eight
// limbs, mantissa times 10^6), sign, and signed exponent e. Beyond 10^9999
// it saturates to kMaxPos or kMaxNeg, below 10^-9999 it becomes zero.
inline void set_result(BcdNumber& r, bool negative, int e, const std::uint32_t* m) {
    if (e > 9999) {
        r = negative ? kMaxNeg : kMaxPos;
        return;
    }
    if (e < -9999) {
        std::memset(&r, 0, sizeof r);
        return;
    }
    std::uint64_t words[4];
    limbs_to_words(m, words);
    const std::uint8_t flags = std::uint8_t((negative ? BCD_NEG : 0) | (e < 0 ? BCD_EXPNEG : 0));
    store_record(r, flags, e < 0 ? -e : e, words);
}

}  // namespace bcd_internal
