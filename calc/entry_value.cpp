// Typed and pasted number text to a value, correctly rounded.
#include "calc/entry_value.h"

namespace {

constexpr int kMaxExponent = 9999;
// Exponent parts are read up to this magnitude; anything larger is as good
// as infinite.
constexpr long kExponentCap = 1000000;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void entry_text_value(const char* s, int len, BcdNumber& value) {
    // The first 59 significant digits: 58 to keep and one to round by.
    int kept[kBcdDigits + 1] = {};
    int significant = 0;     // significant digits seen (kept or not)
    int digits = 0;          // mantissa digits seen, leading zeros included
    int before_point = -1;   // digits before the point, -1 without one
    int first = -1;          // index among the digits of the first non-zero
    bool negative = false;
    int i = 0;
    for (; i < len && s[i] != 'E' && s[i] != 'e'; ++i) {
        const char c = s[i];
        if (is_digit(c)) {
            if (first < 0 && c != '0') first = digits;
            if (first >= 0) {
                if (significant <= kBcdDigits) kept[significant] = c - '0';
                ++significant;
            }
            ++digits;
        } else if (c == '.') {
            before_point = digits;
        } else if (c == '-') {
            negative = true;
        }
    }
    long exponent_part = 0;
    if (i < len) {  // the exponent: an optional sign, then digits
        ++i;
        bool exponent_negative = false;
        while (i < len && !is_digit(s[i])) {
            if (s[i] == '-') exponent_negative = !exponent_negative;
            ++i;
        }
        for (; i < len && is_digit(s[i]); ++i)
            if (exponent_part < kExponentCap) exponent_part = exponent_part * 10 + (s[i] - '0');
        if (exponent_negative) exponent_part = -exponent_part;
    }
    if (first < 0) {
        value = kZero;
        return;
    }
    if (before_point < 0) before_point = digits;
    long exponent = exponent_part + before_point - first - 1;

    if (significant > kBcdDigits && kept[kBcdDigits] >= 5) {  // round half away from zero
        int k = kBcdDigits - 1;
        while (k >= 0 && kept[k] == 9) kept[k--] = 0;
        if (k >= 0) {
            ++kept[k];
        } else {  // 9.99...9|5 becomes 10: one digit more
            kept[0] = 1;
            ++exponent;
        }
    }
    if (exponent > kMaxExponent) {
        value = negative ? kMaxNeg : kMaxPos;
        return;
    }
    if (exponent < -kMaxExponent) {
        value = kZero;
        return;
    }
    // Sign, d0, point, d1..d57, E, exponent sign, four digits.
    NumberText text;
    int n = 0;
    text[n++] = negative ? '-' : '+';
    text[n++] = char('0' + kept[0]);
    text[n++] = '.';
    for (int k = 1; k < kBcdDigits; ++k) text[n++] = char('0' + kept[k]);
    text[n++] = 'E';
    text[n++] = exponent < 0 ? '-' : '+';
    long magnitude = exponent < 0 ? -exponent : exponent;
    for (int k = 3; k >= 0; --k, magnitude /= 10) text[n + k] = char('0' + magnitude % 10);
    text[n + 4] = '\0';
    number_text_to_bcd(text, value);
}
