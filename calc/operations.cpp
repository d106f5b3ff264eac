// The computations of the operation keys: each reads X and Y, writes
// op_result (and op_temp), and tells the cycle how the stack moves.
#include "calc/calculator.h"
#include "calc/keys_scientific.h"

namespace {

// A number is zero exactly when its first mantissa byte is zero.
bool is_zero(const BcdNumber& a) { return a.mant[0] == 0; }

Outcome refused(const char* alert) {
    Outcome o;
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

Outcome Calculator::compute(KeyFamily family, int tag) {
    switch (family) {
        case KeyFamily::Arithmetic:
            return compute_arithmetic(tag);
        case KeyFamily::Constant:
            return compute_constant(*this, tag);
        case KeyFamily::Sign:
            return compute_sign(*this, tag);
        case KeyFamily::Circular:
            return compute_circular(*this, tag);
        case KeyFamily::Hyperbolic:
            return compute_hyperbolic(*this, tag);
        case KeyFamily::IntegerPart:
            return compute_integer_part(*this, tag);
        case KeyFamily::LogExp:
            return compute_log_exp(*this, tag);
        case KeyFamily::PowerRoot:
            return compute_power_root(*this, tag);
        case KeyFamily::Factorial:
            return compute_factorial(*this, ui_, tag);
        case KeyFamily::Polar:
            return compute_polar(*this, tag);
        case KeyFamily::Random:
            return compute_random(*this, tag);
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
        case KeyFamily::Journal:
        case KeyFamily::Diagnostics:
        case KeyFamily::FixedPoint:
        case KeyFamily::Cursor:
        case KeyFamily::Colour:
        case KeyFamily::Speaker:
        case KeyFamily::Minimise:
        case KeyFamily::Close:
            return not_computed();
    }
    return not_computed();
}

// Y op X for divide, multiply, subtract, add; clr leaves 0 after the drop.
Outcome Calculator::compute_arithmetic(int tag) {
    switch (tag) {
        case 0:
            if (is_zero(x.number)) return refused("RC_divze");
            bcd_div(y.number, x.number, op_result);
            return moved(StackEffect::Drop);
        case 1:
            bcd_mul(y.number, x.number, op_result);
            return moved(StackEffect::Drop);
        case 2:
            bcd_sub(y.number, x.number, op_result);
            return moved(StackEffect::Drop);
        case 3:
            bcd_add(y.number, x.number, op_result);
            return moved(StackEffect::Drop);
        case 4:
            bcd_copy(kZero, op_result);
            return moved(StackEffect::Drop);
        default:
            return not_computed();
    }
}
