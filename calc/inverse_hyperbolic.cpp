// Inverse hyperbolic functions that keep their digits (see inverse_hyperbolic.h).
#include "calc/inverse_hyperbolic.h"

#include "calc/log_one_plus.h"

namespace {

bool is_negative(const BcdNumber& a) { return a.mant[0] != 0 && (a.flags & BCD_NEG); }

using Fn = void (*)(const BcdNumber&, BcdNumber&);

// An odd function from its value at |x|.
void odd(Fn f, const BcdNumber& x, BcdNumber& result) {
    BcdNumber y;
    bcd_abs(x, y);
    f(y, result);
    if (is_negative(x)) bcd_chs(result, result);
}

bool below_half(const BcdNumber& y) { return bcd_cmp(y, kHalf) < 0; }
bool above_two(const BcdNumber& y) { return bcd_cmp(y, kTwo) > 0; }

// asinh y for 0 <= y < 1/2.
void asinh_small(const BcdNumber& y, BcdNumber& r) {
    BcdNumber s, t;
    bcd_mul(y, y, s);
    bcd_add(s, kOne, t);
    bcd_sqrt(t, t);
    bcd_add(t, kOne, t);
    bcd_div(s, t, s);
    bcd_add(y, s, s);
    log_one_plus(s, r);
}

// ln(1 + u) / 2.
void half_log_one_plus(const BcdNumber& u, BcdNumber& r) {
    log_one_plus(u, r);
    bcd_mul(r, kHalf, r);
}

void asinh_magnitude(const BcdNumber& y, BcdNumber& r) {
    if (below_half(y))
        asinh_small(y, r);
    else
        bcd_asinh(y, r);
}

// atanh y for 0 <= y < 1/2.
void atanh_small(const BcdNumber& y, BcdNumber& r) {
    BcdNumber u;
    bcd_sub(kOne, y, u);
    bcd_div(y, u, u);
    bcd_add(u, u, u);
    half_log_one_plus(u, r);
}

void acsch_magnitude(const BcdNumber& y, BcdNumber& r) {
    if (!above_two(y)) {
        bcd_acsch(y, r);
        return;
    }
    BcdNumber u;
    bcd_div(kOne, y, u);
    asinh_small(u, r);
}

// acoth y for y > 2.
void acoth_large(const BcdNumber& y, BcdNumber& r) {
    BcdNumber u;
    bcd_sub(y, kOne, u);
    bcd_div(kTwo, u, u);
    half_log_one_plus(u, r);
}

}  // namespace

void asinh_number(const BcdNumber& x, BcdNumber& result) {
    // Positive arguments from 1/2 on are the engine's, digit for digit.
    odd(asinh_magnitude, x, result);
}

void atanh_number(const BcdNumber& x, BcdNumber& result) {
    BcdNumber y;
    bcd_abs(x, y);
    if (!below_half(y)) {  // the engine's, with its domain check
        bcd_atanh(x, result);
        return;
    }
    odd(atanh_small, x, result);
}

void acsch_number(const BcdNumber& x, BcdNumber& result) {
    if (x.mant[0] == 0) {  // the pole: the engine's saturated value
        bcd_acsch(x, result);
        return;
    }
    odd(acsch_magnitude, x, result);
}

void acoth_number(const BcdNumber& x, BcdNumber& result) {
    BcdNumber y;
    bcd_abs(x, y);
    if (!above_two(y)) {  // the engine's, with its domain check
        bcd_acoth(x, result);
        return;
    }
    odd(acoth_large, x, result);
}
