// Integer and parity tests, conversion to a machine integer, fixed-point
// text, and the rounding applied to a number text before it is drawn.
#include <climits>
#include <cstdint>
#include <cstring>

#include "engine/bcd.h"
#include "engine/record.h"

using namespace bcd_internal;

// ---------------------------------------------------------------------------
// Integer tests
// ---------------------------------------------------------------------------

// The last two mantissa digits count as noise: 120.000...0003 (3 in d57) is
// the integer 120 and is cleaned to 120.000...0 in place; 119.999...9 is not
// an integer.
int bcd_is_integer(BcdNumber& a) {
    if (a.flags & BCD_EXPNEG) return 0;
    int e = exponent_magnitude(a);
    if (e > 57) return 2;
    if (e == 0 && is_zero(a)) return 1;
    // The digits after the units digit d_e up to d55; for e = 56, d57.
    int last = e == 56 ? 57 : 55;
    for (int i = e + 1; i <= last; ++i)
        if (digit(a, i) != 0) return 0;
    if (e <= 55) {
        set_digit(a, 56, 0);
        set_digit(a, 57, 0);
    }
    return 1;
}

// Exponents above 57 put the units digit beyond the mantissa: it is 0, even.
int bcd_is_odd(BcdNumber& a) {
    if (bcd_is_integer(a) != 1) return 0;
    return digit(a, exponent_magnitude(a)) & 1;
}

// The value is read from the digits directly: for an integral number that is
// exactly what the double conversion gives, and magnitudes beyond the int
// range clamp to INT_MAX / INT_MIN instead of overflowing.
int bcd_to_int(const BcdNumber& a, int& out) {
    out = 0;
    if (a.flags & BCD_EXPNEG) return 1;
    BcdNumber whole;
    bcd_int(a, whole);
    if (bcd_cmp(whole, a) != 0) return 2;
    bool negative = a.flags & BCD_NEG;
    int e = exponent_magnitude(a);
    std::int64_t v = 0;
    if (e >= 10) {
        v = std::int64_t(INT_MAX) + 1;
    } else if (!is_zero(a)) {
        for (int i = 0; i <= e; ++i) v = v * 10 + digit(a, i);
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    out = int(v);
    return 0;
}

// ---------------------------------------------------------------------------
// Fixed-point text
// ---------------------------------------------------------------------------

// "+3.14" for 3.14159 with n = 2. Code 1 (out untouched) when the exponent
// has three or more digits, when fewer than two significant digits would
// show (e <= -n), when more than 59 would be needed, or when the text would
// not fit in 62 bytes (possible only with more than 58 decimals).
int format_fixed(char* out, const BcdNumber& a, int n) {
    constexpr int kMaxChars = 61;  // plus the terminator: 62 bytes
    if (exponent_magnitude(a) >= 100) return 1;
    int e = signed_exponent(a);
    if (n > 2 * kMaxChars || e <= -n || e + n + 1 > 59) return 1;

    BcdNumber y;
    bcd_round(a, y, e + n + 1);
    int ey = signed_exponent(y);
    int chars = ey < 0 ? 3 + n : 1 + (ey + 1) + (n > 0 ? 1 + n : 0);
    if (chars > kMaxChars) return 1;

    auto digit_char = [&y](int i) { return char('0' + (i < kBcdDigits ? digit(y, i) : 0)); };
    char* p = out;
    *p++ = (a.flags & BCD_NEG) ? '-' : '+';
    if (ey < 0) {
        *p++ = '0';
        *p++ = '.';
        for (int k = 0; k < -ey - 1; ++k) *p++ = '0';
        for (int i = 0; i <= n + ey; ++i) *p++ = digit_char(i);
    } else {
        for (int i = 0; i <= ey; ++i) *p++ = digit_char(i);
        if (n > 0) {
            *p++ = '.';
            for (int i = ey + 1; i <= ey + n; ++i) *p++ = digit_char(i);
        }
    }
    *p = '\0';
    return 0;
}

// ---------------------------------------------------------------------------
// Display rounding
// ---------------------------------------------------------------------------

// Adds 5 at d56 of the magnitude and lets the carry run upward, as the engine
// addition of 5 x 10^(E-56) with the sign of x does: the sum is truncated to
// 58 digits, a carry out of d0 shifts the digits right and raises the
// exponent, and a carry out of exponent +9999 gives the largest magnitude.
// Working on the digits also rounds numbers whose rounding term would lie
// below 10^-9999. A zero number's text is copied unchanged.
void round_display_text(const char* text, char* out67) {
    BcdNumber x;
    number_text_to_bcd(text, x);
    if (is_zero(x)) {
        std::size_t len = strnlen(text, kNumberTextLength);
        std::memmove(out67, text, len);
        out67[len] = '\0';
        return;
    }
    std::uint8_t d[kBcdDigits];
    unpack_mantissa(x, d);
    int carry = d[56] + 5 >= 10;
    d[56] = std::uint8_t((d[56] + 5) % 10);
    for (int i = 55; carry && i >= 0; --i) {
        d[i] = std::uint8_t(d[i] + 1);
        carry = d[i] == 10;
        if (carry) d[i] = 0;
    }
    if (carry) {
        std::memmove(d + 1, d, kBcdDigits - 1);
        d[0] = 1;
        int e = signed_exponent(x);
        if (e == 9999) {
            bcd_to_number_text(out67, (x.flags & BCD_NEG) ? kMaxNeg : kMaxPos);
            return;
        }
        set_signed_exponent(x, e + 1);
    }
    pack_mantissa(d, x);
    bcd_to_number_text(out67, x);
}
