// Long division of limb arrays.
#include <cstring>

#include "engine/decimal_limbs.h"

namespace bcd_internal {
namespace {

constexpr std::uint64_t kBase = kLimbBase;

}  // namespace

// Long division with two-limb trial quotients, on operands scaled so that
// the divisor's top limb is at least half the base; after its check each
// trial quotient is at most one too large, and then the divisor is added
// back.
void limbs_divide(const std::uint32_t* n, const std::uint32_t* d, std::uint32_t* q) {
    const std::uint32_t f = std::uint32_t(kBase / (d[7] + 1u));
    std::uint32_t v[8];
    std::memcpy(v, d, sizeof v);
    limbs_mul_small(v, 8, f);
    std::uint32_t u[17] = {};
    std::memcpy(u, n, 16 * sizeof *n);
    u[16] = limbs_mul_small(u, 16, f);

    for (int j = 8; j >= 0; --j) {
        const std::uint64_t top = std::uint64_t(u[j + 8]) * kBase + u[j + 7];
        std::uint64_t qhat = top / v[7];
        std::uint64_t rhat = top % v[7];
        while (qhat >= kBase || qhat * v[6] > rhat * kBase + u[j + 6]) {
            --qhat;
            rhat += v[7];
            if (rhat >= kBase) break;
        }
        // u[j..j+8] -= qhat * v
        std::uint64_t carry = 0;
        std::uint32_t borrow = 0;
        for (int i = 0; i < 8; ++i) {
            const std::uint64_t p = qhat * v[i] + carry;
            carry = p / kBase;
            const std::uint32_t s = std::uint32_t(p % kBase) + borrow;
            borrow = u[i + j] < s;
            u[i + j] = borrow ? u[i + j] + std::uint32_t(kBase) - s : u[i + j] - s;
        }
        const std::uint64_t s = carry + borrow;
        if (u[j + 8] < s) {
            // One too large: add the divisor back.
            u[j + 8] = std::uint32_t(u[j + 8] + kBase - s);
            --qhat;
            std::uint32_t c = 0;
            for (int i = 0; i < 8; ++i) {
                const std::uint32_t t = u[i + j] + v[i] + c;
                c = t >= kBase;
                u[i + j] = c ? t - std::uint32_t(kBase) : t;
            }
            u[j + 8] = std::uint32_t((u[j + 8] + c) % kBase);
        } else {
            u[j + 8] = std::uint32_t(u[j + 8] - s);
        }
        q[j] = std::uint32_t(qhat);
    }
}

}  // namespace bcd_internal
