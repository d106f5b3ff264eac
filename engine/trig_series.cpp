// Short power series of the circular functions and the arctangent, for
// arguments too close to 0 or to pi/2 for the digit methods, and their term
// counts. Every series runs Horner's rule from its highest coefficient down.
#include "engine/ln_tables.h"
#include "engine/record.h"
#include "engine/trig_internal.h"
#include "engine/trig_tables.h"

namespace bcd_internal {

namespace {

// The inner Horner sum over rows 1..n-1 of a table, q the squared argument:
// c(n-1) q, then (c_j + sum) q for j = n-2 down to 1. With alternate set,
// the rows of odd j are taken negative.
void horner_sum(const BcdNumber* c, int n, const BcdNumber& q, bool alternate, BcdNumber& sum) {
    auto coeff = [&](int j) {
        BcdNumber cj = c[j];
        if (alternate && (j & 1)) cj.flags |= BCD_NEG;
        return cj;
    };
    bcd_mul(coeff(n - 1), q, sum);
    for (int j = n - 2; j >= 1; --j) {
        bcd_add(coeff(j), sum, sum);
        bcd_mul(sum, q, sum);
    }
}

// s (1 + sum over the table), the odd series shape of tan, sin and atan.
void odd_series(const BcdNumber* c, const BcdNumber& s, int n, bool alternate, BcdNumber& r) {
    BcdNumber arg = s, q, sum;
    bcd_mul(arg, arg, q);
    horner_sum(c, n, q, alternate, sum);
    bcd_add(kOne, sum, sum);
    bcd_mul(sum, arg, r);
}

}  // namespace

void bcd_tan_series(const BcdNumber& x, int n, BcdNumber& r) {
    odd_series(TanCoeffs, x, n, false, r);
}

void bcd_sin_series(const BcdNumber& s, int n, BcdNumber& r) {
    odd_series(SinCoeffs, s, n, false, r);
}

void bcd_atan_series(const BcdNumber& x, int n, BcdNumber& r) {
    odd_series(OddReciprocals, x, n, true, r);
}

void bcd_cos_series(const BcdNumber& w, int n, BcdNumber& r) {
    BcdNumber q, sum;
    bcd_mul(w, w, q);
    horner_sum(CosCoeffs, n, q, false, sum);
    bcd_add(kOne, sum, r);
}

// cot w = 1/w - w (d0 + d1 w^2 + ...).
void bcd_cot_series(const BcdNumber& w, int n, BcdNumber& r) {
    BcdNumber arg = w, q, sum, inverse;
    bcd_mul(arg, arg, q);
    horner_sum(CotCoeffs, n, q, false, sum);
    bcd_add(CotCoeffs[0], sum, sum);
    bcd_mul(sum, arg, sum);
    bcd_div(kOne, arg, inverse);
    bcd_sub(inverse, sum, r);
}

// Term counts: the more digits the argument's leading zeros give, the
// fewer terms reach the 58th digit.
int tan_series_terms(int e) {
    if (e >= 15) return 2;
    if (e >= 10) return 3;
    if (e >= 8) return 4;
    if (e >= 6) return 5;
    if (e == 5) return 6;
    return 7;
}

int cot_series_terms(int e) {
    if (e >= 20) return 2;
    if (e >= 15) return 3;
    if (e >= 10) return 4;
    if (e >= 6) return 5;
    return 6;
}

int sin_series_terms(int e) {
    if (e >= 20) return 2;
    if (e >= 16) return 3;
    if (e >= 10) return 4;
    if (e >= 7) return 5;
    return 6;
}

int cos_series_terms(int e) {
    if (e >= 15) return 2;
    if (e >= 10) return 3;
    if (e >= 8) return 4;
    if (e >= 6) return 5;
    return 6;
}

int small_exponent(const BcdNumber& a) {
    if (!(a.flags & BCD_EXPNEG)) return 0;
    int e = exponent_magnitude(a);
    return e >= 4 ? e : 0;
}

}  // namespace bcd_internal
