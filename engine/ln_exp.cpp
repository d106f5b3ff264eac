// Natural logarithm, exponential, common logarithm and power of ten.
//
// ln and e^x run the digit methods of decimal calculators over LnStepTable
// (pseudo-multiplication and pseudo-division); ln of a mantissa close to a
// power of ten uses the odd series of 2 artanh instead. The digit fields
// (engine/packed_decimal.h) keep the widths and truncation points of the engine's
// byte-wise work fields:
//   - the ln accumulator and the exponential's remainder: a units digit and
//     66 fraction digits; they only ever meet whole table rows, so they are
//     held as binary counts of 10^-66;
//   - the pseudo-multiplication's z: packed BCD, units digit at digit 4, kept
//     at digits 2 to 63 (T = z + z * 10^-k is formed there, the shifted copy
//     truncated);
//   - the exponential's p: packed BCD, units digit at digit 4, digits 4 to 69,
//     its shifted copy taken from digits 0 to 63 and truncated at digit 69.
#include <cstring>

#include "engine/bcd.h"
#include "engine/ln_tables.h"
#include "engine/packed_decimal.h"
#include "engine/record.h"

using namespace bcd_internal;

namespace {

constexpr int kFieldWords = 5;  // 80 digits: units + 66 fraction digits fit
constexpr int kLastStep = 58;   // the digit methods use rows 0..58

// Row k of the digit methods, a 66-digit fraction in units of 10^-66.
inline Wide step_row(int k) { return wide_of(LnStepCounts[k]); }

// r = the integer v (|v| <= 10000) as a number; the signed exponent value of
// a number's exponent field.
void bcd_exponent_value(int v, BcdNumber& r) {
    r = BcdNumber{};
    if (v == 0) return;
    int m = v < 0 ? -v : v;
    int digits[5];
    int n = 0;
    while (m > 0) {
        digits[n++] = m % 10;
        m /= 10;
    }
    for (int i = 0; i < n; ++i) set_digit(r, i, digits[n - 1 - i]);
    set_signed_exponent(r, n - 1);
    if (v < 0) r.flags |= BCD_NEG;
}

// ln y for y near 1 by 17 terms of 2 artanh t, t = (y - 1) / (y + 1).
void bcd_ln_series(const BcdNumber& y, BcdNumber& r) {
    constexpr int kTerms = 17;
    BcdNumber y_plus_1, one_minus_y, minus_y, u, w, s;
    bcd_add(y, kOne, y_plus_1);
    bcd_chs(y, minus_y);
    bcd_add(kOne, minus_y, one_minus_y);
    if (is_zero(one_minus_y)) {
        r = BcdNumber{};
        return;
    }
    bcd_div(one_minus_y, y_plus_1, u);
    bcd_mul(u, u, w);
    // S = w(c1 + w(c2 + ... + w(c15 + w c16)...))
    bcd_mul(OddReciprocals[kTerms - 1], w, s);
    for (int k = kTerms - 2; k >= 1; --k) {
        bcd_add(OddReciprocals[k], s, s);
        bcd_mul(s, w, s);
    }
    bcd_add(kOne, s, s);
    bcd_mul(s, u, s);
    bcd_add(s, s, s);
    bcd_chs(s, r);
}

// One step k of the pseudo-multiplication, Q = k / 16: while T = z + z 10^-k
// reaches 10, z = T - 10 and row k is due to the accumulator; then z = 10 z.
// Returns how many times row k is due.
template <int Q>
int ln_steps(int k, Word* field) {
    const int s = (k & 15) * 4;
    Word z[4] = {field[0], field[1], field[2], field[3]};  // kept in registers
    for (int count = 0;; ++count) {
        // T = z + z * 10^-k; the shifted copy is zero above word Q.
        Word t[4];
        field_shift_right_by<Q>(t, z, 4, s);
#pragma GCC unroll 4
        for (int i = 0; i < Q; ++i) t[i] = z[i];
        field_add(t, z, 4, Q);
        const Word top = (t[0] >> 48) & 0xFF;  // hundreds and tens of T
        if (top == 0) {
            field_shift_up(z, 4);
            for (int i = 0; i < 4; ++i) field[i] = z[i];
            return count;
        }
        // z = T - 10: T lies in [10, 200).
        if (top & 0xF)
            t[0] -= Word(1) << 48;
        else
            t[0] = t[0] - (Word(1) << 52) + (Word(9) << 48);
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i) z[i] = t[i];
    }
}

// ln m for a mantissa m in [1.1, 9.9) as -(accumulator): the digit method
// multiplies m by factors 1 + 10^-k up to 10 and sums their logarithms, so
// ln m = ln 10 - accumulator; the ln 10 is in the caller's L.
void bcd_ln_digits(const BcdNumber& a, BcdNumber& b) {
    // z = 10 - m, exact: units digit 4, tens digit 3.
    Word z[4] = {Word(1) << 48, 0, 0, 0};
    Word m[4] = {};
    field_put_mantissa(m, a, 4, 4);
    field_sub(z, m, 4);

    // The accumulator sums row k once per accepted step; the loop counts
    // the steps and the rows are summed after it, the same exact sum.
    int due[kLastStep + 1];
    for (int k = 0; k <= kLastStep; ++k) {
        switch (k >> 4) {
            case 0:
                due[k] = ln_steps<0>(k, z);
                break;
            case 1:
                due[k] = ln_steps<1>(k, z);
                break;
            case 2:
                due[k] = ln_steps<2>(k, z);
                break;
            default:
                due[k] = ln_steps<3>(k, z);
                break;
        }
    }
    Wide acc{};
    for (int k = 0; k <= kLastStep; ++k) {
        Wide term = step_row(k);
        wide_mul_add(term, Word(due[k]), 0);
        wide_add(acc, term);
    }
    // B = -accumulator truncated to 58 digits (the accumulator exceeds 0.01):
    // 76 decimal digits of it, the units digit at index 9.
    std::uint8_t d[76];
    for (int chunk = 3; chunk >= 0; --chunk) {
        Word part = wide_div(acc, 10000000000000000000ULL);
        for (int i = 18; i >= 0; --i) {
            d[19 * chunk + i] = std::uint8_t(part % 10);
            part /= 10;
        }
    }
    int first = 9;
    while (first < 11 && d[first] == 0) ++first;
    b = BcdNumber{};
    for (int i = 0; i < kBcdDigits; ++i) set_digit(b, i, d[first + i]);
    set_signed_exponent(b, 9 - first);
    b.flags |= BCD_NEG;
}

// r (0 <= r < ln 10, exponent e <= 0) in units of 10^-66, truncated:
// floor(M 10^(9 + e)) for the 58-digit mantissa integer M.
Wide remainder_field(const BcdNumber& r) {
    Wide v{};
    if (is_zero(r)) return v;
    for (int i = 0; i < kBcdDigits;) {  // chunks of up to 18 digits
        const int n = kBcdDigits - i < 18 ? kBcdDigits - i : 18;
        Word chunk = 0, scale = 1;
        for (int j = 0; j < n; ++j, ++i) {
            chunk = chunk * 10 + Word(digit(r, i));
            scale *= 10;
        }
        wide_mul_add(v, scale, chunk);
    }
    int shift = 9 + signed_exponent(r);
    for (; shift > 0; --shift) wide_mul_add(v, 10, 0);
    if (shift < -57) return Wide{};
    for (; shift < 0; shift += 18) {
        const int n = -shift < 18 ? -shift : 18;
        Word divisor = 1;
        for (int j = 0; j < n; ++j) divisor *= 10;
        wide_div(v, divisor);
    }
    return v;
}

// One step k of the pseudo-division, Q = k / 16: while row k fits in the
// remainder, take it off and set p = p + p 10^-k (the shifted copy taken
// from digits 0..63 of p and cut at digit 69).
template <int Q>
void exp_steps(int k, Wide& remainder, Word* field, const Wide& row) {
    const int s = (k & 15) * 4;
    Wide rem = remainder;  // kept in registers
    Word p[kFieldWords] = {field[0], field[1], field[2], field[3], field[4]};
    while (wide_sub_if_fits(rem, row)) {
        Word sh[kFieldWords];
        const Word head[kFieldWords] = {p[0], p[1], p[2], p[3], 0};
        field_shift_right_by<Q>(sh, head, kFieldWords, s);
        sh[4] &= 0xFFFFFF0000000000ULL;  // the field ends at digit 69
        field_add(p, sh, kFieldWords, Q);
    }
    remainder = rem;
    for (int i = 0; i < kFieldWords; ++i) field[i] = p[i];
}

// e^r for 0 <= r < ln 10 by pseudo-division: the 58 digits of p rounded half
// up at the 59th, with exponent n.
void bcd_exp_digits(const BcdNumber& r, int n, BcdNumber& out) {
    Wide rem = remainder_field(r);
    Word p[kFieldWords] = {Word(1) << 44, 0, 0, 0, 0};  // 1 at digit 4
    for (int k = 0; k <= kLastStep; ++k) {
        switch (k >> 4) {
            case 0:
                exp_steps<0>(k, rem, p, step_row(k));
                break;
            case 1:
                exp_steps<1>(k, rem, p, step_row(k));
                break;
            case 2:
                exp_steps<2>(k, rem, p, step_row(k));
                break;
            default:
                exp_steps<3>(k, rem, p, step_row(k));
                break;
        }
    }
    // Round half up at the 59th digit (digit 62); take digits 4..61.
    const Word five[kFieldWords] = {0, 0, 0, Word(5) << 4, 0};
    field_add(p, five, kFieldWords);
    int first = 4;
    if (field_digit(p, 3) != 0) {  // 9.99..95 carried to 10: never for r < ln 10
        first = 3;
        ++n;
    }
    out = BcdNumber{};
    for (int i = 0; i < kBcdDigits; ++i) set_digit(out, i, field_digit(p, first + i));
    set_signed_exponent(out, n);
}

}  // namespace

// ---------------------------------------------------------------------------
// Natural logarithm
// ---------------------------------------------------------------------------

// ln a. A zero record (whatever its sign) gives kMaxNeg, a negative a +0
// marked BCD_INVALID, an a equal to kOne in all 32 bytes the zero record.
void bcd_ln(const BcdNumber& a, BcdNumber& r) {
    if (is_zero(a)) {
        r = kMaxNeg;
        return;
    }
    if (a.flags & BCD_NEG) {
        r = BcdNumber{};
        r.flags = BCD_INVALID;
        return;
    }
    if (std::memcmp(&a, &kOne, sizeof a) == 0) {
        r = BcdNumber{};
        return;
    }
    const int e = signed_exponent(a);
    BcdNumber m = a;  // the mantissa as a value in [1, 10)
    m.flags = 0;
    set_signed_exponent(m, 0);
    const int lead = a.mant[0];  // digits d0 d1
    int l_int = e + 1;
    BcdNumber term;
    if (lead == 0x99 || lead == 0x10) {
        if (lead == 0x99)
            set_signed_exponent(m, -1);  // y = m / 10
        else
            l_int = e;
        bcd_ln_series(m, term);
    } else {
        bcd_ln_digits(m, term);
    }
    BcdNumber l_value;
    bcd_exponent_value(l_int, l_value);
    if (!is_zero(l_value)) bcd_mul(l_value, kLn10, l_value);
    bcd_add(l_value, term, r);
}

// ---------------------------------------------------------------------------
// Exponential
// ---------------------------------------------------------------------------

// e^a: |a| = n ln 10 + r, e^r by the digit method with exponent n; n of
// 10000 or more saturates (or underflows to +0 for a negative a); a negative
// a takes the reciprocal, +0 when n = 9999.
void bcd_exp(const BcdNumber& a, BcdNumber& r) {
    if (is_zero(a)) {
        r = kOne;
        return;
    }
    const bool negative = (a.flags & BCD_NEG) != 0;
    BcdNumber x, q, n, f, rest;
    bcd_abs(a, x);
    bcd_div(x, kLn10, q);
    bcd_int(q, n);
    bcd_frac(q, f);
    bcd_mul(f, kLn10, rest);
    int n_value = 0;
    if (!is_zero(n)) {
        const int ne = signed_exponent(n);
        if (ne >= 4) {
            r = negative ? kZero : kMaxPos;
            return;
        }
        for (int i = 0; i <= ne; ++i) n_value = n_value * 10 + digit(n, i);
    }
    BcdNumber p;
    bcd_exp_digits(rest, n_value, p);
    if (negative) {
        if (n_value == 9999) {
            r = BcdNumber{};
            return;
        }
        bcd_div(kOne, p, r);
        return;
    }
    r = p;
}

// ---------------------------------------------------------------------------
// Common logarithm and power of ten
// ---------------------------------------------------------------------------

// log10 a = ln a / ln 10; the marked results of ln (a zero or negative a)
// are passed on unchanged.
void bcd_log10(const BcdNumber& a, BcdNumber& r) {
    BcdNumber l;
    bcd_ln(a, l);
    if (l.flags & (BCD_INVALID | BCD_SATURATED)) {
        r = l;
        return;
    }
    bcd_div(l, kLn10, r);
}

// 10^a = e^(a ln 10). kMaxPos and every a >= kLn10Max give kMaxPos; kMaxNeg
// gives +0 (its product with ln 10 saturates negative and e^x underflows).
void bcd_pow10(const BcdNumber& a, BcdNumber& r) {
    if ((a.flags & BCD_SATURATED) && !(a.flags & BCD_NEG) && !is_zero(a)) {
        r = kMaxPos;
        return;
    }
    if (bcd_cmp(a, kLn10Max) >= 0) {
        r = kMaxPos;
        return;
    }
    BcdNumber x;
    bcd_mul(a, kLn10, x);
    bcd_exp(x, r);
}
