// Long division of limb arrays.
#include "engine/decimal_limbs.h"

#include <cstring>

namespace bcd_internal {
namespace {

constexpr std::int64_t kBase = kLimbBase;

// floor(x / 10^8) for either sign.
inline std::int64_t floor_div_base(std::int64_t x) {
    return x >= 0 ? x / kBase : -((-x + kBase - 1) / kBase);
}

// Brings signed limbs x[0..n-1] to 0..10^8-1, the excess or deficit moving
// into the top limb, which keeps its sign.
void normalize(std::int64_t* x, int n) {
    for (int i = 0; i < n - 1; ++i) {
        const std::int64_t c = floor_div_base(x[i]);
        x[i] -= c * kBase;
        x[i + 1] += c;
    }
}

// -1, 0, +1 as the normalised nine-limb r compares with the eight-limb d.
int compare(const std::int64_t* r, const std::uint32_t* d) {
    if (r[8] != 0) return r[8] < 0 ? -1 : 1;
    for (int i = 7; i >= 0; --i)
        if (r[i] != d[i]) return r[i] < d[i] ? -1 : 1;
    return 0;
}

}  // namespace

// Each quotient limb is estimated in binary floating point from the top of
// the partial remainder (within a unit or two of the true limb) and its multiple
// of the divisor subtracted limb by limb, carries left pending: the limbs of
// the remainder and of the quotient may stray outside 0..10^8-1 and a limb
// that was one off is made good by the next. At the end the remainder is
// normalised and the quotient corrected by a unit so that 0 <= r < d.
void limbs_divide(const std::uint32_t* n, const std::uint32_t* d, std::uint32_t* q) {
    std::int64_t u[17];
    for (int i = 0; i < 16; ++i) u[i] = n[i];
    u[16] = 0;
    const double inv = 1.0 / (double(d[7]) * 1e8 + double(d[6]) + double(d[5]) * 1e-8);

    std::int64_t qs[9];
    for (int j = 8; j >= 0; --j) {
        const double top = (double(u[j + 8]) * 1e16 + double(u[j + 7]) * 1e8) +
                           (double(u[j + 6]) + double(u[j + 5]) * 1e-8);
        const std::int64_t qh = std::int64_t(top * inv);  // toward zero: still within a unit or two
        u[j + 7] += u[j + 8] * kBase;
        u[j + 8] = 0;
        for (int i = 0; i < 8; ++i) u[j + i] -= qh * std::int64_t(d[i]);
        qs[j] = qh;
    }

    normalize(u, 9);
    while (u[8] < 0) {  // remainder negative: one too many
        for (int i = 0; i < 8; ++i) u[i] += d[i];
        normalize(u, 9);
        --qs[0];
    }
    while (compare(u, d) >= 0) {  // remainder at least d: one too few
        for (int i = 0; i < 8; ++i) u[i] -= d[i];
        normalize(u, 9);
        ++qs[0];
    }
    normalize(qs, 9);
    for (int i = 0; i < 9; ++i) q[i] = std::uint32_t(qs[i]);
}

}  // namespace bcd_internal
