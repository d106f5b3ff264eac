// The computations of the operation keys: each reads X and Y, writes
// op_result (and op_temp) of its Operands; the cycle moves the stack as the
// key's row says.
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

}  // namespace

// Y op X for divide, multiply, subtract, add; clr leaves 0 after the drop.
Outcome compute_divide(Operands& c) {
    if (is_zero(c.x.number)) return refused(Alert::DivideByZero);
    bcd_div(c.y.number, c.x.number, c.op_result);
    return Outcome{};
}

Outcome compute_multiply(Operands& c) {
    bcd_mul(c.y.number, c.x.number, c.op_result);
    return Outcome{};
}

Outcome compute_subtract(Operands& c) {
    bcd_sub(c.y.number, c.x.number, c.op_result);
    return Outcome{};
}

Outcome compute_add(Operands& c) {
    bcd_add(c.y.number, c.x.number, c.op_result);
    return Outcome{};
}

Outcome compute_clear(Operands& c) {
    bcd_copy(kZero, c.op_result);
    return Outcome{};
}
