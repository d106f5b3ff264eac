#include "shell/clipboard.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "calc/entry_value.h"

namespace qv {

namespace {

// NumberText positions: sign, d0, point, d1..d57, E, exponent sign, digits.
constexpr int kSignPos = 0;
constexpr int kFirstDigitPos = 1;
constexpr int kFractionPos = 3;
constexpr int kExponentLetterPos = 60;
constexpr int kExponentSignPos = 61;
constexpr int kExponentPos = 62;
constexpr int kHiddenDigitPos = 58;    // d56 and d57, never shown on a line
constexpr int kMaxPlainExponent = 20;  // up to 21 integer digits without an exponent

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

void number_text_to_copy_text(const char* number_text, char* out, size_t size) {
    char digits[kExponentLetterPos];  // d0..d57
    int count = 0;
    digits[count++] = number_text[kFirstDigitPos];
    for (int i = kFractionPos; i < kExponentLetterPos; ++i) digits[count++] = number_text[i];
    while (count > 1 && digits[count - 1] == '0') --count;
    if (count == 1 && digits[0] == '0') {
        std::snprintf(out, size, "0");
        return;
    }
    int exponent = 0;
    for (int i = kExponentPos; i < kExponentPos + 4; ++i)
        exponent = exponent * 10 + (number_text[i] - '0');
    if (number_text[kExponentSignPos] == '-') exponent = -exponent;

    // Numbers from 1 up to 21 integer digits are written out in full (1024,
    // 123.456), as spreadsheets and JavaScript do; the rest keep an exponent
    // (6.02E+23, 6.67E-1). Both forms read back to the same digits.
    const int point_after = (exponent >= 0 && exponent <= kMaxPlainExponent) ? exponent : 0;
    char text[kCopyTextSize];
    int n = 0;
    if (number_text[kSignPos] == '-') text[n++] = '-';
    for (int i = 0; i <= point_after; ++i) text[n++] = i < count ? digits[i] : '0';
    if (count > point_after + 1) {
        text[n++] = '.';
        for (int i = point_after + 1; i < count; ++i) text[n++] = digits[i];
    }
    text[n] = '\0';
    if (exponent != point_after)
        std::snprintf(out, size, "%sE%+d", text, exponent);
    else
        std::snprintf(out, size, "%s", text);
}

void copy_text_of_x(const Calculator& calc, char* out, size_t size) {
    char number_text[kTextSize];
    if (calc.entry_active()) {
        calc.entry_number_text(number_text);
    } else {
        // The 56 digits the line shows; the two hidden digits become zeros.
        char stored[kTextSize];
        bcd_to_number_text(stored, calc.level(0).number);
        round_display_text(stored, number_text);
        number_text[kHiddenDigitPos] = '0';
        number_text[kHiddenDigitPos + 1] = '0';
    }
    number_text_to_copy_text(number_text, out, size);
}

bool parse_pasted_number(const char* text, BcdNumber& value) {
    const char* p = text;
    while (is_blank(*p)) ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    int digits = 0;
    while (is_digit(*p)) ++p, ++digits;
    if (*p == '.') {
        ++p;
        while (is_digit(*p)) ++p, ++digits;
    }
    if (digits == 0) return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!is_digit(*p)) return false;
        while (is_digit(*p)) ++p;
    }
    while (is_blank(*p)) ++p;
    if (*p != '\0') return false;
    // The run checked above, read as a typed entry is: every digit counts,
    // rounded to 58; beyond the range it saturates or underflows.
    entry_text_value(start, int(p - start), value);
    return true;
}

}  // namespace qv
