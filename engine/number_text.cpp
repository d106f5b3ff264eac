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

// A parsed number: sign, up to 58 significant digits (as characters) and
// the decimal exponent already limited to +-9999. No digits means zero.
struct ParsedNumber {
    bool negative;
    int count;
    int exponent;
    char digits[kBcdDigits];
};

// The parser behind normalize_number_text and text_to_bcd, for len
// characters. Only digits and the point take a position in the mantissa
// part: a sign, a blank or any other character there is skipped, so "1-"
// reads as -1 and "- 12.5" as -12.5.
void parse_number(const char* s, std::size_t len, ParsedNumber& p) {
    p.count = 0;
    p.negative = false;
    p.exponent = 0;
    std::int64_t position = 0;  // position among digits and points
    std::int64_t first = -1;    // position of the first nonzero digit
    std::int64_t point = -1;    // position of the last point
    std::size_t i = 0;
    for (; i < len; ++i) {
        char c = s[i];
        if (unsigned(c - '0') <= 9) {
            if (first < 0) {
                if (c == '0') {  // a leading zero only takes its place
                    ++position;
                    continue;
                }
                first = position;
            }
            if (p.count < kBcdDigits) p.digits[p.count++] = c;
            ++position;
        } else if (c == '.') {
            point = position++;
        } else if (c == 'e' || c == 'E') {
            break;
        } else if (c == '-') {
            p.negative = true;
        }
    }
    if (p.count == 0) return;  // no significant digit: +0 whatever else was typed

    if (point < 0) point = position;  // no point: it stands where the scan stopped
    std::int64_t exp_part = i < len ? read_exponent_part(s + i + 1, len - i - 1) : 0;
    if (point > first) --point;  // the point took a place among the digits
    std::int64_t e = exp_part + point - first;
    p.exponent = int(e > 9999 ? 9999 : e < -9999 ? -9999 : e);
}

// The NumberText of a parsed number.
void write_number_text(const ParsedNumber& p, char* out67) {
    std::memcpy(out67, kZeroText, sizeof kZeroText);
    if (p.count == 0) return;
    int m = p.exponent < 0 ? -p.exponent : p.exponent;
    out67[61] = p.exponent < 0 ? '-' : '+';
    out67[62] = char('0' + m / 1000);
    out67[63] = char('0' + m / 100 % 10);
    out67[64] = char('0' + m / 10 % 10);
    out67[65] = char('0' + m % 10);
    if (p.negative) out67[0] = '-';
    out67[1] = p.digits[0];
    std::memcpy(out67 + 3, p.digits + 1, std::size_t(p.count - 1));
}

// The record of a parsed number, as number_text_to_bcd would read its text.
void pack_number(const ParsedNumber& p, BcdNumber& r) {
    r = BcdNumber{};
    if (p.count == 0) return;
    std::uint8_t d[kBcdDigits] = {};
    for (int k = 0; k < p.count; ++k) d[k] = std::uint8_t(p.digits[k] - '0');
    for (int k = 0; k < 29; ++k) r.mant[k] = std::uint8_t(d[2 * k] << 4 | d[2 * k + 1]);
    r.flags = p.negative ? BCD_NEG : 0;
    bcd_internal::set_signed_exponent(r, p.exponent);
}

// Membership in the run that text_to_bcd reads: "+-.0123456789eE".
struct NumberCharTable {
    bool member[256] = {};
    constexpr NumberCharTable() {
        for (const char* c = "+-.0123456789eE"; *c; ++c)
            member[static_cast<unsigned char>(*c)] = true;
    }
};
constexpr NumberCharTable kNumberChars;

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
    ParsedNumber p;
    parse_number(s, len > 0 ? std::size_t(len) : 0, p);
    write_number_text(p, out67);
}

void text_to_bcd(const char* text, BcdNumber& r) {
    std::size_t len = 0;
    while (kNumberChars.member[static_cast<unsigned char>(text[len])]) ++len;
    ParsedNumber p;
    parse_number(text, len, p);
    pack_number(p, r);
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
