// The circular and hyperbolic families. Circular keys take and give angles in
// the angle mode; the engine works in radians.
#include "calc/circular_units.h"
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
        // A refused result (a pole) leaves X as it was.
        if (c.angle_mode == 0) {
            kCircular[tag](c.x.number, c.op_result);
        } else if (circular_in_unit(tag, c.x.number, c.angle_mode, c.op_result) ==
                   CircularResult::Pole) {
            return sci_refused(Alert::DivideByZero);
        }
        return sci_moved(StackEffect::Unary);
    }
    bcd_abs(c.x.number, c.op_temp);
    if (outside_domain(c, tag)) return sci_refused(Alert::Domain);
    if (tag == 10 && bcd_cmp(c.op_temp, kOne) == 0) {
        c.op_result = sci_is_negative(c.x.number) ? kPi : kZero;  // arcsec(+-1)
    } else if (tag == 11 && bcd_cmp(c.x.number, kTen) >= 0) {
        // arccot x = arctan(1/x): the small angle of a large x keeps its
        // digits (9.8E97 gives 1.0204E-98; pi/2 - arctan x loses them).
        bcd_div(kOne, c.x.number, c.op_result);
        bcd_atan(c.op_result, c.op_result);
    } else
        kCircular[tag](c.x.number, c.op_result);
    inverse_angle_in_unit(c.x.number, c.angle_mode, c.op_result);
    return sci_moved(StackEffect::Unary);
}

// No checks before the call: the cycle refuses a result marked invalid (an
// argument outside a domain); saturated results are stored as given.
Outcome compute_hyperbolic(Operands& c, int tag) {
    if (tag < 0 || tag > 11) tag = 0;
    kHyperbolic[tag](c.x.number, c.op_result);
    return sci_moved(StackEffect::Unary);
}
