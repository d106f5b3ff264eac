// The integer-part family: int, signed and unsigned fraction, reciprocal,
// ceiling and floor. -2.25 gives int -2, fracpm -0.25, fracp 0.75, ceiling
// -2, floor -3.
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

// Adds one to the integer part only when x lies above it. For -2.25, bcd_int gives -2 and x < -2,
// so the result is -2. For 2.25 it gives 2 and x > 2, so the result is 3.
void ceil_number(const BcdNumber& x, BcdNumber& result) {
    BcdNumber i;
    bcd_int(x, i);
    if (bcd_cmp(x, i) <= 0)
        result = i;
    else
        bcd_add(i, kOne, result);
}

// Subtracts one only when x lies below its integer part. -2.25 < -2 gives -3, while 2.25 stays 2.
void floor_number(const BcdNumber& x, BcdNumber& result) {
    BcdNumber i;
    bcd_int(x, i);
    if (bcd_cmp(x, i) >= 0)
        result = i;
    else
        bcd_add(i, kMinusOne, result);
}

Outcome compute_int(Operands& c) {
    bcd_int(c.x.number, c.op_result);
    return sci_stored();
}

Outcome compute_signed_frac(Operands& c) {
    bcd_frac(c.x.number, c.op_result);
    return sci_stored();
}

Outcome compute_frac(Operands& c) {
    bcd_frac(c.x.number, c.op_result);
    // A negative signed fraction is shifted up by one: -0.25 becomes 0.75.
    if (sci_is_negative(c.op_result)) bcd_add(c.op_result, kOne, c.op_result);
    return sci_stored();
}

Outcome compute_reciprocal(Operands& c) {
    // Zero is refused before the division, so the stack is left as it was.
    if (sci_is_zero(c.x.number)) return sci_refused(Alert::DivideByZero);
    bcd_div(kOne, c.x.number, c.op_result);
    return sci_stored();
}

Outcome compute_ceil(Operands& c) {
    ceil_number(c.x.number, c.op_result);
    return sci_stored();
}

Outcome compute_floor(Operands& c) {
    floor_number(c.x.number, c.op_result);
    return sci_stored();
}
