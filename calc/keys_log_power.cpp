// The logarithm-and-exponential family and the power-and-root family.
// Operand orders: y2x raises Y to the power X, x2y raises X to the power Y;
// logy is the log of X to the base Y; ythrt_x the Y-th root of X.
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

namespace {

// result := |x| ^ e with the sign bit of x copied in.
void signed_root(const BcdNumber& x, const BcdNumber& e, BcdNumber& result) {
    BcdNumber abs_x;
    bcd_abs(x, abs_x);
    bcd_pow(abs_x, e, result);
    result.flags = std::uint8_t((result.flags & ~BCD_NEG) | (x.flags & BCD_NEG));
}

// ln 0: the engine's saturated -infinity.
bool saturated(const BcdNumber& a) { return (a.flags & BCD_SATURATED) != 0; }

}  // namespace

Outcome compute_log2(Operands& c) {
    bcd_ln(c.x.number, c.op_temp);
    if (sci_is_invalid(c.op_temp)) return sci_refused(sci_invalid_alert(c.op_temp));
    if (saturated(c.op_temp))  // log2 0, like ln 0
        c.op_result = c.op_temp;
    else
        bcd_div(c.op_temp, kLn2, c.op_result);
    return sci_stored();
}

Outcome compute_ln(Operands& c) {
    bcd_ln(c.x.number, c.op_result);
    return sci_stored();
}

Outcome compute_log10(Operands& c) {
    bcd_log10(c.x.number, c.op_result);
    return sci_stored();
}

// The division does not carry the logarithms' marks: they are checked
// first. Base 0 is no base; base 1 (ln Y = 0) is a division by zero.
Outcome compute_log_y(Operands& c) {
    if (sci_is_zero(c.y.number)) return sci_refused(Alert::Domain);
    bcd_ln(c.y.number, c.op_temp);
    if (sci_is_invalid(c.op_temp)) return sci_refused(sci_invalid_alert(c.op_temp));
    bcd_ln(c.x.number, c.op_result);
    if (sci_is_invalid(c.op_result)) return sci_refused(sci_invalid_alert(c.op_result));
    if (sci_is_zero(c.op_temp)) return sci_refused(Alert::DivideByZero);
    if (saturated(c.op_result)) {
        // log_b 0 is saturated like ln 0: -infinity for a base above 1,
        // +infinity for a base below it.
        c.op_result = sci_is_negative(c.op_temp) ? kMaxPos : kMaxNeg;
        return sci_stored();
    }
    bcd_div(c.op_result, c.op_temp, c.op_result);
    return sci_stored();
}

Outcome compute_pow2(Operands& c) {
    bcd_pow(kTwo, c.x.number, c.op_result);
    return sci_stored();
}

Outcome compute_exp(Operands& c) {
    bcd_exp(c.x.number, c.op_result);
    return sci_stored();
}

Outcome compute_pow10(Operands& c) {
    bcd_pow10(c.x.number, c.op_result);
    return sci_stored();
}

// y2x
Outcome compute_y_pow_x(Operands& c) {
    const BcdNumber& x = c.x.number;
    const BcdNumber& y = c.y.number;
    if (sci_is_zero(x)) {
        c.op_result = kOne;  // also 0^0
    } else if (bcd_cmp(x, kOne) == 0) {
        c.op_result = y;
    } else {
        if (sci_is_negative(y) && bcd_cmp(x, kZero) > 0 && bcd_cmp(x, kOne) < 0)
            return sci_refused(Alert::Domain);
        bcd_pow(y, x, c.op_result);
    }
    return sci_stored();
}

Outcome compute_square(Operands& c) {
    bcd_mul(c.x.number, c.x.number, c.op_result);
    return sci_stored();
}

Outcome compute_cube(Operands& c) {
    bcd_pow(c.x.number, kThree, c.op_result);
    return sci_stored();
}

// x2y
Outcome compute_x_pow_y(Operands& c) {
    const BcdNumber& x = c.x.number;
    const BcdNumber& y = c.y.number;
    if (sci_is_zero(y))
        c.op_result = kOne;
    else if (bcd_cmp(y, kOne) == 0)
        c.op_result = x;
    else
        bcd_pow(x, y, c.op_result);
    return sci_stored();
}

Outcome compute_sqrt(Operands& c) {
    if (sci_is_negative(c.x.number)) return sci_refused(Alert::Domain);
    bcd_sqrt(c.x.number, c.op_result);
    return sci_stored();
}

// -27 gives -3
Outcome compute_cbrt(Operands& c) {
    bcd_abs(c.x.number, c.op_temp);
    signed_root(c.x.number, kThird, c.op_result);
    return sci_stored();
}

// ythrt_x: 3, ENTER, -8 gives -2
Outcome compute_y_root(Operands& c) {
    const BcdNumber& x = c.x.number;
    if (sci_is_zero(c.y.number)) return sci_refused(Alert::DivideByZero);
    // The parity test clears noise digits of an integral Y; it runs on a
    // copy so that a refused press leaves Y as it was.
    c.op_temp = c.y.number;
    if (sci_is_negative(x) && bcd_is_odd(c.op_temp) != 1) return sci_refused(Alert::Domain);
    bcd_div(kOne, c.op_temp, c.op_temp);
    signed_root(x, c.op_temp, c.op_result);
    return sci_stored();
}
