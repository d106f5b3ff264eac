// The circular and hyperbolic families. Circular keys take and give angles in
// the angle mode; the engine works in radians.
#include "calc/circular_units.h"
#include "calc/inverse_hyperbolic.h"
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

namespace {

using EngineFn = void (*)(const BcdNumber&, BcdNumber&);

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

// The forward circular function of X in the angle mode: `radians` in
// radians, else the exact-unit routine's function of the key's row
// (c.circular). A refused result (a pole) leaves X as it was.
Outcome forward(Operands& c, EngineFn radians) {
    if (c.angle_mode == AngleMode::Radians) {
        radians(c.x.number, c.op_result);
    } else if (circular_in_unit(c.circular, c.x.number, static_cast<int>(c.angle_mode), c.op_result) ==
               CircularResult::Pole) {
        return sci_refused(Alert::DivideByZero);
    }
    return sci_stored();
}

// op_temp := |X|, which the inverses' operand checks look at.
const BcdNumber& abs_x(Operands& c) {
    bcd_abs(c.x.number, c.op_temp);
    return c.op_temp;
}

// The angle in op_result (radians) into the angle mode.
Outcome inverse_done(Operands& c) {
    inverse_angle_in_unit(c.x.number, static_cast<int>(c.angle_mode), c.op_result);
    return sci_stored();
}

Outcome inverse(Operands& c, EngineFn fn) {
    fn(c.x.number, c.op_result);
    return inverse_done(c);
}

// No checks before the call: the cycle refuses a result marked invalid (an
// argument outside a domain); saturated results are stored as given.
Outcome hyperbolic(Operands& c, EngineFn fn) {
    fn(c.x.number, c.op_result);
    return sci_stored();
}

}  // namespace

// Degrees: sin of 30 is 0.5, asin of 1 is 90, asec of -1 is 180.
Outcome compute_sin(Operands& c) { return forward(c, bcd_sin); }
Outcome compute_cos(Operands& c) { return forward(c, bcd_cos); }
Outcome compute_tan(Operands& c) { return forward(c, bcd_tan); }
Outcome compute_csc(Operands& c) { return forward(c, bcd_csc); }
Outcome compute_sec(Operands& c) { return forward(c, bcd_sec); }
Outcome compute_cot(Operands& c) { return forward(c, bcd_cot); }

Outcome compute_asin(Operands& c) {
    if (bcd_cmp(abs_x(c), kOne) > 0) return sci_refused(Alert::Domain);
    return inverse(c, bcd_asin);
}

Outcome compute_acos(Operands& c) {
    if (bcd_cmp(abs_x(c), kOne) > 0) return sci_refused(Alert::Domain);
    return inverse(c, bcd_acos);
}

Outcome compute_atan(Operands& c) {
    abs_x(c);  // every X
    return inverse(c, bcd_atan);
}

Outcome compute_acsc(Operands& c) {
    if (bcd_cmp(abs_x(c), kOne) < 0) return sci_refused(Alert::Domain);
    return inverse(c, bcd_acsc);
}

Outcome compute_asec(Operands& c) {
    if (bcd_cmp(abs_x(c), kOne) < 0) return sci_refused(Alert::Domain);
    if (bcd_cmp(c.op_temp, kOne) == 0) {
        c.op_result = sci_is_negative(c.x.number) ? kPi : kZero;  // arcsec(+-1)
        return inverse_done(c);
    }
    return inverse(c, bcd_asec);
}

Outcome compute_acot(Operands& c) {
    abs_x(c);
    if (bcd_cmp(c.x.number, kZero) == 0) return sci_refused(Alert::Domain);
    if (bcd_cmp(c.x.number, kTen) >= 0) {
        // arccot x = arctan(1/x): the small angle of a large x keeps its
        // digits (9.8E97 gives 1.0204E-98; pi/2 - arctan x loses them).
        bcd_div(kOne, c.x.number, c.op_result);
        bcd_atan(c.op_result, c.op_result);
        return inverse_done(c);
    }
    return inverse(c, bcd_acot);
}

// The engine's, except where its textbook formulas lose a small or negative
// argument.
Outcome compute_sinh(Operands& c) { return hyperbolic(c, sinh_number); }
Outcome compute_cosh(Operands& c) { return hyperbolic(c, bcd_cosh); }
Outcome compute_tanh(Operands& c) { return hyperbolic(c, tanh_number); }
Outcome compute_csch(Operands& c) { return hyperbolic(c, bcd_csch); }
Outcome compute_sech(Operands& c) { return hyperbolic(c, bcd_sech); }
Outcome compute_coth(Operands& c) { return hyperbolic(c, bcd_coth); }
Outcome compute_asinh(Operands& c) { return hyperbolic(c, asinh_number); }
Outcome compute_acosh(Operands& c) { return hyperbolic(c, bcd_acosh); }
Outcome compute_atanh(Operands& c) { return hyperbolic(c, atanh_number); }
Outcome compute_acsch(Operands& c) { return hyperbolic(c, acsch_number); }
Outcome compute_asech(Operands& c) { return hyperbolic(c, bcd_asech); }
Outcome compute_acoth(Operands& c) { return hyperbolic(c, acoth_number); }
