// The integer-part family: int, signed and unsigned fraction, reciprocal,
// ceiling and floor. -2.25 gives int -2, fracpm -0.25, fracp 0.75, ceiling
// -2, floor -3.
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

void ceil_number(const BcdNumber& x, BcdNumber& result) {
    BcdNumber i;
    bcd_int(x, i);
    if (bcd_cmp(x, i) <= 0)
        result = i;
    else
        bcd_add(i, kOne, result);
}

void floor_number(const BcdNumber& x, BcdNumber& result) {
    BcdNumber i;
    bcd_int(x, i);
    if (bcd_cmp(x, i) >= 0)
        result = i;
    else
        bcd_add(i, kMinusOne, result);
}

Outcome compute_integer_part(Operands& c, int tag) {
    const BcdNumber& x = c.x.number;
    switch (tag) {
        case 0:
            bcd_int(x, c.op_result);
            break;
        case 1:
            bcd_frac(x, c.op_result);
            break;
        case 2:
            bcd_frac(x, c.op_result);
            if (sci_is_negative(c.op_result)) bcd_add(c.op_result, kOne, c.op_result);
            break;
        case 3:
            if (sci_is_zero(x)) return sci_refused(Alert::DivideByZero);
            bcd_div(kOne, x, c.op_result);
            break;
        case 4:
            ceil_number(x, c.op_result);
            break;
        case 5:
            floor_number(x, c.op_result);
            break;
        default:  // no such key
            return sci_not_computed();
    }
    return sci_moved(StackEffect::Unary);
}
