// ln Gamma(x) for x >= 30 by Stirling's series with 28 correction terms:
// (x - 1/2) ln x - x + ln sqrt(2 pi) + sum c_k / x^(2k+1), k = 0..27, the sum
// by Horner's rule in 1/x^2. The routine checks nothing: below 30 the
// truncated series loses accuracy and near or below 1 it is meaningless.
// From about 4.3e9995 on, where (x - 1/2) ln x passes 10^10000, the result
// is kMaxPos.
#include "engine/bcd.h"
#include "engine/stirling_table.h"

namespace {
constexpr int kStirlingTerms = 28;
}  // namespace

void bcd_lngamma(const BcdNumber& a, BcdNumber& r) {
    const BcdNumber x = a;  // r may be a
    BcdNumber h, lead, v, s, minus;

    bcd_chs(kHalf, minus);
    bcd_add(x, minus, h);  // x - 1/2
    bcd_ln(x, lead);
    bcd_mul(lead, h, lead);
    if (lead.flags & BCD_SATURATED) {  // ln Gamma beyond 10^10000
        r = kMaxPos;
        return;
    }
    bcd_chs(x, minus);
    bcd_add(lead, minus, lead);
    bcd_add(lead, kLnSqrt2Pi, lead);  // (x - 1/2) ln x - x + ln sqrt(2 pi)

    bcd_mul(x, x, v);
    bcd_div(kOne, v, v);  // 1 / x^2
    bcd_mul(StirlingCoeffs[kStirlingTerms - 1], v, s);
    for (int k = kStirlingTerms - 2; k >= 1; --k) {
        bcd_add(StirlingCoeffs[k], s, s);
        bcd_mul(s, v, s);
    }
    bcd_add(StirlingCoeffs[0], s, s);
    bcd_div(s, x, s);
    bcd_add(s, lead, r);
}
