// Circular functions in degrees and grads by exact decimal reduction.
#include "calc/circular_units.h"

#include <cstdio>

namespace {

using EngineFn = void (*)(const BcdNumber&, BcdNumber&);

BcdNumber number(int v) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", v);
    BcdNumber r;
    text_to_bcd(text, r);
    return r;
}

bool is_zero(const BcdNumber& a) { return a.mant[0] == 0; }

// Mantissa digit i (0 .. 57) of a.
int digit(const BcdNumber& a, int i) {
    const std::uint8_t byte = a.mant[i / 2];
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// |x| modulo `turn` (a whole number below 10000), exactly: the integer
// digits are reduced one by one, the fraction kept as it is. The sum fits
// the mantissa: an |x| of at least `turn` has at most 57 - e digits after
// its point, and the remainder at most three before it.
BcdNumber reduce(const BcdNumber& x, int turn) {
    BcdNumber a;
    bcd_abs(x, a);
    a.flags &= ~BCD_SATURATED;
    if (bcd_cmp(a, number(turn)) < 0) return a;
    const int e = bcd_exponent(a);
    int whole = 0;
    for (int i = 0; i <= e; ++i) whole = (whole * 10 + (i < kBcdDigits ? digit(a, i) : 0)) % turn;
    BcdNumber fraction;
    bcd_frac(a, fraction);
    BcdNumber r;
    bcd_add(number(whole), fraction, r);
    return r;
}

void set_sign(BcdNumber& r, bool negative) {
    if (is_zero(r)) return;
    r.flags = std::uint8_t(negative ? r.flags | BCD_NEG : r.flags & ~BCD_NEG);
}

}  // namespace

CircularResult circular_in_unit(int fn, const BcdNumber& x, int angle_mode, BcdNumber& r) {
    const int right = angle_mode == 2 ? 100 : 90;
    const BcdNumber& to_radians = angle_mode == 2 ? kPiOver200 : kPiOver180;
    const BcdNumber right_angle = number(right);
    const BcdNumber half_right = number(right / 2);

    // a = q right angles + b, 0 <= b < a right angle.
    BcdNumber b = reduce(x, 4 * right);
    int quadrant = 0;
    while (bcd_cmp(b, right_angle) >= 0) {
        bcd_sub(b, right_angle, b);
        ++quadrant;
    }
    // Past half a right angle, the complement and the co-function:
    // sin(90 - b) = cos b.
    bool co = quadrant % 2 == 1;
    if (bcd_cmp(b, half_right) > 0) {
        bcd_sub(right_angle, b, b);
        co = !co;
    }
    const bool sin_negative = quadrant >= 2;
    const bool cos_negative = quadrant == 1 || quadrant == 2;
    const bool odd = fn == 0 || fn == 2 || fn == 3 || fn == 5;
    bool negative = fn == 0 || fn == 3   ? sin_negative
                    : fn == 1 || fn == 4 ? cos_negative
                                         : sin_negative != cos_negative;
    if (odd && !is_zero(x) && (x.flags & BCD_NEG) != 0) negative = !negative;

    // The function of b that gives it: sin <-> cos, tan <-> cot, csc <-> sec
    // for the co-function.
    static constexpr int kCo[6] = {1, 0, 5, 4, 3, 2};
    const int g = co ? kCo[fn] : fn;
    BcdNumber radians;
    bcd_mul(b, to_radians, radians);
    if (is_zero(radians)) {
        // b = 0, or so small that b in radians is below the range: sin,
        // tan are (or underflow to) 0, cos and sec 1, csc and cot 1/b.
        switch (g) {
            case 0:
            case 2:
                r = kZero;
                break;
            case 1:
            case 4:
                r = kOne;
                break;
            default:
                if (is_zero(b)) return CircularResult::Pole;
                bcd_div(angle_mode == 2 ? k200OverPi : k180OverPi, b, r);
                break;
        }
    } else {
        static constexpr EngineFn kFunctions[6] = {bcd_sin, bcd_cos, bcd_tan,
                                                   bcd_csc, bcd_sec, bcd_cot};
        kFunctions[g](radians, r);
    }
    set_sign(r, negative);
    return CircularResult::Value;
}

void inverse_angle_in_unit(const BcdNumber& x, int angle_mode, BcdNumber& radians) {
    if (angle_mode == 0) return;
    const BcdNumber& factor = angle_mode == 2 ? k200OverPi : k180OverPi;
    BcdNumber ax;
    bcd_abs(x, ax);
    if (!is_zero(x) && bcd_cmp(ax, kOne) != 0) {
        bcd_mul(radians, factor, radians);
        return;
    }
    // At 0 and +-1 every inverse circular function gives a whole number k
    // of eighths of a turn: k x 45 degrees (50 grads).
    BcdNumber eighths;
    bcd_div(radians, kQuarterPi, eighths);
    BcdNumber k;
    if ((eighths.flags & BCD_NEG) != 0)
        bcd_sub(eighths, kHalf, k);
    else
        bcd_add(eighths, kHalf, k);
    bcd_int(k, k);
    bcd_mul(k, number(angle_mode == 2 ? 50 : 45), radians);
}
