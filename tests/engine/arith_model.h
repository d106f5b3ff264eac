// A slow, literal model of the engine's packed-digit arithmetic, for
// cross-checking the fast cores on random operands. It keeps one decimal
// digit per byte and follows the digit-field procedures step by step:
// the 62-digit addition frame, the schoolbook product over a multiples
// table (high multiplier digits, times ten, low digits), long division with
// eight-digit trial comparisons, and the halving square root.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>

#include "engine/bcd.h"

namespace arith_model {

using Digits = std::array<std::uint8_t, 140>;

inline int digit(const BcdNumber& a, int i) {
    return (i & 1) ? (a.mant[i >> 1] & 0x0F) : (a.mant[i >> 1] >> 4);
}
inline bool is_zero(const BcdNumber& a) { return a.mant[0] == 0; }
inline int magnitude(const BcdNumber& a) {
    return (a.exp_hi >> 4) * 1000 + (a.exp_hi & 15) * 100 + (a.exp_lo >> 4) * 10 + (a.exp_lo & 15);
}
inline int exponent(const BcdNumber& a) {
    return (a.flags & BCD_EXPNEG) ? -magnitude(a) : magnitude(a);
}
inline BcdNumber zero() {
    BcdNumber r;
    std::memset(&r, 0, sizeof r);
    return r;
}
// Record with flag byte f (EXPNEG replaced by the sign of e), exponent e and
// 58 digits d[first..first+57].
inline BcdNumber record(std::uint8_t f, int e, const std::uint8_t* d) {
    BcdNumber r = zero();
    const int m = e < 0 ? -e : e;
    r.flags = std::uint8_t((f & ~BCD_EXPNEG) | (e < 0 ? BCD_EXPNEG : 0));
    r.exp_hi = std::uint8_t((m / 1000) << 4 | (m / 100) % 10);
    r.exp_lo = std::uint8_t(((m / 10) % 10) << 4 | m % 10);
    for (int i = 0; i < 29; ++i) r.mant[i] = std::uint8_t(d[2 * i] << 4 | d[2 * i + 1]);
    return r;
}
// Saturated or underflowed result for exponent e, else nullptr-like false.
inline bool out_of_range(int e, bool negative, BcdNumber& r) {
    if (e > 9999) {
        r = negative ? kMaxNeg : kMaxPos;
        return true;
    }
    if (e < -9999) {
        r = zero();
        return true;
    }
    return false;
}

// x[lo..hi] += y[lo..hi]; returns the carry out of digit lo.
inline int add_digits(std::uint8_t* x, const std::uint8_t* y, int lo, int hi) {
    int c = 0;
    for (int i = hi; i >= lo; --i) {
        int t = x[i] + y[i] + c;
        c = t >= 10;
        x[i] = std::uint8_t(c ? t - 10 : t);
    }
    return c;
}
// x[lo..hi] -= y[lo..hi]; returns the borrow out of digit lo.
inline int sub_digits(std::uint8_t* x, const std::uint8_t* y, int lo, int hi) {
    int b = 0;
    for (int i = hi; i >= lo; --i) {
        int t = x[i] - y[i] - b;
        b = t < 0;
        x[i] = std::uint8_t(b ? t + 10 : t);
    }
    return b;
}
inline void shift_left(std::uint8_t* x, int lo, int hi) {
    for (int i = lo; i < hi; ++i) x[i] = x[i + 1];
    x[hi] = 0;
}
inline void shift_right(std::uint8_t* x, int lo, int hi) {
    for (int i = hi; i > lo; --i) x[i] = x[i - 1];
    x[lo] = 0;
}

// ---- addition: 64-digit frames, d0 at position 2, four guard digits ----

inline void frames(const BcdNumber& a, const BcdNumber& b, int diff, std::uint8_t* fa,
                   std::uint8_t* fb) {
    std::memset(fa, 0, 64);
    std::memset(fb, 0, 64);
    for (int i = 0; i < 58; ++i) {
        fa[2 + i] = std::uint8_t(digit(a, i));
        if (2 + i + diff < 64) fb[2 + i + diff] = std::uint8_t(digit(b, i));
    }
}

inline BcdNumber add(BcdNumber a, BcdNumber b) {
    if (is_zero(a)) return b;
    if (is_zero(b)) return a;
    const int ma = magnitude(a), mb = magnitude(b);
    const bool na = a.flags & BCD_EXPNEG, nb = b.flags & BCD_EXPNEG;
    bool exchange;
    int diff;
    if (na != nb) {
        exchange = na;
        diff = ma + mb;
    } else if (!na) {
        exchange = ma < mb;
        diff = exchange ? mb - ma : ma - mb;
    } else {
        exchange = ma >= mb;
        diff = exchange ? ma - mb : mb - ma;
    }
    if (exchange) std::swap(a, b);
    if (diff >= 58) return a;
    std::uint8_t fa[64], fb[64];
    frames(a, b, diff, fa, fb);
    BcdNumber r;
    if (((a.flags ^ b.flags) & BCD_NEG) == 0) {
        add_digits(fa, fb, 0, 63);
        int e = exponent(a);
        if (fa[1]) {
            shift_right(fa, 0, 63);
            ++e;
            if (e > 9999) return (a.flags & BCD_NEG) ? kMaxNeg : kMaxPos;
        }
        r = record(a.flags, e, fa + 2);
        if (e == exponent(a)) {  // exponent bytes kept as they were
            r.flags = a.flags;
            r.exp_hi = a.exp_hi;
            r.exp_lo = a.exp_lo;
        }
    } else {
        if (sub_digits(fa, fb, 0, 63)) {
            std::swap(a, b);
            frames(a, b, diff, fa, fb);
            sub_digits(fa, fb, 0, 63);
        }
        int count = 0;
        while (fa[2] == 0 && count < 58) {
            shift_left(fa, 2, 63);
            ++count;
        }
        if (count == 58) return zero();
        const int e = exponent(a) - count;
        if (e < -9999) return zero();
        r = record(a.flags, e, fa + 2);
    }
    return is_zero(r) ? zero() : r;
}

// ---- multiples table: row k = k * mantissa, 64 digits, d0 at digit 4 ----

using Rows = std::array<std::array<std::uint8_t, 64>, 10>;

inline Rows multiples(const BcdNumber& a) {
    Rows rows{};
    for (int i = 0; i < 58; ++i) rows[1][4 + i] = std::uint8_t(digit(a, i));
    for (int k = 2; k <= 9; ++k) {
        rows[k] = rows[k - 1];
        add_digits(rows[k].data(), rows[1].data(), 0, 63);
    }
    return rows;
}

// ---- multiplication: 128-digit accumulator P ----

inline BcdNumber mul(const BcdNumber& a, const BcdNumber& b) {
    if (is_zero(a) || is_zero(b)) return zero();
    const Rows rows = multiples(a);
    std::uint8_t bd[60] = {};
    for (int i = 0; i < 58; ++i) bd[i] = std::uint8_t(digit(b, i));
    std::uint8_t p[128] = {};
    // Row added at bytes 3+j..34+j, digits 6+2j..69+2j, carrying upward.
    auto add_row = [&](int k, int j) {
        std::uint8_t row[128] = {};
        std::memcpy(row + 6 + 2 * j, rows[k].data(), 64);
        add_digits(p, row, 0, 69 + 2 * j);
    };
    for (int j = 29; j >= 0; --j)
        if (bd[2 * j]) add_row(bd[2 * j], j);
    shift_left(p, 0, 69);  // bytes 0..34 times ten; bytes 35..63 stay
    for (int j = 29; j >= 0; --j)
        if (bd[2 * j + 1]) add_row(bd[2 * j + 1], j);
    int shift = 1;
    if (p[8] == 0) {
        shift_left(p, 0, 69);
        shift = 0;
    }
    std::uint8_t five[128] = {};
    five[66] = 5;
    add_digits(p, five, 6, 66);
    if (p[6] || p[7]) {
        shift_right(p, 0, 69);
        ++shift;
    }
    const bool negative = (a.flags ^ b.flags) & BCD_NEG;
    const int e = exponent(a) + exponent(b) + shift;
    BcdNumber r;
    if (out_of_range(e, negative, r)) return r;
    return record(negative ? BCD_NEG : 0, e, p + 8);
}

// ---- division: remainder of 66 digits, quotient digit i at nibble 6+i ----

inline BcdNumber div(const BcdNumber& dividend, const BcdNumber& divisor) {
    if (is_zero(divisor)) {
        BcdNumber r = kMaxPos;
        r.flags |= BCD_INVALID;
        return r;
    }
    if (is_zero(dividend)) return zero();
    const Rows rows = multiples(divisor);
    std::uint8_t rem[66] = {}, quo[66] = {};
    for (int i = 0; i < 58; ++i) rem[4 + i] = std::uint8_t(digit(dividend, i));
    for (int i = 0; i < 59; ++i) {
        int k = 0;
        for (int t = 9; t >= 1 && !k; --t)
            if (std::memcmp(rows[t].data(), rem, 8) <= 0) k = t;
        if (k && sub_digits(rem, rows[k].data(), 0, 63)) {
            add_digits(rem, rows[1].data(), 0, 63);
            --k;
        }
        shift_left(rem, 0, 65);
        quo[6 + i] = std::uint8_t(k);
    }
    int shift = 0;
    if (quo[6] == 0) {
        shift_left(quo, 0, 65);
        shift = 1;
    }
    std::uint8_t five[66] = {};
    five[64] = 5;
    add_digits(quo, five, 6, 64);
    const bool negative = (dividend.flags ^ divisor.flags) & BCD_NEG;
    const int e = exponent(dividend) - exponent(divisor) - shift;
    BcdNumber r;
    if (out_of_range(e, negative, r)) return r;
    return record(negative ? BCD_NEG : 0, e, quo + 6);
}

// ---- square root: halved radicand, root digits in bytes 2..31 ----

inline BcdNumber sqrt(const BcdNumber& a) {
    if (is_zero(a)) return zero();
    if (a.flags & BCD_NEG) {
        BcdNumber r = zero();
        r.flags = BCD_INVALID;
        return r;
    }
    std::uint8_t rem[66] = {}, root[64] = {};
    for (int i = 0; i < 58; ++i) rem[4 + i] = std::uint8_t(digit(a, i));
    int carry = 0;  // halve digits 4..63 as one number
    for (int i = 4; i < 64; ++i) {
        const int v = carry * 10 + rem[i];
        rem[i] = std::uint8_t(v / 2);
        carry = v % 2;
    }
    const int m = magnitude(a);
    if (m & 1) shift_left(rem, 0, 65);
    // Bytes 1..c are digits 2..2c+1.
    for (int c = 2;;) {
        root[2 * c] = 0;
        root[2 * c + 1] = 5;
        while (!sub_digits(rem, root, 2, 2 * c + 1)) ++root[2 * c];
        shift_left(rem, 0, 65);
        if (++c == 32) break;
        root[2 * c - 1] = 9;
        root[2 * c] = 5;
        root[2 * c + 1] = 0;
        while (!add_digits(rem, root, 2, 2 * c + 1)) --root[2 * c - 1];
        shift_left(rem, 0, 65);
    }
    const bool expneg = a.flags & BCD_EXPNEG;
    const int rm = m / 2 + (expneg && (m & 1));
    return record(0, expneg ? -rm : rm, root + 4);
}

// ---- random operands ----

// A random nonzero number: digits uniform, or a few random digits followed
// by zeros or by nines (carries and cancellations), exponent within
// +-spread of centre (clamped to +-9999), either sign.
inline BcdNumber random_number(std::mt19937_64& rng, int centre, int spread) {
    std::uint8_t d[58];
    const int style = int(rng() % 4);
    const int head = 1 + int(rng() % 58);
    for (int i = 0; i < 58; ++i) {
        if (style == 0 || i < head)
            d[i] = std::uint8_t(rng() % 10);
        else
            d[i] = style == 1 ? 0 : style == 2 ? 9 : std::uint8_t((rng() % 2) * 9);
    }
    if (d[0] == 0) d[0] = std::uint8_t(1 + rng() % 9);
    int e = centre + int(rng() % (2 * spread + 1)) - spread;
    e = e > 9999 ? 9999 : e < -9999 ? -9999 : e;
    return record((rng() & 1) ? BCD_NEG : 0, e, d);
}

// Exponent scales the random cross-checks sweep: near one, across the
// 58-digit alignment limit, and at both ends of the range.
struct Scale {
    int centre, spread;
};
constexpr Scale kScales[] = {{0, 3}, {0, 70}, {9990, 20}, {-9990, 20}, {0, 9999}};

}  // namespace arith_model
