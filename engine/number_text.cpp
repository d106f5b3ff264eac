// Number text and conversions: the 66-character NumberText, the parser of
// typed and generated text, and the conversions to and from double.
//
// Everything here is plain character work and never reads or writes outside
// its buffers, whatever text arrives: digits beyond the 58th are dropped and
// exponents are read with saturating arithmetic, then limited to +-9999.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/bcd.h"
#include "engine/record.h"

namespace {

// Zero, and the starting point of every conversion to text.
constexpr char kZeroText[kNumberTextLength + 1] =
    "+0.000000000000000000000000000000000000000000000000000000000E+0000";

// Text positions of the mantissa digits: d0 at 1, d1..d57 at 3..59.
constexpr int digit_position(int i) { return i == 0 ? 1 : i + 2; }

// A digit character's value; anything that is not a digit counts as 0, so
// a damaged text can never put a nibble above 9 into a record.
inline std::uint8_t digit_value(char c) {
    return (c >= '0' && c <= '9') ? std::uint8_t(c - '0') : 0;
}

// The exponent part after the letter, read like a C long integer (leading
// white space, optional sign, digits up to the first other character) but
// saturating far beyond any useful exponent instead of overflowing.
std::int64_t read_exponent_part(const char* s, std::size_t len) {
    constexpr std::int64_t kCap = std::int64_t(1) << 40;
    std::size_t i = 0;
    while (i < len && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < len && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::int64_t v = 0;
    for (; i < len && s[i] >= '0' && s[i] <= '9'; ++i)
        if (v < kCap) v = v * 10 + (s[i] - '0');
    return negative ? -v : v;
}

// The parser behind normalize_number_text and text_to_bcd, for len
// characters. Only digits and the point take a position in the mantissa
// part: a sign, a blank or any other character there is skipped, so "1-"
// reads as -1 and "- 12.5" as -12.5.
void parse_number_text(const char* s, std::size_t len, char* out67) {
    std::memcpy(out67, kZeroText, sizeof kZeroText);

    char digits[kBcdDigits];
    int count = 0;                 // digits kept (at most 58)
    std::int64_t position = 0;     // position among digits and points
    std::int64_t first = -1;       // position of the first nonzero digit
    std::int64_t point = -1;       // position of the last point
    bool negative = false;
    std::size_t i = 0;
    for (; i < len; ++i) {
        char c = s[i];
        if (c == 'e' || c == 'E') break;
        if (c >= '0' && c <= '9') {
            if (c != '0' && first < 0) first = position;
            if (first >= 0 && count < kBcdDigits) digits[count++] = c;
            ++position;
        } else if (c == '.') {
            point = position++;
        } else if (c == '-') {
            negative = true;
        }
    }
    if (count == 0) return;  // no significant digit: +0 whatever else was typed

    if (point < 0) point = position;  // no point: it stands where the scan stopped
    std::int64_t exp_part = i < len ? read_exponent_part(s + i + 1, len - i - 1) : 0;
    if (point > first) --point;  // the point took a place among the digits
    std::int64_t e = exp_part + point - first;
    if (e > 9999) e = 9999;
    if (e < -9999) e = -9999;

    int m = int(e < 0 ? -e : e);
    out67[61] = e < 0 ? '-' : '+';
    out67[62] = char('0' + m / 1000);
    out67[63] = char('0' + m / 100 % 10);
    out67[64] = char('0' + m / 10 % 10);
    out67[65] = char('0' + m % 10);
    if (negative) out67[0] = '-';
    for (int k = 0; k < count; ++k) out67[digit_position(k)] = digits[k];
}

// Membership in the run that text_to_bcd reads: "+-.0123456789eE".
inline bool is_number_char(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' ||
           c == 'E';
}

}  // namespace

// ---------------------------------------------------------------------------
// NumberText <-> BcdNumber
// ---------------------------------------------------------------------------

void bcd_to_number_text(char* out67, const BcdNumber& a) {
    std::memcpy(out67, kZeroText, sizeof kZeroText);
    if (a.flags & BCD_NEG) out67[0] = '-';
    if (a.flags & BCD_EXPNEG) out67[61] = '-';
    out67[62] = char('0' + (a.exp_hi >> 4));
    out67[63] = char('0' + (a.exp_hi & 0x0F));
    out67[64] = char('0' + (a.exp_lo >> 4));
    out67[65] = char('0' + (a.exp_lo & 0x0F));
    out67[1] = char('0' + (a.mant[0] >> 4));
    out67[3] = char('0' + (a.mant[0] & 0x0F));
    char* p = out67 + 4;
    for (int k = 1; k < 29; ++k, p += 2) {
        p[0] = char('0' + (a.mant[k] >> 4));
        p[1] = char('0' + (a.mant[k] & 0x0F));
    }
}

void number_text_to_bcd(const char* text, BcdNumber& r) {
    // Positions past an early NUL read as '0', so a short text is safe.
    char t[kNumberTextLength];
    std::size_t n = strnlen(text, kNumberTextLength);
    std::memcpy(t, text, n);
    std::memset(t + n, '0', kNumberTextLength - n);

    r.flags = std::uint8_t((t[0] == '-' ? BCD_NEG : 0) | (t[61] == '-' ? BCD_EXPNEG : 0));
    r.exp_hi = std::uint8_t(digit_value(t[62]) << 4 | digit_value(t[63]));
    r.exp_lo = std::uint8_t(digit_value(t[64]) << 4 | digit_value(t[65]));
    r.mant[0] = std::uint8_t(digit_value(t[1]) << 4 | digit_value(t[3]));
    const char* p = t + 4;
    for (int k = 1; k < 29; ++k, p += 2)
        r.mant[k] = std::uint8_t(digit_value(p[0]) << 4 | digit_value(p[1]));
}

// ---------------------------------------------------------------------------
// Parsing typed and generated text
// ---------------------------------------------------------------------------

void normalize_number_text(const char* s, int len, char* out67) {
    parse_number_text(s, len > 0 ? std::size_t(len) : 0, out67);
}

void text_to_bcd(const char* text, BcdNumber& r) {
    std::size_t len = 0;
    while (is_number_char(text[len])) ++len;
    NumberText t;
    parse_number_text(text, len, t);
    number_text_to_bcd(t, r);
}

// ---------------------------------------------------------------------------
// Double precision
// ---------------------------------------------------------------------------

void double_to_bcd(double v, BcdNumber& r) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lg", v);
    text_to_bcd(buf, r);
}

double bcd_to_double(const BcdNumber& a) {
    // strtod is the reader behind "%lf": out-of-range magnitudes come back
    // as infinity or zero, exactly as the formatted read gives them.
    NumberText t;
    bcd_to_number_text(t, a);
    return std::strtod(t, nullptr);
}

int bcd_exponent(const BcdNumber& a) { return bcd_internal::signed_exponent(a); }

int int_abs(int v) {
    // |INT_MIN| does not fit: it saturates to INT_MAX instead of overflowing.
    if (v == INT_MIN) return INT_MAX;
    return v < 0 ? -v : v;
}
