// Reduction of a circular-function argument modulo pi/2, exact for every
// size of argument: x = (N + d) pi/2 with |d| <= 1/2, from the product of
// the argument's 58 digits with a window of the digits of 2/pi (the
// Payne-Hanek method in decimal). Only the window that can reach the last
// two integer digits of x 2/pi and the fraction below them is read: the
// digits further left add multiples of 100, and so of 4, to N.
#include <cstdint>

#include "engine/record.h"
#include "engine/trig_internal.h"
#include "engine/two_over_pi.h"

namespace bcd_internal {

namespace {

// Digits of 2/pi read per reduction: with the 58 of the argument they leave
// the fraction good to 10^-119, so about 60 leading zeros (an argument very
// close to a multiple of pi/2) still leave 58 digits.
constexpr int kWindow = 180;
constexpr int kProductDigits = kBcdDigits + kWindow;

// 0.f[0] f[1] ... f[n - 1] rounded half up to 58 significant digits; zero
// when every digit is 0.
BcdNumber fraction_number(const std::uint8_t* f, int n) {
    int lead = 0;
    while (lead < n && f[lead] == 0) ++lead;
    BcdNumber r{};
    if (lead == n) return r;
    std::uint8_t d[kBcdDigits + 1] = {};
    for (int i = 0; i <= kBcdDigits && lead + i < n; ++i) d[i] = f[lead + i];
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

}  // namespace

// |x| = (N + d) pi/2 for |x| >= 1 by the digits of 2/pi; |x| below 1 is its
// own reduced angle. a = |d| pi/2 and b = (1 - |d|) pi/2 each keep 58 digits
// however small the other is.
QuarterTurns bcd_quarter_turns(const BcdNumber& x) {
    QuarterTurns t{};
    bcd_abs(x, t.a);
    if (is_zero(x) || signed_exponent(x) < 0) {
        bcd_sub(kHalfPi, t.a, t.b);
        return t;
    }
    // x 2/pi = M W 10^-s for the 58-digit mantissa M and the window W of
    // decimals i0 .. i0 + kWindow - 1 of 2/pi.
    const int e = signed_exponent(x);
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
    // N mod 4 from its last two digits; the fraction most significant first.
    int n = (p[s] + 2 * p[s + 1]) % 4;
    std::uint8_t f[kProductDigits], g[kProductDigits];
    for (int i = 0; i < s; ++i) f[i] = p[s - 1 - i];
    // g = 1 - f, digit by digit: 9 - f everywhere, plus one at the end.
    int last = s - 1;
    while (last >= 0 && f[last] == 0) --last;
    for (int i = 0; i < s; ++i) g[i] = std::uint8_t(i < last ? 9 - f[i] : 0);
    if (last >= 0) g[last] = std::uint8_t(10 - f[last]);
    const bool upper = f[0] >= 5;  // d = f - 1 < 0: round N up
    if (upper) n = (n + 1) % 4;
    t.quadrant = n;
    t.negative = upper;
    BcdNumber small = fraction_number(upper ? g : f, s);
    BcdNumber large = last < 0 ? kOne : fraction_number(upper ? f : g, s);
    bcd_mul(small, kHalfPi, t.a);
    bcd_mul(large, kHalfPi, t.b);
    return t;
}

}  // namespace bcd_internal
