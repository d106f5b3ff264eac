// Mantissas as base-10^8 limbs: the multiply, divide and square-root cores
// unpack a 58-digit mantissa into eight limbs of eight decimal digits (the
// mantissa followed by six zeros, limb 7 first; engine/packed_decimal.h
// converts), do their arithmetic there with machine multiplications, and
// pack the top 58 digits back. Arguments follow the kernel's order: what a
// function writes first, then what it reads, then counts. Engine sources
// only.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/bcd.h"
#include "engine/packed_decimal.h"

namespace bcd_internal {

constexpr int kMantissaLimbs = 8;  // 64 digits: d0..d57 and six zeros

// Powers of ten up to 10^8.
constexpr std::uint32_t kPow10[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// ---- limb arrays: n limbs of base 10^8, limb 0 lowest ----

// x *= m (m < 10^9); the carry out of the top limb is returned.
inline std::uint32_t limbs_mul_small(std::uint32_t* x, std::uint32_t m, int n) {
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t t = std::uint64_t(x[i]) * m + carry;
        x[i] = std::uint32_t(t % kLimbBase);
        carry = t / kLimbBase;
    }
    return std::uint32_t(carry);
}

// x /= d (d < 2^31); the remainder is returned.
inline std::uint32_t limbs_div_small(std::uint32_t* x, std::uint32_t d, int n) {
    std::uint64_t rem = 0;
    for (int i = n - 1; i >= 0; --i) {
        const std::uint64_t t = rem * kLimbBase + x[i];
        x[i] = std::uint32_t(t / d);
        rem = t % d;
    }
    return std::uint32_t(rem);
}

// x += v * 10^(8k) (v < 10^8); the carry out of the top limb is returned.
inline std::uint32_t limbs_add_at(std::uint32_t* x, std::uint32_t v, int n, int k) {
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
//
// With SSE2 the 64 products are formed two at a time: a_i times the pair
// (b_2m, b_2m+1) feeds columns i + 2m and i + 2m + 1, which for even i is a
// pair of an even-aligned accumulator row and for odd i of an odd-aligned
// one; the two rows are added column by column at the end.
inline void limbs_mul8(std::uint32_t* p, const std::uint32_t* a, const std::uint32_t* b) {
    std::uint64_t col[15];
#if QV_KERNEL_SSE2
    const __m128i zero = _mm_setzero_si128();
    const __m128i b_low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const __m128i b_high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 4));
    const __m128i pairs[4] = {_mm_unpacklo_epi32(b_low, zero), _mm_unpackhi_epi32(b_low, zero),
                              _mm_unpacklo_epi32(b_high, zero), _mm_unpackhi_epi32(b_high, zero)};
    __m128i even[7], odd[7];  // columns (2n, 2n + 1) and (2n + 1, 2n + 2)
#pragma GCC unroll 7
    for (int n = 0; n < 7; ++n) even[n] = odd[n] = zero;
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) {
        const __m128i ai = _mm_set1_epi32(int(a[i]));
        __m128i* row = (i & 1) ? odd + (i >> 1) : even + (i >> 1);
#pragma GCC unroll 4
        for (int m = 0; m < 4; ++m) row[m] = _mm_add_epi64(row[m], _mm_mul_epu32(ai, pairs[m]));
    }
    std::uint64_t e[14], o[14];
#pragma GCC unroll 7
    for (int n = 0; n < 7; ++n) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(e + 2 * n), even[n]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 2 * n), odd[n]);
    }
    col[0] = e[0];
#pragma GCC unroll 14
    for (int k = 1; k < 14; ++k) col[k] = e[k] + o[k - 1];
    col[14] = o[13];
#else
#pragma GCC unroll 16
    for (int k = 0; k < 15; ++k) {
        std::uint64_t s = 0;
#pragma GCC unroll 8
        for (int i = (k < 8 ? 0 : k - 7); i <= (k < 8 ? k : 7); ++i)
            s += std::uint64_t(a[i]) * b[k - i];
        col[k] = s;
    }
#endif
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
void limbs_divide(std::uint32_t* q, const std::uint32_t* h, const std::uint32_t* d,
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
    Word words[4];
    limbs_to_words(words, m);
    const std::uint8_t flags = std::uint8_t((negative ? BCD_NEG : 0) | (e < 0 ? BCD_EXPNEG : 0));
    record_assemble(r, flags, e < 0 ? -e : e, words);
}

}  // namespace bcd_internal
