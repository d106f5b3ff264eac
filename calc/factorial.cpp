// Factorials, the gamma function and Fibonacci numbers (see factorial.h).
#include "calc/factorial.h"

#include <climits>
#include <cstdio>

#include "calc/fibonacci_zeros.h"
#include "calc/gamma_logs.h"
#include "calc/gamma_tables.h"

namespace {

bool is_zero(const BcdNumber& a) { return a.mant[0] == 0; }
bool is_negative(const BcdNumber& a) { return !is_zero(a) && (a.flags & BCD_NEG); }

BcdNumber invalid_zero() {
    BcdNumber r = kZero;
    r.flags |= BCD_INVALID;
    return r;
}

// A 64-bit intermediate of the integer rules, clamped into a machine int the
// way bcd_to_int clamps its own results.
int clamp_int(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return int(v);
}

// R(t) = P(t) / Q(t), Gamma on [2, 3].
void gamma_rational(const BcdNumber& t, BcdNumber& r) {
    BcdNumber p, q;
    bcd_poly(GammaNumerator, t, p, kGammaCoefficients - 1);
    bcd_poly(GammaDenominator, t, q, kGammaCoefficients - 1);
    bcd_div(p, q, r);
}

// Counts of factors up to this are multiplied out one by one (at most 50
// units of the 58th digit); longer products go through ln Gamma.
constexpr int kMaxFactors = 100;

BcdNumber whole(long long v) {
    char text[24];
    std::snprintf(text, sizeof text, "%lld", v);
    BcdNumber r;
    text_to_bcd(text, r);
    return r;
}

// first (first + step) ... over count factors, step +1 or -1; kMaxPos or
// kMaxNeg once the product overflows.
void multiply_out(const BcdNumber& first, int count, const BcdNumber& step, BcdNumber& r) {
    BcdNumber f = first;
    r = first;
    for (int k = 1; k < count && !(r.flags & BCD_SATURATED); ++k) {
        bcd_add(f, step, f);
        bcd_mul(r, f, r);
    }
}

// 1 / (first (first + step) ... ), count factors; zero once they overflow.
void divide_out(const BcdNumber& first, int count, const BcdNumber& step, BcdNumber& r) {
    BcdNumber p;
    multiply_out(first, count, step, p);
    if (p.flags & BCD_SATURATED)
        r = kZero;
    else
        bcd_div(kOne, p, r);
}

// An integer count of factors small enough to multiply out.
bool short_count(const BcdNumber& n, int& count) {
    BcdNumber c = n;
    if (bcd_is_integer(c) != 1 || bcd_to_int(c, count) != 0) return false;
    return count != 0 && count >= -kMaxFactors && count <= kMaxFactors;
}

// a (a+1) ... (a+n-1), or 1 / ((a-1) ... (a+n)) for n < 0, for a, a + n no
// poles: multiplied out for a short integer count, else e^(ln Gamma(a + n)
// - ln Gamma(a)). Overflow gives kMaxPos or kMaxNeg.
void rising_product(const BcdNumber& a, const BcdNumber& n, BcdNumber& r) {
    int count;
    if (short_count(n, count)) {
        if (count > 0) {
            multiply_out(a, count, kOne, r);
        } else {
            BcdNumber first;
            bcd_sub(a, kOne, first);
            divide_out(first, -count, kMinusOne, r);
        }
        return;
    }
    BcdNumber d;
    bool negative;
    ln_gamma_ratio(a, n, d, negative);
    exp_signed(d, negative, r);
}

// a (a-1) ... (a-n+1), or 1 / ((a+1) ... (a-n)) for n < 0: the rising
// product of base a - n + 1, multiplied out downwards from a when short.
void falling_product(const BcdNumber& a, const BcdNumber& n, BcdNumber& r) {
    int count;
    if (short_count(n, count)) {
        if (count > 0) {
            multiply_out(a, count, kMinusOne, r);
        } else {
            BcdNumber first;
            bcd_add(a, kOne, first);
            divide_out(first, -count, kOne, r);
        }
        return;
    }
    BcdNumber b;
    bcd_sub(a, n, b);
    bcd_add(b, kOne, b);
    rising_product(b, n, r);
}

// r = f(num) / f(den), made negative when odd is set: from the table when
// both fit it, else as the product (den+1) ... num or its reciprocal.
void factorial_ratio(long long num, long long den, bool odd, BcdNumber& r) {
    if (num < kFactorialRows && den < kFactorialRows) {
        BcdNumber a, b;
        factorial_int(clamp_int(num), a);
        factorial_int(clamp_int(den), b);
        bcd_div(a, b, r);
    } else {
        rising_product(whole(den + 1), whole(num - den), r);
    }
    if (odd) {
        if (r.flags & BCD_SATURATED)
            r = kMaxNeg;
        else
            bcd_neg(r, r);
    }
}

// The largest n whose n! fits the range.
constexpr int kLargestFactorial = 3248;

// n! for 54 <= n <= kLargestFactorial: 53! from the table times 54 ... n.
// The factors are gathered into exact machine products of up to 17 digits,
// so that one rounding stands for four or five factors: about 1E-55 at
// 3248! against 1E-45 for e^(ln Gamma(n + 1)).
void factorial_product(int n, BcdNumber& r) {
    constexpr unsigned long long kChunkLimit = 99999999999999999ULL;
    r = FactorialTable[kFactorialRows - 1];
    unsigned long long chunk = 1;
    for (int k = kFactorialRows; k <= n; ++k) {
        if (chunk > kChunkLimit / unsigned(k)) {
            bcd_mul(r, whole((long long)chunk), r);
            chunk = 1;
        }
        chunk *= unsigned(k);
    }
    bcd_mul(r, whole((long long)chunk), r);
}

// A value no machine int can hold: bcd_to_int clamps it.
bool clamped(int v) { return v == INT_MAX || v == INT_MIN; }

// Integer test on a working copy: clears its noise digits like the engine's
// test and gives the machine value when the copy is integral and fits.
bool integer_value(BcdNumber& copy, int& value) {
    value = 0;
    if (bcd_is_integer(copy) != 1) return false;
    bcd_to_int(copy, value);
    return !clamped(value);
}

// Neither an overflowed nor an underflowed nor an invalid gamma.
bool usable(const BcdNumber& g) {
    return !is_zero(g) && !(g.flags & (BCD_SATURATED | BCD_INVALID));
}

// x an integer (of any size) that is <= 0: a pole of Gamma.
bool nonpositive_integer(BcdNumber& copy) {
    return bcd_is_integer(copy) != 0 && !(copy.mant[0] != 0 && !(copy.flags & BCD_NEG));
}

// A pole of Gamma for the gamma and lngamma keys: zero, or a negative x
// without fraction digits. A negative x keeps every digit (-3 + 1E-56 is no
// pole: Gamma is about 1.67E+55 there); a positive one has its noise digits
// cleared by the integer test, as the keys always did.
bool gamma_pole(BcdNumber& copy) {
    if (!is_negative(copy)) return nonpositive_integer(copy);
    BcdNumber f;
    bcd_frac(copy, f);
    return is_zero(f);
}

// Gamma(x) for a negative x that is not a pole. Above -30 by the recurrence:
// Gamma(x) = R(t) / (x (x+1) ... (t-1)) with t = x + k in [2, 3); the factor
// nearest a pole, x + n, is formed exactly, and a tiny x is kept as it is.
// Below, by reflection in log space with the sine of the exact fraction, so
// that values below 10^-9999 underflow to zero and no others do.
void gamma_below_zero(const BcdNumber& x, BcdNumber& result) {
    if (bcd_to_double(x) > -30) {
        BcdNumber t, p = x, r;
        bcd_add(x, kOne, t);
        while (bcd_cmp(t, kTwo) < 0) {
            bcd_mul(p, t, p);
            bcd_add(t, kOne, t);
        }
        gamma_rational(t, r);
        bcd_div(r, p, result);
        return;
    }
    BcdNumber l;
    bool negative;
    ln_abs_gamma(x, l, negative);
    exp_signed(l, negative, result);
}

// c phi^x / sqrt 5 for a phi^x beyond the range, as e^(x ln phi - ln sqrt 5)
// times c: kMaxPos or kMaxNeg when it does not fit either.
void fibonacci_beyond(const BcdNumber& x, const BcdNumber& c, BcdNumber& result) {
    BcdNumber l, t;
    bcd_ln(kPhi, l);
    bcd_mul(x, l, l);
    bcd_ln(kSqrt5, t);
    bcd_sub(l, t, l);
    bcd_abs(c, t);
    bcd_ln(t, t);
    bcd_add(l, t, l);
    exp_signed(l, is_negative(c), result);
}

// sin y for |y| <= pi/4. Below 1E-3 the engine's sine is a short series
// good to about 46 digits, too few for F next to its zeros, where cos(pi x)
// is this small and multiplies phi^-x: there the Taylor series to y^23,
// y (1 - y^2/(2 3) (1 - y^2/(4 5) (1 - ...))), whose next term is below
// 1E-60 of y.
void sin_to_the_last_digit(const BcdNumber& y, BcdNumber& result) {
    BcdNumber a, limit;
    bcd_abs(y, a);
    bcd_div(kOne, kTen, limit);
    bcd_mul(limit, limit, limit);
    bcd_div(limit, kTen, limit);  // 1E-3
    if (bcd_cmp(a, limit) >= 0) {
        bcd_sin(y, result);
        return;
    }
    BcdNumber q, s = kOne, t, d;
    bcd_mul(y, y, q);
    for (int k = 11; k >= 1; --k) {
        bcd_mul(s, q, t);
        double_to_bcd(double(2 * k * (2 * k + 1)), d);  // exact: below 600
        bcd_div(t, d, t);
        bcd_sub(kOne, t, s);
    }
    bcd_mul(y, s, result);
}

// cos(pi x) from the exact fraction part of x: 0 at every half-integer,
// and near one the sine of the exactly formed distance to it, so that no
// rounding of pi x is left over. -1000.5 gives 0, 2.25 gives sqrt(2)/2.
void cos_pi(const BcdNumber& x, BcdNumber& result) {
    BcdNumber a, n, f, g;
    bcd_abs(x, a);
    bcd_int(a, n);
    bcd_frac(a, f);
    bool negative = bcd_is_odd(n) == 1;
    if (bcd_cmp(f, kHalf) > 0) {  // cos(pi f) = -cos(pi (1 - f))
        bcd_sub(kOne, f, f);
        negative = !negative;
    }
    bcd_sub(kHalf, f, g);  // cos(pi f) = sin(pi g), g in [0, 1/2]
    if (is_zero(g)) {
        result = kZero;
        return;
    }
    BcdNumber quarter;
    bcd_mul(kHalf, kHalf, quarter);
    if (bcd_cmp(g, quarter) < 0) {
        bcd_mul(kPi, g, g);
        sin_to_the_last_digit(g, result);
    } else {
        bcd_mul(kPi, f, f);
        bcd_cos(f, result);
    }
    if (negative) bcd_chs(result, result);
}

// F(x) within 1E-4 of one of its first fifteen negative zeros: the Taylor
// series about the zero, in h = (x - z_hi) - z_lo (x - z_hi exact, the two
// on one grid of 58 digits). False when x is not that close to one.
bool fibonacci_next_to_zero(const BcdNumber& x, BcdNumber& result) {
    using namespace fibonacci_zeros;
    BcdNumber h, a, window, c;
    text_to_bcd("1E-4", window);
    for (const Zero& z : kZeros) {
        text_to_bcd(z.hi, c);
        bcd_sub(x, c, h);
        bcd_abs(h, a);
        if (bcd_cmp(a, window) >= 0) continue;
        text_to_bcd(z.lo, c);
        bcd_sub(h, c, h);
        text_to_bcd(z.coefficients[kTerms - 1], result);
        for (int n = kTerms - 2; n >= 0; --n) {
            bcd_mul(result, h, result);
            text_to_bcd(z.coefficients[n], c);
            bcd_add(result, c, result);
        }
        bcd_mul(result, h, result);
        return true;
    }
    return false;
}

// F(x) for 0 < |x| < 1/10, where phi^x and cos(pi x) phi^-x both lie near 1
// and their difference would lose the leading digits (all of them below
// about 10^-58): phi^x - cos(pi x) phi^-x = 2 sinh(x ln phi) +
// 2 sin^2(pi x / 2) phi^-x, two terms of one sign for x > 0 and of sizes
// x and x^2 for x < 0.
void fibonacci_near_zero(const BcdNumber& x, BcdNumber& result) {
    BcdNumber l, s, h, q;
    bcd_ln(kPhi, l);
    bcd_mul(x, l, l);
    bcd_sinh(l, s);
    bcd_mul(kPi, x, h);
    bcd_mul(h, kHalf, h);
    bcd_sin(h, h);
    bcd_mul(h, h, h);  // sin^2(pi x / 2)
    bcd_chs(l, l);
    bcd_exp(l, q);  // phi^-x
    bcd_mul(h, q, h);
    bcd_add(s, h, s);
    bcd_add(s, s, s);
    bcd_div(s, kSqrt5, result);
}

}  // namespace

int factorial_number(const BcdNumber& x, BcdNumber& result) {
    int n = 0;
    int code = bcd_to_int(x, n);
    if (code != 0) return code;
    if (n < 0) return kFactorialNegative;
    if (n < kFactorialRows) {
        result = FactorialTable[n];
    } else if (n <= kLargestFactorial) {
        factorial_product(n, result);
    } else {
        BcdNumber z;
        bcd_add(x, kOne, z);
        gamma_number(z, result);
    }
    return kFactorialOk;
}

void factorial_int(int n, BcdNumber& result) {
    if (n < 0) {
        result = invalid_zero();
        return;
    }
    if (n < kFactorialRows) {
        result = FactorialTable[n];
        return;
    }
    BcdNumber z;
    double_to_bcd(double(n) + 1.0, z);
    bcd_lngamma(z, z);
    bcd_exp(z, result);
}

void gamma_number(const BcdNumber& x, BcdNumber& result) {
    if (is_negative(x)) {
        gamma_below_zero(x, result);
        return;
    }
    BcdNumber z = x;
    const double d = bcd_to_double(x);
    BcdNumber t;
    bcd_frac(z, t);
    if (is_zero(t) && d > 0 && d < kFactorialRows + 1) {
        result = FactorialTable[int(d) - 1];  // Gamma(n) = (n - 1)!
        return;
    }
    if (is_zero(t) && d > 0 && d <= kLargestFactorial + 1) {
        factorial_product(int(d) - 1, result);
        return;
    }
    if (is_zero(z)) {
        result = invalid_zero();
        return;
    }
    if (d > 30) {
        if (bcd_cmp(z, kGammaLimit) > 0) {  // beyond 10^10000
            result = kMaxPos;
            return;
        }
        bcd_lngamma(z, t);
        bcd_exp(t, result);
    } else if (d > 3) {  // Gamma(z) = (z-1)(z-2)...t Gamma(t), t in (2, 3]
        BcdNumber p;
        bcd_sub(z, kOne, t);
        p = t;
        while (bcd_cmp(t, kThree) > 0) {
            bcd_sub(t, kOne, t);
            bcd_mul(t, p, p);
        }
        gamma_rational(t, result);
        bcd_mul(result, p, result);
    } else if (d > 2) {
        gamma_rational(z, result);
    } else if (d > 1) {
        bcd_add(z, kOne, t);
        gamma_rational(t, result);
        bcd_div(result, z, result);
    } else {
        // 0 < z <= 1, and also magnitudes below the double range (d = 0),
        // where Gamma(z) = R(z + 2) / (z (z + 1)) holds just the same.
        bcd_add(z, kTwo, t);
        gamma_rational(t, result);
        bcd_add(z, kOne, t);
        bcd_mul(z, t, t);
        bcd_div(result, t, result);
    }
}

int gamma_checked(const BcdNumber& x, BcdNumber& result) {
    BcdNumber c = x;
    if (gamma_pole(c)) return kGammaDomain;
    gamma_number(c, result);
    return kGammaOk;
}

int ln_gamma_number(const BcdNumber& x, BcdNumber& result) {
    BcdNumber c = x;
    if (gamma_pole(c)) return kGammaDomain;
    if (is_negative(c)) {  // in log space: Gamma may underflow
        BcdNumber l;
        bool negative;
        ln_abs_gamma(c, l, negative);
        if (negative) return kGammaDomain;
        result = l;
    } else if (bcd_to_double(c) < 30) {  // Gamma > 0; series next to 1 and 2
        bool negative;
        ln_abs_gamma(c, result, negative);
    } else {
        bcd_lngamma(c, result);
    }
    return kGammaOk;
}

int rising_factorial(const BcdNumber& a, const BcdNumber& n, BcdNumber& result) {
    BcdNumber ac = a, nc = n;
    if (is_zero(nc)) {
        result = kOne;
        return kGammaOk;
    }
    if (is_zero(ac) && !is_negative(nc)) {
        result = kZero;
        return kGammaOk;
    }
    int ai, ni;
    bool a_int = integer_value(ac, ai);
    bool n_int = integer_value(nc, ni);
    if (a_int && n_int) {
        long long aa = ai < 0 ? -(long long)ai : ai;
        long long na = ni < 0 ? -(long long)ni : ni;
        if (ai > 0 && ni > 0) {
            factorial_ratio((long long)ai + ni - 1, (long long)ai - 1, false, result);
        } else if (ai == 0 && na >= kFactorialRows) {  // ni < 0
            factorial_ratio(0, na, na & 1, result);
        } else if (ai == 0) {  // here ni < 0: 1 / ((-1)(-2)...(ni))
            BcdNumber e, p, f;
            bcd_abs(nc, e);
            bcd_pow(kMinusOne, e, p);
            factorial_int(clamp_int(na), f);
            bcd_div(p, f, result);
        } else if (ai > 0) {  // ni < 0
            long long s = (long long)ai + ni;
            if (s <= 0) return kGammaDomain;
            factorial_ratio(s - 1, (long long)ai - 1, false, result);
        } else if (ni > 0) {  // ai < 0
            if (aa < ni)
                result = kZero;  // the product passes through zero
            else
                factorial_ratio(aa, aa - ni, ni & 1, result);
        } else {  // ai < 0, ni < 0
            factorial_ratio(aa, aa + na, na & 1, result);
        }
        return kGammaOk;
    }
    int count;
    if (bcd_is_integer(ac) != 0 && short_count(nc, count)) {  // a beyond a machine int
        rising_product(ac, nc, result);
        return kGammaOk;
    }
    BcdNumber s;
    bcd_add(ac, nc, s);
    if (nonpositive_integer(s)) return kGammaDomain;
    if (nonpositive_integer(ac)) {
        result = kZero;
        return kGammaOk;
    }
    BcdNumber gs, ga;
    gamma_number(s, gs);
    gamma_number(ac, ga);
    if (usable(gs) && usable(ga))
        bcd_div(gs, ga, result);
    else  // a gamma beyond the range: the ratio may still fit
        rising_product(ac, nc, result);
    return kGammaOk;
}

int falling_factorial(const BcdNumber& a, const BcdNumber& n, BcdNumber& result) {
    BcdNumber ac = a, nc = n;
    if (is_zero(nc)) {
        result = kOne;
        return kGammaOk;
    }
    int ai, ni;
    bool a_int = integer_value(ac, ai);
    bool n_int = integer_value(nc, ni);
    if (a_int && n_int) {
        long long na = ni < 0 ? -(long long)ni : ni;
        long long m = ai < 0 ? -(long long)ai - 1 : 0;
        if (ai >= 0 && ni > 0) {
            if (ai == 0 || ai < ni)
                result = kZero;
            else
                factorial_ratio(ai, (long long)ai - ni, false, result);
        } else if (ai >= 0) {  // ni < 0
            factorial_ratio(ai, (long long)ai + na, false, result);
        } else if (ni > 0) {  // ai < 0
            factorial_ratio(m + ni, m, ni & 1, result);
        } else {  // ai < 0, ni < 0
            if (m + ni < 0) return kGammaDomain;
            factorial_ratio(m + ni, m, na & 1, result);
        }
        return kGammaOk;
    }
    int count;
    if (bcd_is_integer(ac) != 0 && short_count(nc, count)) {  // a beyond a machine int
        falling_product(ac, nc, result);
        return kGammaOk;
    }
    if (bcd_is_integer(ac) != 0 && is_negative(ac)) return kGammaDomain;
    BcdNumber t, g1, g2;
    bcd_add(ac, kOne, t);
    gamma_number(t, g1);
    if (g1.flags & BCD_INVALID) return kGammaDomain;
    bcd_sub(ac, nc, t);
    bcd_add(t, kOne, t);
    gamma_number(t, g2);
    if (g2.flags & BCD_INVALID)
        result = kZero;  // 1 / Gamma at a pole
    else if (usable(g1) && usable(g2))
        bcd_div(g1, g2, result);
    else  // a gamma beyond the range: the ratio may still fit
        falling_product(ac, nc, result);
    return kGammaOk;
}

int fibonacci_exact(const BcdNumber& x, BcdNumber& result) {
    BcdNumber t;
    bcd_int(x, t);
    if (bcd_cmp(x, t) != 0 || is_negative(x)) {
        fibonacci_real(x, result);
        return 1;
    }
    bcd_pow(kPhi, x, t);  // F(n) = round(phi^n / sqrt 5)
    if (t.flags & BCD_SATURATED) {
        fibonacci_beyond(x, kOne, result);
        return 0;
    }
    bcd_div(t, kSqrt5, t);
    bcd_add(t, kHalf, t);
    bcd_int(t, result);
    return 0;
}

void fibonacci_real(const BcdNumber& x, BcdNumber& result) {
    BcdNumber c, q, v;
    bcd_abs(x, c);
    bcd_mul(c, kTen, c);
    if (!is_zero(x) && bcd_cmp(c, kOne) < 0) {  // 0 < |x| < 1/10
        fibonacci_near_zero(x, result);
        return;
    }
    BcdNumber limit;
    text_to_bcd("150", limit);
    if (is_negative(x) && bcd_cmp(c, limit) < 0 && fibonacci_next_to_zero(x, result))
        return;  // within 1E-4 of a zero above -15 (c is 10 |x|)
    cos_pi(x, c);
    bcd_sub(kPhi, kOne, q);  // phi - 1 = 1 / phi
    bcd_pow(q, x, q);
    bcd_pow(kPhi, x, v);
    if (v.flags & BCD_SATURATED) {  // x large: F(x) = phi^x / sqrt 5
        fibonacci_beyond(x, kOne, result);
        return;
    }
    if (q.flags & BCD_SATURATED) {  // x large negative: -cos(pi x) phi^-x / sqrt 5
        if (!is_zero(c)) {
            bcd_chs(c, c);
            BcdNumber minus_x;
            bcd_chs(x, minus_x);
            fibonacci_beyond(minus_x, c, result);
            return;
        }
    }
    bcd_mul(c, q, c);
    bcd_sub(v, c, v);
    bcd_div(v, kSqrt5, result);
}
