// Reduction of a circular-function argument modulo pi/2, exact for every
// size of argument: x = (N + d) pi/2 with |d| <= 1/2, from the product of
// the argument's 58 digits with a window of the digits of 2/pi (the
// Payne-Hanek method in decimal). Only the window that can reach the last
// two integer digits of x 2/pi and the fraction below them is read: the
// digits further left add multiples of 100, and so of 4, to N.
//
// The reduced fraction f of x 2/pi is defined by a window of 180 digits
// (enough for about 60 leading zeros of f or 1 - f). Most arguments need far
// fewer: a first, short window of base-10^8 words (Cody-Waite style, the
// words of 2/pi held as a few constants below 10^60) gives f to within one
// unit of a digit that tools/gen_reduction_words.py shows lies well below
// f's 58th significant digit in each band of the exponent. When f and f
// plus that unit round alike, so does the 180-digit f between them, and the
// result is the same to the last digit; otherwise the long window decides.
#include <cstdint>

#include "engine/decimal_limbs.h"
#include "engine/record.h"
#include "engine/trig_internal.h"
#include "engine/trig_reduce_words.h"
#include "engine/two_over_pi.h"

namespace bcd_internal {

namespace {

// Digits of 2/pi read per reduction: with the 58 of the argument they leave
// the fraction good to 10^-119, so about 60 leading zeros (an argument very
// close to a multiple of pi/2) still leave 58 digits.
constexpr int kWindow = 180;
constexpr int kProductDigits = kBcdDigits + kWindow;

// 0.f(0) f(1) ... f(n - 1) rounded half up to 58 significant digits; zero
// when every digit is 0. f(i) gives fraction digit i.
template <class Digit>
BcdNumber fraction_number(Digit f, int n) {
    int lead = 0;
    while (lead < n && f(lead) == 0) ++lead;
    BcdNumber r{};
    if (lead == n) return r;
    std::uint8_t d[kBcdDigits + 1] = {};
    for (int i = 0; i <= kBcdDigits && lead + i < n; ++i) d[i] = f(lead + i);
    int exponent = -(lead + 1);
    if (d[kBcdDigits] >= 5) {  // round half up at the 59th digit
        int i = kBcdDigits - 1;
        while (i >= 0 && d[i] == 9) d[i--] = 0;
        if (i >= 0) {
            ++d[i];
        } else {  // 0.99...9 rounds to the next power of ten
            d[0] = 1;
            ++exponent;
        }
    }
    pack_mantissa(d, r);
    set_signed_exponent(r, exponent);
    return r;
}

// The reduction read from x 2/pi as little-endian digits p, s of them below
// the point (p[s] and p[s + 1] the last two integer digits): the quadrant,
// the sign of d and the two fractions |d| and 1 - |d| before the factor pi/2.
struct Fractions {
    int quadrant;
    bool negative;
    BcdNumber small, large;
};

bool same(const Fractions& a, const Fractions& b) {
    return a.quadrant == b.quadrant && a.negative == b.negative && bcd_cmp(a.small, b.small) == 0 &&
           bcd_cmp(a.large, b.large) == 0;
}

Fractions read_fractions(const std::uint8_t* p, int s) {
    // N mod 4 from its last two digits; the fraction f most significant
    // first, and g = 1 - f: 9 - f digit by digit down to f's last nonzero
    // digit, which gives 10 - f.
    int n = (p[s] + 2 * p[s + 1]) % 4;
    int low = 0;
    while (low < s && p[low] == 0) ++low;
    const int last = s - 1 - low;  // -1 when f = 0
    auto f = [p, s](int i) { return p[s - 1 - i]; };
    auto g = [p, s, last](int i) {
        return std::uint8_t(i < last ? 9 - p[s - 1 - i] : i == last ? 10 - p[s - 1 - i] : 0);
    };
    const bool upper = p[s - 1] >= 5;  // d = f - 1 < 0: round N up
    if (upper) n = (n + 1) % 4;
    Fractions r;
    r.quadrant = n;
    r.negative = upper;
    r.small = upper ? fraction_number(g, s) : fraction_number(f, s);
    r.large = last < 0 ? kOne : upper ? fraction_number(f, s) : fraction_number(g, s);
    return r;
}

// The 180-digit window, digit by digit: the reduction's definition.
Fractions reduce_long(const BcdNumber& x, int e) {
    const int i0 = e - 59 > 1 ? e - 59 : 1;
    const int s = i0 + kWindow - 1 - (e - 57);
    std::uint8_t m[kBcdDigits];
    unpack_mantissa(x, m);
    std::uint32_t acc[kProductDigits + 1] = {};  // little-endian digit sums
    for (int i = 0; i < kBcdDigits; ++i) {
        const std::uint32_t mi = m[kBcdDigits - 1 - i];
        if (mi == 0) continue;
        for (int j = 0; j < kWindow; ++j)
            acc[i + j] += mi * kTwoOverPiDigits[i0 - 1 + kWindow - 1 - j];
    }
    std::uint8_t p[kProductDigits + 1];
    std::uint32_t carry = 0;
    for (int k = 0; k <= kProductDigits; ++k) {
        const std::uint32_t v = acc[k] + carry;
        p[k] = std::uint8_t(v % 10);
        carry = v / 10;
    }
    return read_fractions(p, s);
}

constexpr int kMaxShortWords = 24;
constexpr int kFirstTryZeros = 12;
static_assert(kShortWindowWords[kShortBands - 1] <= kMaxShortWords &&
              kLargeWindowWords <= kMaxShortWords && kTwoOverPiWordCount >= kMaxShortWords);

// The short window of w words: x 2/pi as base-10^8 words, the mantissa (times
// 10^6, eight words) times the w words of 2/pi from decimal i0 on. With the
// window cut after decimal i0 + 8w - 1, the product falls short of the
// 180-digit one by less than one unit of digit 64 of the product (10^58
// units of x's last digit times 10^6, times less than one unit of the
// window's last decimal); digits 0 to 63 are dropped as well, so the
// 180-digit fraction lies between the digits from 64 on and two units more.
// True and the fractions when those two ends read alike.
bool reduce_short(const BcdNumber& x, int e, int w, Fractions& out) {
    const int i0 = e - 59 > 1 ? e - 59 : 1;
    std::uint32_t window[kMaxShortWords];  // word 0 lowest
    if (i0 == 1) {
        for (int j = 0; j < w; ++j) window[j] = kTwoOverPiWords[w - 1 - j];
    } else {
        for (int j = 0; j < w; ++j) {
            const std::uint8_t* d = kTwoOverPiDigits + i0 - 1 + 8 * (w - 1 - j);
            std::uint32_t v = 0;
            for (int k = 0; k < 8; ++k) v = v * 10 + d[k];
            window[j] = v;
        }
    }
    std::uint32_t m[kMantissaLimbs];
    mantissa_to_limbs(m, x);
    // Column sums of at most eight products below 10^16 each.
    std::uint64_t col[kMantissaLimbs + kMaxShortWords] = {};
    for (int i = 0; i < kMantissaLimbs; ++i) {
        if (m[i] == 0) continue;
        for (int j = 0; j < w; ++j) col[i + j] += std::uint64_t(m[i]) * window[j];
    }
    // Digits 64 on (word 8 on) of the product, from p[0].
    constexpr int kDropped = 8 * kMantissaLimbs;
    const int words = kMantissaLimbs + w;
    const int digits = 8 * words - kDropped;
    std::uint8_t p[8 * kMaxShortWords + 2];
    std::uint64_t carry = 0;
    for (int k = 0; k < words; ++k) {
        const std::uint64_t v = col[k] + carry;
        carry = v / kLimbBase;
        if (k < kMantissaLimbs) continue;
        std::uint32_t limb = std::uint32_t(v - carry * kLimbBase);
        std::uint8_t* d = p + 8 * (k - kMantissaLimbs);
        for (int t = 0; t < 8; ++t) {
            d[t] = std::uint8_t(limb % 10);
            limb /= 10;
        }
    }
    p[digits] = p[digits + 1] = 0;  // the product is below 10^(digits + 64)
    // Fraction digits: the window's last decimal is i0 + 8w - 1, x's last
    // digit 10^(e - 57), and the mantissa words carry six more zeros.
    const int s = i0 + 8 * w - 1 - (e - 57) + 6 - kDropped;
    out = read_fractions(p, s);
    // The upper end: two units of the lowest digit kept.
    int k = 0;
    unsigned add = 2;
    while (add && k < digits + 2) {
        const unsigned v = p[k] + add;
        p[k++] = std::uint8_t(v % 10);
        add = v / 10;
    }
    if (add) return false;
    return same(out, read_fractions(p, s));
}

QuarterTurns quarter_turns_of(const Fractions& f) {
    QuarterTurns t;
    t.quadrant = f.quadrant;
    t.negative = f.negative;
    bcd_mul(f.small, kHalfPi, t.a);
    bcd_mul(f.large, kHalfPi, t.b);
    return t;
}

// |x| below 1 is its own reduced angle: t gets a = |x|, b = pi/2 - |x|.
bool below_one(const BcdNumber& x, QuarterTurns& t) {
    if (!is_zero(x) && signed_exponent(x) >= 0) return false;
    bcd_abs(x, t.a);
    bcd_sub(kHalfPi, t.a, t.b);
    return true;
}

}  // namespace

// |x| = (N + d) pi/2 for |x| >= 1 by the digits of 2/pi; |x| below 1 is its
// own reduced angle. a = |d| pi/2 and b = (1 - |d|) pi/2 each keep 58 digits
// however small the other is.
QuarterTurns bcd_quarter_turns(const BcdNumber& x) {
    QuarterTurns t{};
    if (below_one(x, t)) return t;
    // First a window for a fraction with up to kFirstTryZeros leading zeros
    // (almost every argument), then the window for the closest approach of
    // the band, then the 180 digits.
    const int e = signed_exponent(x);
    const int digits_needed = (e < 60 ? e : 62) + 2 + 59 + kFirstTryZeros;
    const int first = (digits_needed + 7) / 8;
    const int bound = e < kShortBands ? kShortWindowWords[e] : kLargeWindowWords;
    Fractions f;
    if (!reduce_short(x, e, first, f) && (bound <= first || !reduce_short(x, e, bound, f)))
        f = reduce_long(x, e);
    return quarter_turns_of(f);
}

QuarterTurns bcd_quarter_turns_long(const BcdNumber& x) {
    QuarterTurns t{};
    if (below_one(x, t)) return t;
    return quarter_turns_of(reduce_long(x, signed_exponent(x)));
}

}  // namespace bcd_internal
