// ln(1 + u) (see log_one_plus.h).
#include "calc/log_one_plus.h"

void log_one_plus(const BcdNumber& u, BcdNumber& result) {
    BcdNumber m;
    bcd_abs(u, m);
    // From |u| = 1/2 on, the series is not used: 1 + u is formed and its ln taken directly.
    if (bcd_cmp(m, kHalf) >= 0) {
        bcd_add(kOne, u, m);
        bcd_ln(m, result);
        return;
    }
    // A zero u, or one below 1E-60, is its own result.
    if (u.mant[0] == 0 || bcd_exponent(u) < -60) {  // ln(1 + u) = u - u^2/2 + ...
        result = u;
        return;
    }
    // 2 (w + w^3/3 + w^5/5 + ...), w = u / (2 + u), |w| < 1/3.
    BcdNumber w, w2, power, term, sum, k;
    bcd_add(kTwo, u, w);
    bcd_div(u, w, w);
    bcd_mul(w, w, w2);
    sum = w;
    power = w;
    k = kOne;
    // Each pass multiplies the power by w^2 and divides it by the next odd k (3, 5, 7, ...). The
    // loop stops once a term falls 60 decades below the sum, or after 200 terms.
    for (int i = 0; i < 200; ++i) {
        bcd_add(k, kTwo, k);
        bcd_mul(power, w2, power);
        bcd_div(power, k, term);
        if (term.mant[0] == 0 || bcd_exponent(term) < bcd_exponent(sum) - 60) break;
        bcd_add(sum, term, sum);
    }
    // The series gives atanh(w), and doubling it gives ln(1 + u).
    bcd_add(sum, sum, result);
}
