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

Outcome compute_log_exp(Operands& c, int tag) {
    const BcdNumber& x = c.x.number;
    const BcdNumber& y = c.y.number;
    switch (tag) {
        case 0:
            bcd_ln(x, c.op_temp);
            if (sci_is_invalid(c.op_temp)) return sci_refused(sci_invalid_alert(c.op_temp));
            if (saturated(c.op_temp))  // log2 0, like ln 0
                c.op_result = c.op_temp;
            else
                bcd_div(c.op_temp, kLn2, c.op_result);
            break;
        case 1:
            bcd_ln(x, c.op_result);
            break;
        case 2:
            bcd_log10(x, c.op_result);
            break;
        case 3:
            // The division does not carry the logarithms' marks: they are
            // checked first. Base 0 is no base; base 1 (ln Y = 0) is a
            // division by zero.
            if (sci_is_zero(y)) return sci_refused(Alert::Domain);
            bcd_ln(y, c.op_temp);
            if (sci_is_invalid(c.op_temp)) return sci_refused(sci_invalid_alert(c.op_temp));
            bcd_ln(x, c.op_result);
            if (sci_is_invalid(c.op_result)) return sci_refused(sci_invalid_alert(c.op_result));
            if (sci_is_zero(c.op_temp)) return sci_refused(Alert::DivideByZero);
            if (saturated(c.op_result)) {
                // log_b 0 is saturated like ln 0: -infinity for a base above
                // 1, +infinity for a base below it.
                c.op_result = sci_is_negative(c.op_temp) ? kMaxPos : kMaxNeg;
                return sci_moved(StackEffect::Drop);
            }
            bcd_div(c.op_result, c.op_temp, c.op_result);
            return sci_moved(StackEffect::Drop);
        case 4:
            bcd_pow(kTwo, x, c.op_result);
            break;
        case 5:
            bcd_exp(x, c.op_result);
            break;
        case 6:
            bcd_pow10(x, c.op_result);
            break;
        default:  // y2x
            if (sci_is_zero(x)) {
                c.op_result = kOne;  // also 0^0
            } else if (bcd_cmp(x, kOne) == 0) {
                c.op_result = y;
            } else {
                if (sci_is_negative(y) && bcd_cmp(x, kZero) > 0 && bcd_cmp(x, kOne) < 0)
                    return sci_refused(Alert::Domain);
                bcd_pow(y, x, c.op_result);
            }
            return sci_moved(StackEffect::Drop);
    }
    return sci_moved(StackEffect::Unary);
}

Outcome compute_power_root(Operands& c, int tag) {
    const BcdNumber& x = c.x.number;
    const BcdNumber& y = c.y.number;
    switch (tag) {
        case 0:
            bcd_mul(x, x, c.op_result);
            break;
        case 1:
            bcd_pow(x, kThree, c.op_result);
            break;
        case 2:  // x2y
            if (sci_is_zero(y))
                c.op_result = kOne;
            else if (bcd_cmp(y, kOne) == 0)
                c.op_result = x;
            else
                bcd_pow(x, y, c.op_result);
            return sci_moved(StackEffect::Drop);
        case 3:
            if (sci_is_negative(x)) return sci_refused(Alert::Domain);
            bcd_sqrt(x, c.op_result);
            break;
        case 4:  // -27 gives -3
            bcd_abs(x, c.op_temp);
            signed_root(x, kThird, c.op_result);
            break;
        default: {  // ythrt_x: 3, ENTER, -8 gives -2
            if (sci_is_zero(y)) return sci_refused(Alert::DivideByZero);
            // The parity test clears noise digits of an integral Y; it runs
            // on a copy so that a refused press leaves Y as it was.
            c.op_temp = y;
            if (sci_is_negative(x) && bcd_is_odd(c.op_temp) != 1) return sci_refused(Alert::Domain);
            bcd_div(kOne, c.op_temp, c.op_temp);
            signed_root(x, c.op_temp, c.op_result);
            return sci_moved(StackEffect::Drop);
        }
    }
    return sci_moved(StackEffect::Unary);
}
