// The entries of <quorvel/engine.h>: C linkage, operands by pointer. Each
// forwards to the engine's reference form; the strict text parser, the
// exact double conversions, the non-modifying number tests and ln Gamma
// below 30 are the library's own.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The pointer forms of <quorvel/engine.h> beside the in-tree reference forms.
#define QUORVEL_ENGINE_POINTER_ENTRIES 1
#include "engine/bcd.h"

namespace {

#define QV_STRINGIFY_(x) #x
#define QV_VERSION_TEXT_(a, b, c) QV_STRINGIFY_(a) "." QV_STRINGIFY_(b) "." QV_STRINGIFY_(c)
constexpr char kVersionText[] =
    QV_VERSION_TEXT_(QUORVEL_ENGINE_VERSION_MAJOR, QUORVEL_ENGINE_VERSION_MINOR,
                     QUORVEL_ENGINE_VERSION_PATCH);

void set_invalid_zero(BcdNumber* r) {
    *r = BcdNumber{};
    r->flags = BCD_INVALID;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

void long_to_bcd(long v, BcdNumber& r) {
    char text[24];
    std::snprintf(text, sizeof text, "%ld", v);
    text_to_bcd(text, r);
}

// |x| < 1E-3 (a nonzero x with exponent -4 or below).
bool is_small(const BcdNumber& x) {
    return x.mant[0] != 0 && (x.flags & BCD_EXPNEG) && bcd_exponent(x) <= -4;
}

// The odd Maclaurin series of asinh and atanh for |x| < 1E-3, where the
// engine's logarithmic forms lose relative accuracy as x shrinks (about
// 1E-30 of it at x = 1E-30). Eleven terms: the first one left out is below
// x^22 < 1E-66 relative.
//   asinh x = sum (-1)^n C(2n, n) / (4^n (2n + 1)) x^(2n+1)
//   atanh x = sum x^(2n+1) / (2n + 1)
constexpr int kSeriesTerms = 11;
constexpr long kCentralBinomial[kSeriesTerms] = {1,    2,     6,     20,    70,    252,
                                                 924,  3432,  12870, 48620, 184756};

void small_odd_series(const BcdNumber& x, bool asinh, BcdNumber& r) {
    BcdNumber x2, sum{}, num, den, term;
    bcd_mul(x, x, x2);
    for (int n = kSeriesTerms - 1; n >= 0; --n) {
        long numerator = asinh ? kCentralBinomial[n] : 1;
        long denominator = (2L * n + 1) * (asinh ? 1L << (2 * n) : 1);
        long_to_bcd(numerator, num);
        long_to_bcd(denominator, den);
        bcd_div(num, den, term);
        if (asinh && (n & 1)) bcd_chs(term, term);
        if (n == kSeriesTerms - 1) {
            sum = term;
        } else {
            bcd_mul(sum, x2, sum);
            bcd_add(sum, term, sum);
        }
    }
    bcd_mul(sum, x, r);
}

// x with |x| > 1E3 (exponent 3 or above), for the reciprocal forms.
bool is_large(const BcdNumber& x) {
    return x.mant[0] != 0 && !(x.flags & BCD_EXPNEG) && bcd_exponent(x) >= 3;
}

}  // namespace

extern "C" {

const char* bcd_version(void) { return kVersionText; }

#define QV_UNARY_(f) \
    void f(const BcdNumber* a, BcdNumber* r) { f(*a, *r); }
#define QV_BINARY_(f) \
    void f(const BcdNumber* a, const BcdNumber* b, BcdNumber* r) { f(*a, *b, *r); }

QV_BINARY_(bcd_add)
QV_BINARY_(bcd_sub)
QV_BINARY_(bcd_mul)
QV_BINARY_(bcd_div)
QV_UNARY_(bcd_sqrt)
QV_UNARY_(bcd_copy)
int bcd_cmp(const BcdNumber* a, const BcdNumber* b) { return bcd_cmp(*a, *b); }
QV_UNARY_(bcd_abs)
QV_UNARY_(bcd_neg)
QV_UNARY_(bcd_chs)
QV_UNARY_(bcd_int)
QV_UNARY_(bcd_frac)
void bcd_round(const BcdNumber* a, BcdNumber* r, int n) { bcd_round(*a, *r, n); }
void bcd_to_number_text(char* out, const BcdNumber* a) { bcd_to_number_text(out, *a); }
void bcd_from_number_text(const char* text, BcdNumber* r) { number_text_to_bcd(text, *r); }
int bcd_exponent(const BcdNumber* a) { return bcd_exponent(*a); }
QV_UNARY_(bcd_ln)
QV_UNARY_(bcd_exp)
QV_UNARY_(bcd_log10)
QV_UNARY_(bcd_pow10)
QV_BINARY_(bcd_pow)
void bcd_poly(const BcdNumber* table, const BcdNumber* x, BcdNumber* r, int n) {
    bcd_poly(table, *x, *r, n);
}
QV_UNARY_(bcd_sin)
QV_UNARY_(bcd_cos)
QV_UNARY_(bcd_tan)
QV_UNARY_(bcd_csc)
QV_UNARY_(bcd_sec)
QV_UNARY_(bcd_cot)
QV_UNARY_(bcd_atan)
QV_UNARY_(bcd_acot)
QV_UNARY_(bcd_asin)
QV_UNARY_(bcd_acos)
QV_UNARY_(bcd_acsc)
QV_UNARY_(bcd_asec)
QV_BINARY_(bcd_polar_angle)
QV_BINARY_(bcd_hypot)
QV_UNARY_(bcd_sinh)
QV_UNARY_(bcd_cosh)
QV_UNARY_(bcd_tanh)
QV_UNARY_(bcd_csch)
QV_UNARY_(bcd_sech)
QV_UNARY_(bcd_coth)
QV_UNARY_(bcd_acosh)
QV_UNARY_(bcd_asech)

#undef QV_UNARY_
#undef QV_BINARY_

// asinh and atanh of small arguments, acsch and acoth (asinh and atanh of
// 1/x) of large ones by their series; elsewhere the engine's forms.
void bcd_asinh(const BcdNumber* a, BcdNumber* r) {
    if (is_small(*a))
        small_odd_series(*a, true, *r);
    else
        bcd_asinh(*a, *r);
}

void bcd_atanh(const BcdNumber* a, BcdNumber* r) {
    if (is_small(*a))
        small_odd_series(*a, false, *r);
    else
        bcd_atanh(*a, *r);
}

void bcd_acsch(const BcdNumber* a, BcdNumber* r) {
    if (!is_large(*a)) {
        bcd_acsch(*a, *r);
        return;
    }
    BcdNumber inverse;
    bcd_div(kOne, *a, inverse);
    small_odd_series(inverse, true, *r);
}

void bcd_acoth(const BcdNumber* a, BcdNumber* r) {
    if (!is_large(*a)) {
        bcd_acoth(*a, *r);
        return;
    }
    BcdNumber inverse;
    bcd_div(kOne, *a, inverse);
    small_odd_series(inverse, false, *r);
}

// The tests work on a copy: the cleaning of d56 and d57 the calculator
// wants stays out of the library's contract.
int bcd_is_integer(const BcdNumber* a) {
    BcdNumber copy = *a;
    return bcd_is_integer(copy);
}

int bcd_is_odd(const BcdNumber* a) {
    BcdNumber copy = *a;
    return bcd_is_odd(copy);
}

int bcd_to_int(const BcdNumber* a, int* out) { return bcd_to_int(*a, *out); }

// [+-] (digits [. [digits]] | . digits) [(e|E) [+-] digits], nothing else.
// The value's decimal exponent is worked out here, from the position of the
// first nonzero digit, so that an out-of-range number is refused instead of
// clamped; the lenient parser then reads the checked text.
int bcd_from_text(const char* text, BcdNumber* r) {
    if (text == nullptr) {
        set_invalid_zero(r);
        return 1;
    }
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    long digits_before_first = -1;  // mantissa digits before the first nonzero one
    long int_digits = 0, mantissa_digits = 0;
    bool seen_point = false;
    for (;; ++p) {
        if (is_digit(*p)) {
            if (*p != '0' && digits_before_first < 0) digits_before_first = mantissa_digits;
            ++mantissa_digits;
            if (!seen_point) ++int_digits;
        } else if (*p == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
    }
    if (mantissa_digits == 0) {
        set_invalid_zero(r);
        return 1;
    }
    long exponent = 0;
    if (*p == 'e' || *p == 'E') {
        ++p;
        bool negative = false;
        if (*p == '+' || *p == '-') negative = *p++ == '-';
        if (!is_digit(*p)) {
            set_invalid_zero(r);
            return 1;
        }
        for (; is_digit(*p); ++p)
            if (exponent < 1000000) exponent = exponent * 10 + (*p - '0');
        if (negative) exponent = -exponent;
    }
    if (*p != '\0') {
        set_invalid_zero(r);
        return 1;
    }
    if (digits_before_first < 0) {  // every digit is 0
        *r = BcdNumber{};
        return 0;
    }
    // A mantissa digit more than a million places before the point is not a
    // number this function is asked for; the checks below still hold.
    long value_exponent = exponent + int_digits - 1 - digits_before_first;
    if (value_exponent > 9999 || value_exponent < -9999) {
        set_invalid_zero(r);
        return 2;
    }
    text_to_bcd(text, *r);
    return 0;
}

// "%.57e" prints the double's exact binary value rounded to 58 digits; the
// digits and the exponent are taken from that text whatever the locale puts
// between d0 and d1.
void bcd_from_double(double v, BcdNumber* r) {
    if (std::isnan(v)) {
        set_invalid_zero(r);
        return;
    }
    if (std::isinf(v)) {
        *r = v > 0 ? kMaxPos : kMaxNeg;
        return;
    }
    if (v == 0) {
        *r = BcdNumber{};
        return;
    }
    char printed[128];
    std::snprintf(printed, sizeof printed, "%.57e", v);
    NumberText t;
    std::memcpy(t, "+0.000000000000000000000000000000000000000000000000000000000E+0000",
                sizeof t);
    const char* p = printed;
    if (*p == '-') {
        t[0] = '-';
        ++p;
    }
    int placed = 0;
    for (; *p != '\0' && *p != 'e' && *p != 'E'; ++p) {
        if (!is_digit(*p) || placed == kBcdDigits) continue;
        t[placed == 0 ? 1 : placed + 2] = *p;
        ++placed;
    }
    // A double's decimal exponent lies within -324..308.
    int e = *p != '\0' ? std::atoi(p + 1) : 0;
    t[61] = e < 0 ? '-' : '+';
    int m = e < 0 ? -e : e;
    for (int k = 65; k >= 62; --k, m /= 10) t[k] = char('0' + m % 10);
    number_text_to_bcd(t, *r);
}

// Digits as an integer and a power of ten ("3141...975e-57"): no radix
// character for the locale to change. strtod rounds correctly.
double bcd_to_double(const BcdNumber* a) {
    if (a->flags & BCD_INVALID) return std::nan("");
    NumberText t;
    bcd_to_number_text(t, *a);
    char digits[kBcdDigits + 16];
    char* q = digits;
    if (t[0] == '-') *q++ = '-';
    *q++ = t[1];
    std::memcpy(q, t + 3, kBcdDigits - 1);
    q += kBcdDigits - 1;
    std::snprintf(q, 14, "e%d", bcd_exponent(*a) - (kBcdDigits - 1));
    return std::strtod(digits, nullptr);
}

// Below 30: ln Gamma(a) = ln Gamma(a + n) - ln(a (a+1) ... (a+n-1)), with
// a + n >= 30 where Stirling's series holds to 58 digits.
void bcd_lngamma(const BcdNumber* a, BcdNumber* r) {
    if ((a->flags & BCD_NEG) || a->mant[0] == 0) {
        set_invalid_zero(r);
        return;
    }
    BcdNumber thirty{};
    text_to_bcd("30", thirty);
    if (bcd_cmp(*a, thirty) >= 0) {
        bcd_lngamma(*a, *r);
        return;
    }
    BcdNumber x = *a, product = kOne;
    while (bcd_cmp(x, thirty) < 0) {
        bcd_mul(product, x, product);
        bcd_add(x, kOne, x);
    }
    BcdNumber shifted, log_product;
    bcd_lngamma(x, shifted);
    bcd_ln(product, log_product);
    bcd_sub(shifted, log_product, *r);
}

}  // extern "C"
