// The constants family and the sign-and-percent family.
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

namespace {

// Puts the constant in op_result and reports it stored. The cycle places it in X after the row's
// stack move.
Outcome push(Operands& c, const BcdNumber& constant) {
    c.op_result = constant;
    return sci_stored();
}

}  // namespace

// The constant keys read no operand, so X and Y only matter for the stack move.
Outcome compute_pi(Operands& c) { return push(c, kPi); }
Outcome compute_const_e(Operands& c) { return push(c, kE); }
Outcome compute_phi(Operands& c) { return push(c, kPhi); }
Outcome compute_euler_gamma(Operands& c) { return push(c, kEulerGamma); }

Outcome compute_neg_abs(Operands& c) {
    bcd_neg(c.x.number, c.op_result);
    return sci_stored();
}

Outcome compute_plus_minus(Operands& c) {
    bcd_chs(c.x.number, c.op_result);
    return sci_stored();
}

Outcome compute_abs(Operands& c) {
    bcd_abs(c.x.number, c.op_result);
    return sci_stored();
}

// 200, ENTER, 15, math_percent leaves 30 and drops the stack.
Outcome compute_percent(Operands& c) {
    // X is made a fraction first, in op_temp, so Y takes part in a single multiplication. With X
    // 15 and Y 200, op_temp holds 0.15 and the result is 0.15 x 200 = 30.
    bcd_mul(kHundredth, c.x.number, c.op_temp);
    bcd_mul(c.op_temp, c.y.number, c.op_result);
    return sci_stored();
}
