// Square root: the true root truncated to 58 significant digits.
//
// With m the mantissa as a 58-digit integer, the root's mantissa is
// isqrt(m * 10^57) for an even exponent and isqrt(m * 10^58) for an odd one
// (the radicand 10 m puts the root in [3.16, 10)); the exponent is the
// argument's halved toward minus infinity. The integer root is found one
// base-10^8 limb at a time, like a long division whose divisor is twice the
// root found so far.
#include <cmath>
#include <cstring>

#include "engine/bcd.h"
#include "engine/decimal_limbs.h"
#include "engine/record.h"

namespace bcd_internal {
namespace {

constexpr std::int64_t kBase = kLimbBase;

// a > b for normalised nine-limb values.
inline bool greater9(const std::int64_t* a, const std::int64_t* b) {
    for (int i = 8; i >= 0; --i)
        if (a[i] != b[i]) return a[i] > b[i];
    return false;
}

// x = floor(sqrt(n)) for n = h * 10^64 with h in [10^62, 10^64) (the eight
// limbs of h given); x has 8 limbs.
//
// The top two root limbs come from a binary floating-point root (within a
// few units). Each further limb q is estimated from the top of the
// remainder n - x^2 divided by twice the root's top, and q (2 x 10^(8j) +
// q 10^(16j)) subtracted limb by limb, carries left pending: a limb that
// was a few units off is made good by the next one, the remainder staying
// exact. At the end the root is moved by a unit until 0 <= n - x^2 <= 2x.
void limbs_isqrt(std::uint32_t* x, const std::uint32_t* h) {
    std::int64_t u[16] = {};
    for (int i = 0; i < 8; ++i) u[8 + i] = h[i];

    // sqrt(n / 10^112) * 10^8: the top two limbs of the root.
    const double top = double(h[7]) * 1e8 + double(h[6]) + double(h[5]) * 1e-8;
    const std::int64_t s = std::int64_t(std::sqrt(top) * 1e8);
    std::int64_t r[8];
    r[7] = s / kBase;
    r[6] = s % kBase;
    u[14] += u[15] * kBase - r[7] * r[7];
    u[15] = 0;
    u[13] -= 2 * r[7] * r[6];
    u[12] -= r[6] * r[6];
    // The remainder is now below a few units of 10^(8*14): settle its top
    // limbs and fold limb 14 into limb 13, where the estimates start.
    limbs_normalize(u + 12, 3);
    u[13] += u[14] * kBase;
    u[14] = 0;

    // Twice the root in units of 10^48; the neglected limbs move an
    // estimate by far less than a unit.
    const double inv = 1.0 / (2.0 * (double(r[7]) * 1e8 + double(r[6])));
    for (int j = 5; j >= 0; --j) {
        const double rem = (double(u[j + 8]) * 1e16 + double(u[j + 7]) * 1e8) +
                           (double(u[j + 6]) + double(u[j + 5]) * 1e-8);
        const std::int64_t q = std::int64_t(rem * inv);
        u[j + 7] += u[j + 8] * kBase;
        u[j + 8] = 0;
        const std::int64_t q2 = 2 * q;
        for (int i = j + 1; i < 8; ++i) u[i + j] -= q2 * r[i];
        u[2 * j] -= q * q;
        r[j] = q;
    }

    // u = n - x^2 and x, both normalised; twice x in t.
    limbs_normalize(u, 9);
    std::int64_t xs[9], t[9];
    for (int i = 0; i < 8; ++i) xs[i] = r[i];
    xs[8] = 0;
    limbs_normalize(xs, 9);
    for (int i = 0; i < 9; ++i) t[i] = 2 * xs[i];
    limbs_normalize(t, 9);
    while (u[8] < 0) {  // x too large: n - (x-1)^2 = u + 2x - 1
        for (int i = 0; i < 9; ++i) u[i] += t[i];
        u[0] -= 1;
        limbs_normalize(u, 9);
        xs[0] -= 1;
        t[0] -= 2;
        limbs_normalize(xs, 9);
        limbs_normalize(t, 9);
    }
    while (greater9(u, t)) {  // x too small: n - (x+1)^2 = u - 2x - 1
        for (int i = 0; i < 9; ++i) u[i] -= t[i];
        u[0] -= 1;
        limbs_normalize(u, 9);
        xs[0] += 1;
        t[0] += 2;
        limbs_normalize(xs, 9);
        limbs_normalize(t, 9);
    }
    for (int i = 0; i < 8; ++i) x[i] = std::uint32_t(xs[i]);
}

}  // namespace

}  // namespace bcd_internal

using namespace bcd_internal;

// r may be a: a is read in full before r is written.
void bcd_sqrt(const BcdNumber& a, BcdNumber& r) {
    if (is_zero(a)) {
        std::memset(&r, 0, sizeof r);
        return;
    }
    if (a.flags & BCD_NEG) {
        std::memset(&r, 0, sizeof r);
        r.flags = BCD_INVALID;
        return;
    }
    // n = m * 10^64 (odd exponent) or m * 10^63 (even), with m the mantissa
    // times 10^6: the radicand times 10^12, whose root is the wanted root
    // times 10^6 with the six digits below it dropped.
    const int e = signed_exponent(a);
    const bool odd = e & 1;
    std::uint32_t h[8], x[8];
    if (odd) {
        mantissa_to_limbs(h, a);
    } else {
        // A tenth of the mantissa, exact (the six low digits are zero): the
        // packed digits one place down, then to limbs.
        Word m[4];
        record_mantissa(m, a);
        field_shift_right(m, m, 4, 1);
        words_to_limbs(h, m);
    }
    limbs_isqrt(x, h);
    x[0] -= x[0] % kPow10[6];
    // Halved toward minus infinity: 3 -> 1, -3 -> -2, -1 -> -1.
    const int root_e = e >= 0 ? e / 2 : -((-e + 1) / 2);
    set_result(r, false, root_e, x);
}
