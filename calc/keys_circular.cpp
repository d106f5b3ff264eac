// The circular and hyperbolic families. Circular keys take and give angles in
// the angle mode; the engine works in radians.
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

namespace {

using EngineFn = void (*)(const BcdNumber&, BcdNumber&);

constexpr EngineFn kCircular[12] = {bcd_sin,  bcd_cos,  bcd_tan,  bcd_csc,  bcd_sec,  bcd_cot,
                                    bcd_asin, bcd_acos, bcd_atan, bcd_acsc, bcd_asec, bcd_acot};
constexpr EngineFn kHyperbolic[12] = {bcd_sinh,  bcd_cosh,  bcd_tanh,  bcd_csch,
                                      bcd_sech,  bcd_coth,  bcd_asinh, bcd_acosh,
                                      bcd_atanh, bcd_acsch, bcd_asech, bcd_acoth};

// The operand check of an inverse key, on op_temp = |X|: true when refused.
bool outside_domain(const Operands& c, int tag) {
    switch (tag) {
        case 6:  // asin
        case 7:  // acos
            return bcd_cmp(c.op_temp, kOne) > 0;
        case 9:   // acsc
        case 10:  // asec
            return bcd_cmp(c.op_temp, kOne) < 0;
        case 11:  // acot
            return bcd_cmp(c.x.number, kZero) == 0;
        default:
            return false;
    }
}

}  // namespace

// Degrees: sin of 30 is 0.5, asin of 1 is 90, asec of -1 is 180.
Outcome compute_circular(Operands& c, int tag) {
    if (tag < 0 || tag > 11) tag = 0;
    if (tag < 6) {
        // X becomes radians in place; the result replaces it anyway.
        if (c.angle_mode == 1) bcd_mul(c.x.number, kPiOver180, c.x.number);
        if (c.angle_mode == 2) bcd_mul(c.x.number, kPiOver200, c.x.number);
        kCircular[tag](c.x.number, c.op_result);
        return sci_moved(StackEffect::Unary);
    }
    bcd_abs(c.x.number, c.op_temp);
    if (outside_domain(c, tag)) return sci_refused(Alert::Domain);
    if (tag == 10 && bcd_cmp(c.op_temp, kOne) == 0)
        c.op_result = sci_is_negative(c.x.number) ? kPi : kZero;  // arcsec(+-1)
    else
        kCircular[tag](c.x.number, c.op_result);
    if (c.angle_mode == 1) bcd_mul(c.op_result, k180OverPi, c.op_result);
    if (c.angle_mode == 2) bcd_mul(c.op_result, k200OverPi, c.op_result);
    return sci_moved(StackEffect::Unary);
}

// No checks: invalid and saturated results of the engine are stored as given.
Outcome compute_hyperbolic(Operands& c, int tag) {
    if (tag < 0 || tag > 11) tag = 0;
    kHyperbolic[tag](c.x.number, c.op_result);
    return sci_moved(StackEffect::Unary);
}
