// The computations of the operation keys: each reads X and Y, writes
// op_result (and op_temp) of its Operands, and tells the cycle how the stack
// moves.
#include "calc/calculator.h"
#include "calc/keys_scientific.h"

namespace {

// A number is zero exactly when its first mantissa byte is zero.
bool is_zero(const BcdNumber& a) { return a.mant[0] == 0; }

Outcome refused(Alert alert) {
    Outcome o;
    o.refused = true;
    o.alert = alert;
    return o;
}

Outcome moved(StackEffect effect) {
    Outcome o;
    o.effect = effect;
    return o;
}

Outcome not_computed() {
    Outcome o;
    o.computed = false;
    return o;
}

}  // namespace

Outcome Calculator::compute(KeyFamily family, int tag, Operands& in) {
    switch (family) {
        case KeyFamily::Arithmetic:
            return compute_arithmetic(in, tag);
        case KeyFamily::Constant:
            return compute_constant(in, tag);
        case KeyFamily::Sign:
            return compute_sign(in, tag);
        case KeyFamily::Circular:
            return compute_circular(in, tag);
        case KeyFamily::Hyperbolic:
            return compute_hyperbolic(in, tag);
        case KeyFamily::IntegerPart:
            return compute_integer_part(in, tag);
        case KeyFamily::LogExp:
            return compute_log_exp(in, tag);
        case KeyFamily::PowerRoot:
            return compute_power_root(in, tag);
        case KeyFamily::Factorial:
            return compute_factorial(in, tag);
        case KeyFamily::Polar:
            return compute_polar(in, tag);
        case KeyFamily::Random:
            return compute_random(in, tag);
        // Families with handlers of their own never reach the cycle.
        case KeyFamily::Keypad:
        case KeyFamily::Enter:
        case KeyFamily::StackMove:
        case KeyFamily::Exchange:
        case KeyFamily::StackLabel:
        case KeyFamily::Register:
        case KeyFamily::Store:
        case KeyFamily::Recall:
        case KeyFamily::AngleMode:
        case KeyFamily::AngleConversion:
        case KeyFamily::Colour:
        case KeyFamily::Journal:
        case KeyFamily::Diagnostics:
        case KeyFamily::FixedPoint:
        case KeyFamily::Cursor:
        case KeyFamily::Speaker:
        case KeyFamily::Minimise:
        case KeyFamily::Close:
            return not_computed();
    }
    return not_computed();
}

// Y op X for divide, multiply, subtract, add; clr leaves 0 after the drop.
Outcome compute_arithmetic(Operands& c, int tag) {
    const BcdNumber& x = c.x.number;
    const BcdNumber& y = c.y.number;
    switch (tag) {
        case 0:
            if (is_zero(x)) return refused(Alert::DivideByZero);
            bcd_div(y, x, c.op_result);
            return moved(StackEffect::Drop);
        case 1:
            bcd_mul(y, x, c.op_result);
            return moved(StackEffect::Drop);
        case 2:
            bcd_sub(y, x, c.op_result);
            return moved(StackEffect::Drop);
        case 3:
            bcd_add(y, x, c.op_result);
            return moved(StackEffect::Drop);
        case 4:
            bcd_copy(kZero, c.op_result);
            return moved(StackEffect::Drop);
        default:
            return not_computed();
    }
}
