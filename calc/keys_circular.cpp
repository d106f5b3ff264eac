// The circular and hyperbolic families. Circular keys take and give angles in
// the angle mode; the engine works in radians.
#include "calc/inverse_hyperbolic.h"
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

namespace {

using EngineFn = void (*)(const BcdNumber&, BcdNumber&);

constexpr EngineFn kCircular[12] = {bcd_sin,  bcd_cos,  bcd_tan,  bcd_csc,  bcd_sec,  bcd_cot,
                                    bcd_asin, bcd_acos, bcd_atan, bcd_acsc, bcd_asec, bcd_acot};
// sinh x and tanh x of an |x| below 1E-57, where the engine's formulas give
// 0 (e^x and e^-x both round to 1), are x to every digit: the next term of
// their series is x^3/6.
bool tiny(const BcdNumber& x) { return x.mant[0] != 0 && bcd_exponent(x) < -57; }
void sinh_number(const BcdNumber& x, BcdNumber& r) {
    if (tiny(x))
        r = x;
    else
        bcd_sinh(x, r);
}
void tanh_number(const BcdNumber& x, BcdNumber& r) {
    if (tiny(x))
        r = x;
    else
        bcd_tanh(x, r);
}

// The engine's, except where its textbook formulas lose a small or negative
// argument.
constexpr EngineFn kHyperbolic[12] = {sinh_number,  bcd_cosh,     tanh_number,  bcd_csch,
                                      bcd_sech,     bcd_coth,     asinh_number, bcd_acosh,
                                      atanh_number, acsch_number, bcd_asech,    acoth_number};

// The operand check of an inverse key, on op_temp = |X|: true when refused.
bool outside_domain(const Operands& c, int tag) {
    switch (tag) {
        case 6:  // asin
        case 7:  // acos
            return bcd_cmp(c.op_temp, kOne) > 0;
        case 9:   // acsc
        case 10:  // asec
            return bcd_cmp(c.op_temp, kOne) < 0;
        case 11:  // acot
            return bcd_cmp(c.x.number, kZero) == 0;
        default:
            return false;
    }
}

}  // namespace

// Degrees: sin of 30 is 0.5, asin of 1 is 90, asec of -1 is 180.
Outcome compute_circular(Operands& c, int tag) {
    if (tag < 0 || tag > 11) tag = 0;
    if (tag < 6) {
        // X in radians, in op_temp: a refused result (a pole) leaves X as it was.
        c.op_temp = c.x.number;
        if (c.angle_mode == AngleMode::Degrees) bcd_mul(c.op_temp, kPiOver180, c.op_temp);
        if (c.angle_mode == AngleMode::Grads) bcd_mul(c.op_temp, kPiOver200, c.op_temp);
        kCircular[tag](c.op_temp, c.op_result);
        return sci_moved(StackEffect::Unary);
    }
    bcd_abs(c.x.number, c.op_temp);
    if (outside_domain(c, tag)) return sci_refused(Alert::Domain);
    if (tag == 10 && bcd_cmp(c.op_temp, kOne) == 0)
        c.op_result = sci_is_negative(c.x.number) ? kPi : kZero;  // arcsec(+-1)
    else
        kCircular[tag](c.x.number, c.op_result);
    if (c.angle_mode == AngleMode::Degrees) bcd_mul(c.op_result, k180OverPi, c.op_result);
    if (c.angle_mode == AngleMode::Grads) bcd_mul(c.op_result, k200OverPi, c.op_result);
    return sci_moved(StackEffect::Unary);
}

// No checks before the call: the cycle refuses a result marked invalid (an
// argument outside a domain); saturated results are stored as given.
Outcome compute_hyperbolic(Operands& c, int tag) {
    if (tag < 0 || tag > 11) tag = 0;
    kHyperbolic[tag](c.x.number, c.op_result);
    return sci_moved(StackEffect::Unary);
}
