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
//   - sinh, tanh (and so csch, coth) of |x| < 0.1 come from the series of
//     sinh, which keeps every digit where e^x - e^-x would cancel;
//   - sinh and cosh past the reach of e^x are e^(|x| - ln 2), and kMaxPos or
//     kMaxNeg marked saturated beyond the range;
//   - acosh and asech next to 1 work from the exactly formed distance d to 1:
//     ln(1 + d + sqrt(d (2 + d))) by a series of ln(1 + u);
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

// The integer v (0 < v < 10^6) as a number.
BcdNumber small_integer(int v) {
    BcdNumber r{};
    int n = 0;
    for (int t = v; t >= 10; t /= 10) ++n;
    set_signed_exponent(r, n);
    for (int i = n; i >= 0; --i, v /= 10) set_digit(r, i, v % 10);
    return r;
}

// True when 0 < |x| < 0.1.
bool below_tenth(const BcdNumber& x) { return !is_zero(x) && signed_exponent(x) <= -2; }

// sinh x for |x| < 0.1 by its series, Horner's rule in x^2:
// x (1 + x^2/(2 3) (1 + x^2/(4 5) (1 + ...))). x^2 < 10^(2e + 2) for the
// exponent e of x, so (60 / (-2e - 2)) + 1 terms reach 10^-60.
void sinh_series(const BcdNumber& x, BcdNumber& r) {
    BcdNumber x2, p = kOne;
    bcd_mul(x, x, x2);
    const int n = 60 / (-2 * signed_exponent(x) - 2) + 1;
    for (int k = n; k >= 1; --k) {
        bcd_mul(p, x2, p);
        bcd_div(p, small_integer((2 * k) * (2 * k + 1)), p);
        bcd_add(kOne, p, p);
    }
    bcd_mul(x, p, r);
}

// sinh and cosh where e^|x| has reached the exponent 9999 or saturated:
// e^(|x| - ln 2), the e^-|x| half being far below the last digit; beyond the
// range kMaxPos (kMaxNeg for the sinh of a negative x), marked saturated.
// False when e^|x| is still below 10^9999 and the formula applies.
bool past_exp_range(const BcdNumber& x, bool odd, BcdNumber& r) {
    if (is_zero(x) || signed_exponent(x) < 4) return false;
    BcdNumber m;
    bcd_abs(x, m);
    bcd_exp(m, r);
    if (!(r.flags & BCD_SATURATED) && signed_exponent(r) < 9999) return false;
    bcd_sub(m, kLn2, m);
    bcd_exp(m, r);
    if (odd && (x.flags & BCD_NEG)) {
        if (r.flags & BCD_SATURATED)
            r = kMaxNeg;
        else
            bcd_chs(r, r);
    }
    return true;
}

// ln(1 + u) for u >= 0: for u < 1/2 by 2 (w + w^3/3 + w^5/5 + ...) with
// w = u / (2 + u), which keeps the digits of a small u; else ln(1 + u).
void ln_one_plus(const BcdNumber& u, BcdNumber& r) {
    if (bcd_cmp(u, kHalf) >= 0) {
        bcd_add(kOne, u, r);
        bcd_ln(r, r);
        return;
    }
    if (is_zero(u) || signed_exponent(u) < -60) {  // ln(1 + u) = u - u^2/2 ...
        r = u;
        return;
    }
    BcdNumber w, w2, power, term, sum;
    bcd_add(kTwo, u, w);
    bcd_div(u, w, w);
    bcd_mul(w, w, w2);
    sum = w;
    power = w;
    for (int k = 3; k < 400; k += 2) {
        bcd_mul(power, w2, power);
        bcd_div(power, small_integer(k), term);
        if (is_zero(term) || signed_exponent(term) < signed_exponent(sum) - 60) break;
        bcd_add(sum, term, sum);
    }
    bcd_add(sum, sum, r);
}

// acosh(1 + d) = ln(1 + d + sqrt(d (2 + d))) for an exact d > 0.
void acosh_one_plus(const BcdNumber& d, BcdNumber& r) {
    BcdNumber t;
    bcd_add(kTwo, d, t);
    bcd_mul(d, t, t);
    bcd_sqrt(t, t);
    bcd_add(d, t, t);
    ln_one_plus(t, r);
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
    if (below_tenth(a)) {
        sinh_series(a, r);
        return;
    }
    if (past_exp_range(a, true, r)) return;
    BcdNumber e, f;
    exp_pair(a, e, f);
    bcd_chs(f, f);
    bcd_add(e, f, e);
    bcd_mul(kHalf, e, r);
}

// cosh x = (e^-x + e^x) x kHalf.
void bcd_cosh(const BcdNumber& a, BcdNumber& r) {
    if (past_exp_range(a, false, r)) return;
    BcdNumber e, f;
    exp_pair(a, e, f);
    bcd_add(f, e, e);
    bcd_mul(e, kHalf, r);
}

// tanh x = (E - F) / (F + E); +-1 once F + E reaches 10^9999.
// For |x| < 0.1, s / sqrt(1 + s^2) with s = sinh x from the series.
void bcd_tanh(const BcdNumber& a, BcdNumber& r) {
    if (below_tenth(a)) {
        BcdNumber s, c;
        sinh_series(a, s);
        bcd_mul(s, s, c);
        bcd_add(kOne, c, c);
        bcd_sqrt(c, c);
        bcd_div(s, c, r);
        return;
    }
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
    if (bcd_cmp(a, kTwo) < 0) {  // d = x - 1, exact
        BcdNumber d;
        bcd_sub(a, kOne, d);
        acosh_one_plus(d, r);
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
    if (bcd_cmp(a, kHalf) > 0) {  // 1/x = 1 + d with d = (1 - x) / x
        bcd_sub(kOne, a, u);
        bcd_div(u, a, u);
        acosh_one_plus(u, r);
        return;
    }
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
