// Hyperbolic functions from the exponential and their inverses from the
// logarithm and the square root, each evaluated as its textbook formula, so
// a result keeps whatever precision the formula keeps (sinh of a small x
// loses digits to e^x - e^-x).
//
// Beyond the plain formulas:
//   - tanh and coth give +-1 once e^x + e^-x reaches 10^9999 (|x| from about
//     9999 ln 10), where the division would give 0 or an invalid value;
//   - csch and coth of a nonzero x whose sinh or tanh comes out zero (|x|
//     below about 1e-58) give 1/x, their value to every digit there;
//   - the inverses of the form ln(u + sqrt(u^2 +- 1)) use ln |u| + ln 2 when
//     u^2 would pass 10^9999, and asinh and acsch of a negative argument whose
//     sum u + sqrt(u^2 + 1) cancels to zero or below are taken as the
//     negated value at -u.
#include "engine/bcd.h"
#include "engine/record.h"

using namespace bcd_internal;

namespace {

// +0 marked BCD_INVALID: an argument outside the domain.
void set_invalid(BcdNumber& r) {
    r = BcdNumber{};
    r.flags = BCD_INVALID;
}

// E = e^x and F = e^-x from one exponential: the exponential of a negative
// argument is 1 / e^|x| (or +0 when e^|x| has the exponent 9999 or
// saturated), so the reciprocal of e^|x| is exactly what e^-|x| returns.
void exp_pair(const BcdNumber& x, BcdNumber& e, BcdNumber& f) {
    if (is_zero(x)) {
        e = f = kOne;
        return;
    }
    BcdNumber big, small;
    bcd_abs(x, big);
    bcd_exp(big, big);
    if ((big.flags & BCD_SATURATED) || signed_exponent(big) == 9999)
        small = kZero;
    else
        bcd_div(kOne, big, small);
    const bool negative = (x.flags & BCD_NEG) != 0;
    e = negative ? small : big;
    f = negative ? big : small;
}

// True when u^2 would pass the largest magnitude.
bool square_overflows(const BcdNumber& u) { return signed_exponent(u) >= 5000; }

// ln(u + sqrt(u^2 + c)), c = +1 or -1, evaluated as written; for a u whose
// square would overflow, ln |u| + ln 2 (the square root is |u| to every digit).
void ln_sum_with_root(const BcdNumber& u, const BcdNumber& c, BcdNumber& r) {
    BcdNumber t;
    if (square_overflows(u) && !(u.flags & BCD_NEG)) {
        bcd_ln(u, t);
        bcd_add(t, kLn2, r);
        return;
    }
    bcd_mul(u, u, t);
    bcd_add(t, c, t);
    bcd_sqrt(t, t);
    bcd_add(t, u, t);
    bcd_ln(t, r);
}

// asinh-form of u: ln(u + sqrt(u^2 + 1)), odd in u when the sum cancels.
void asinh_of(const BcdNumber& u, BcdNumber& r) {
    if (u.flags & BCD_NEG) {
        BcdNumber t;
        if (!square_overflows(u)) {
            bcd_mul(u, u, t);
            bcd_add(t, kOne, t);
            bcd_sqrt(t, t);
            bcd_add(t, u, t);
            if (!is_zero(t) && !(t.flags & BCD_NEG)) {
                bcd_ln(t, r);
                return;
            }
        }
        BcdNumber minus_u;
        bcd_chs(u, minus_u);
        ln_sum_with_root(minus_u, kOne, t);
        bcd_chs(t, r);
        return;
    }
    ln_sum_with_root(u, kOne, r);
}

// ln((1 + x) / (1 - x)) / 2 for the quotient P / M already formed.
void half_ln_quotient(const BcdNumber& p, const BcdNumber& m, BcdNumber& r) {
    BcdNumber q;
    bcd_div(p, m, q);
    bcd_ln(q, q);
    bcd_mul(q, kHalf, r);
}

}  // namespace

// ---------------------------------------------------------------------------
// Direct functions
// ---------------------------------------------------------------------------

// sinh x = (e^x - e^-x) / 2, as kHalf x (E - F).
void bcd_sinh(const BcdNumber& a, BcdNumber& r) {
    BcdNumber e, f;
    exp_pair(a, e, f);
    bcd_chs(f, f);
    bcd_add(e, f, e);
    bcd_mul(kHalf, e, r);
}

// cosh x = (e^-x + e^x) x kHalf.
void bcd_cosh(const BcdNumber& a, BcdNumber& r) {
    BcdNumber e, f;
    exp_pair(a, e, f);
    bcd_add(f, e, e);
    bcd_mul(e, kHalf, r);
}

// tanh x = (E - F) / (F + E); +-1 once F + E reaches 10^9999.
void bcd_tanh(const BcdNumber& a, BcdNumber& r) {
    BcdNumber e, f, s;
    exp_pair(a, e, f);
    bcd_add(f, e, s);
    if (signed_exponent(s) >= 9999) {
        r = (a.flags & BCD_NEG) ? kMinusOne : kOne;
        return;
    }
    bcd_chs(f, f);
    bcd_add(e, f, e);
    bcd_div(e, s, r);
}

namespace {

// 1 / g(a) for a reciprocal function; a zero g of a nonzero a (|a| below
// about 1e-58) gives 1 / a, the value of csch and coth there.
void reciprocal_of(const BcdNumber& a, const BcdNumber& g, BcdNumber& r) {
    bcd_div(kOne, is_zero(g) ? a : g, r);
}

}  // namespace

// csch x = 1 / sinh x; kMaxPos at zero.
void bcd_csch(const BcdNumber& a, BcdNumber& r) {
    if (is_zero(a)) {
        r = kMaxPos;
        return;
    }
    BcdNumber s;
    bcd_sinh(a, s);
    reciprocal_of(a, s, r);
}

// sech x = 1 / cosh x.
void bcd_sech(const BcdNumber& a, BcdNumber& r) {
    BcdNumber c;
    bcd_cosh(a, c);
    bcd_div(kOne, c, r);
}

// coth x = 1 / tanh x; kMaxPos at zero, +-1 for large |x|.
void bcd_coth(const BcdNumber& a, BcdNumber& r) {
    if (is_zero(a)) {
        r = kMaxPos;
        return;
    }
    BcdNumber t;
    bcd_tanh(a, t);
    reciprocal_of(a, t, r);
}

// ---------------------------------------------------------------------------
// Inverse functions
// ---------------------------------------------------------------------------

// asinh x = ln(x + sqrt(x^2 + 1)).
void bcd_asinh(const BcdNumber& a, BcdNumber& r) { asinh_of(a, r); }

// acosh x = ln(x + sqrt(x^2 - 1)) for x >= 1; acosh 1 = +0.
void bcd_acosh(const BcdNumber& a, BcdNumber& r) {
    const int c = bcd_cmp(a, kOne);
    if (c < 0) {
        set_invalid(r);
        return;
    }
    if (c == 0) {
        r = kZero;
        return;
    }
    ln_sum_with_root(a, kMinusOne, r);
}

// atanh x = ln((x + 1) / (-x + 1)) x kHalf for |x| < 1.
void bcd_atanh(const BcdNumber& a, BcdNumber& r) {
    BcdNumber t;
    bcd_abs(a, t);
    if (bcd_cmp(t, kOne) >= 0) {
        set_invalid(r);
        return;
    }
    BcdNumber p, m;
    bcd_add(a, kOne, p);
    bcd_chs(a, t);
    bcd_add(t, kOne, m);
    half_ln_quotient(p, m, r);
}

// acsch x = asinh(1 / x); kMaxPos at zero.
void bcd_acsch(const BcdNumber& a, BcdNumber& r) {
    if (is_zero(a)) {
        r = kMaxPos;
        return;
    }
    BcdNumber u;
    bcd_div(kOne, a, u);
    asinh_of(u, r);
}

// asech x = acosh(1 / x) for 0 < x <= 1; asech 1 = +0.
void bcd_asech(const BcdNumber& a, BcdNumber& r) {
    if (is_zero(a) || (a.flags & BCD_NEG)) {
        set_invalid(r);
        return;
    }
    const int c = bcd_cmp(a, kOne);
    if (c > 0) {
        set_invalid(r);
        return;
    }
    if (c == 0) {
        r = kZero;
        return;
    }
    BcdNumber u;
    bcd_div(kOne, a, u);
    ln_sum_with_root(u, kMinusOne, r);
}

// acoth x = ln((x + 1) / (x - 1)) x kHalf for |x| > 1.
void bcd_acoth(const BcdNumber& a, BcdNumber& r) {
    BcdNumber t;
    bcd_abs(a, t);
    if (bcd_cmp(t, kOne) <= 0) {
        set_invalid(r);
        return;
    }
    BcdNumber p, m;
    bcd_add(a, kOne, p);
    bcd_add(a, kMinusOne, m);
    half_ln_quotient(p, m, r);
}
