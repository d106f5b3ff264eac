// The constants family and the sign-and-percent family.
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

Outcome compute_constant(Operands& c, int tag) {
    static const BcdNumber* const kConstants[4] = {&kPi, &kE, &kPhi, &kEulerGamma};
    if (tag < 0 || tag > 3) return sci_not_computed();
    c.op_result = *kConstants[tag];
    return sci_moved(StackEffect::Lift);
}

// 200, ENTER, 15, math_percent leaves 30 and drops the stack.
Outcome compute_sign(Operands& c, int tag) {
    switch (tag) {
        case 0:
            bcd_neg(c.x.number, c.op_result);
            break;
        case 1:
            bcd_chs(c.x.number, c.op_result);
            break;
        case 2:
            bcd_abs(c.x.number, c.op_result);
            break;
        case 3:
            bcd_mul(kHundredth, c.x.number, c.op_temp);
            bcd_mul(c.op_temp, c.y.number, c.op_result);
            return sci_moved(StackEffect::Drop);
        default:  // no such key
            return sci_not_computed();
    }
    return sci_moved(StackEffect::Unary);
}
