// Square root: the true root truncated to 58 significant digits.
//
// With m the mantissa as a 58-digit integer, the root's mantissa is
// isqrt(m * 10^57) for an even exponent and isqrt(m * 10^58) for an odd one
// (the radicand 10 m puts the root in [3.16, 10)); the exponent is the
// argument's halved toward minus infinity. The integer root comes from
// Newton's iteration in base-10^8 limbs, started above the root from a
// binary floating-point estimate, so that it descends onto it.
#include <cmath>
#include <cstring>

#include "engine/bcd.h"
#include "engine/decimal_limbs.h"
#include "engine/record.h"
#include "engine/workspace.h"

namespace bcd_internal {
namespace {

// -1, 0, +1 as a <, =, > b over n limbs.
int limbs_cmp(const std::uint32_t* a, const std::uint32_t* b, int n) {
    for (int i = n - 1; i >= 0; --i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// x = floor(sqrt(n)) for n in [10^126, 10^128) (16 limbs); x has 8 limbs.
void limbs_isqrt(const std::uint32_t* n, std::uint32_t* x) {
    // Start: sqrt(n / 10^112) from the top three limbs, raised by a margin
    // far beyond the estimate's error, times 10^56.
    const double top = double(n[15]) * 1e8 + double(n[14]) + double(n[13]) * 1e-8;
    const double s = std::sqrt(top) * (1.0 + 1e-13) * 1e8 + 2.0;
    std::memset(x, 0, 8 * sizeof *x);
    if (s >= 1e16) {
        for (int i = 0; i < 8; ++i) x[i] = kLimbBase - 1;  // 10^64 - 1
    } else {
        const std::uint64_t t = std::uint64_t(s);
        x[7] = std::uint32_t(t / kLimbBase);
        x[6] = std::uint32_t(t % kLimbBase);
    }
    // From above the root, x' = floor((x + floor(n / x)) / 2) stays at or
    // above it and falls while x is above it. Three steps bring a start
    // within 10^-13 of the root to within a unit of it; after that each
    // further step is taken only while x^2 > n.
    for (int step = 0;; ++step) {
        if (step >= 3) {
            std::uint32_t sq[16];
            limbs_mul8(x, x, sq);
            if (limbs_cmp(sq, n, 16) <= 0) return;
        }
        std::uint32_t q[9], sum[9];
        limbs_divide(n, x, q);
        std::memcpy(sum, q, sizeof sum);
        std::uint32_t c = 0;
        for (int i = 0; i < 8; ++i) {
            const std::uint32_t t = sum[i] + x[i] + c;
            c = t >= kLimbBase;
            sum[i] = c ? t - kLimbBase : t;
        }
        sum[8] += c;
        limbs_div_small(sum, 9, 2);
        if (sum[8] != 0 || limbs_cmp(sum, x, 8) >= 0) return;  // x is the root
        std::memcpy(x, sum, 8 * sizeof *x);
    }
}

}  // namespace

void bcd_sqrt_core() {
    Workspace& w = workspace;
    BcdNumber& r = w.RegR;
    if (is_zero(w.RegA)) {
        std::memset(&r, 0, sizeof r);
        return;
    }
    if (w.RegA.flags & BCD_NEG) {
        std::memset(&r, 0, sizeof r);
        r.flags = BCD_INVALID;
        return;
    }
    // n = m * 10^63 (even exponent) or m * 10^64 (odd), with m the mantissa
    // times 10^6: the radicand times 10^12, whose root is the wanted root
    // times 10^6 with the six digits below it dropped.
    const int e = signed_exponent(w.RegA);
    const bool odd = e & 1;
    std::uint32_t n[16] = {}, x[8];
    mantissa_to_limbs(w.RegA, n + 8);
    if (!odd) limbs_div_small(n, 16, 10);
    limbs_isqrt(n, x);
    x[0] -= x[0] % kPow10[6];
    // Halved toward minus infinity: 3 -> 1, -3 -> -2, -1 -> -1.
    const int root_e = e >= 0 ? e / 2 : -((-e + 1) / 2);
    set_result(r, false, root_e, x);
}

}  // namespace bcd_internal

void bcd_sqrt(const BcdNumber& a, BcdNumber& r) {
    bcd_internal::Workspace& w = bcd_internal::workspace;
    w.RegA = a;
    bcd_internal::bcd_sqrt_core();
    r = w.RegR;
}
