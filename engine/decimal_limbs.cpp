// Long division of limb arrays.
#include "engine/decimal_limbs.h"

namespace bcd_internal {
namespace {

// Digits of the rough quotient closer than this to a multiple of the
// caller's unit send it through the exact remainder correction; the rough
// quotient is within two units of the true one.
constexpr std::uint32_t kMargin = 16;

// -1, 0, +1 as the normalised nine-limb r compares with the eight-limb d.
int compare(const std::int64_t* r, const std::uint32_t* d) {
    if (r[8] != 0) return r[8] < 0 ? -1 : 1;
    for (int i = 7; i >= 0; --i)
        if (r[i] != d[i]) return r[i] < d[i] ? -1 : 1;
    return 0;
}

}  // namespace

// Each quotient limb is estimated in binary floating point from the top of
// the partial remainder (within a unit or two of the true limb) and its
// multiple of the divisor subtracted limb by limb, carries left pending: the
// limbs of the remainder and of the quotient may stray outside 0..10^8-1
// and a limb that was one off is made good by the next. When the digits the
// caller keeps could depend on it, the remainder is normalised at the end
// and the quotient corrected by a unit so that 0 <= r < d.
void limbs_divide(std::uint32_t* q, const std::uint32_t* h, const std::uint32_t* d,
                  std::uint32_t unit, std::uint32_t offset) {
    constexpr std::int64_t base = kLimbBase;
    std::int64_t u[17];
    for (int i = 0; i < 8; ++i) {
        u[i] = 0;
        u[8 + i] = h[i];
    }
    u[16] = 0;
    const double inv = 1.0 / (double(d[7]) * 1e8 + double(d[6]) + double(d[5]) * 1e-8);

    std::int64_t qs[8];
    for (int j = 7; j >= 0; --j) {
        const double top = (double(u[j + 8]) * 1e16 + double(u[j + 7]) * 1e8) +
                           (double(u[j + 6]) + double(u[j + 5]) * 1e-8);
        const std::int64_t qh = std::int64_t(top * inv);  // toward zero: still within a unit or two
        u[j + 7] += u[j + 8] * base;
        u[j + 8] = 0;
        for (int i = 0; i < 8; ++i) u[j + i] -= qh * std::int64_t(d[i]);
        qs[j] = qh;
    }
    qs[0] += offset;
    limbs_normalize(qs, 8);

    const std::uint32_t low = std::uint32_t(qs[0]) % unit;
    if (low < kMargin || low > unit - kMargin) {
        limbs_normalize(u, 9);
        while (u[8] < 0) {  // remainder negative: one too many
            for (int i = 0; i < 8; ++i) u[i] += d[i];
            limbs_normalize(u, 9);
            --qs[0];
        }
        while (compare(u, d) >= 0) {  // remainder at least d: one too few
            for (int i = 0; i < 8; ++i) u[i] -= d[i];
            limbs_normalize(u, 9);
            ++qs[0];
        }
        limbs_normalize(qs, 8);
    }
    for (int i = 0; i < 8; ++i) q[i] = std::uint32_t(qs[i]);
}

}  // namespace bcd_internal
