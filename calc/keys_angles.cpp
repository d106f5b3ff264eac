// The polar keys, the angle-conversion labels and the angle-mode key.
// Polar keys take x in X and y in Y (or the radius in X and the angle in Y)
// with angles in the angle mode; the conversions ignore the mode.
#include "calc/circular_units.h"
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

namespace {

// Radians into the angle mode's unit, in place.
void from_radians(int angle_mode, BcdNumber& a) {
    if (angle_mode == 1) bcd_mul(a, k180OverPi, a);
    if (angle_mode == 2) bcd_mul(a, k200OverPi, a);
}

// Degrees per grad.
BcdNumber nine_tenths() {
    BcdNumber r;
    text_to_bcd("0.9", r);
    return r;
}

}  // namespace

// Degrees: X = 1, Y = 1, R->P gives X = sqrt 2, Y = 45.
Outcome compute_polar(Operands& c, int tag) {
    BcdNumber& x = c.x.number;
    BcdNumber& y = c.y.number;
    switch (tag) {
        case 0:
            bcd_hypot(x, y, c.op_result);
            bcd_polar_angle(x, y, y);
            from_radians(c.angle_mode, y);
            break;
        case 1:  // X the radius r, Y the angle
            if (c.angle_mode == 0) {
                bcd_sin(y, c.op_temp);
                bcd_cos(y, c.op_result);
            } else {  // exact at right angles: 2, 90 gives X = 0, Y = 2
                circular_in_unit(0, y, c.angle_mode, c.op_temp);
                circular_in_unit(1, y, c.angle_mode, c.op_result);
            }
            bcd_mul(x, c.op_temp, y);
            bcd_mul(x, c.op_result, c.op_result);
            break;
        case 2:
            bcd_hypot(x, y, c.op_result);
            return sci_moved(StackEffect::Drop);
        default:
            bcd_polar_angle(x, y, c.op_result);
            from_radians(c.angle_mode, c.op_result);
            return sci_moved(StackEffect::Drop);
    }
    if (y.mant[0] == 0) y = kZero;  // no -0
    bcd_to_number_text(c.y.text, y);
    return sci_moved(StackEffect::Unary);
}

// Release of a polar key: the help taken down on the right button;
// otherwise the released face, X's line, and for R->P and P->R Y's line too.
void Calculator::release_polar(int tag, int button) {
    if (button == kButtonRight) {
        display_.hide_overlay();
        return;
    }
    face(KeyFamily::Polar, tag, false);
    show_number(0);
    if (tag == 0 || tag == 1) show_number(1);
}

// A right press shows the help; any other press steps the mode 0, 1, 2,
// 0 ... and shows it on the key. It never ends an entry.
void Calculator::press_angle_mode(int button) {
    if (button == kButtonRight) {
        display_.show_overlay(help_overlay(HelpScreen::AngleMode));
        return;
    }
    angle_mode_ = angle_mode_ + 1 > 2 ? 0 : angle_mode_ + 1;
    display_.show_angle_mode(angle_mode_);
}

void Calculator::release_angle_mode(int button) {
    if (button == kButtonRight) display_.hide_overlay(help_overlay(HelpScreen::AngleMode));
}

// The five angle-conversion labels: end an entry, then the help on the
// right button, else convert X and show its line at once. They have no
// faces; the release only takes down the help. dtog and gtod scale by the
// exact ratio 0.9 with one rounding: 90 dtog is 100, 1E-9999 dtog 1.11E-9999
// (through radians it would underflow).
void Calculator::press_angle_conversion(int tag, int button) {
    if (entry_.entry_active) finish_entry();
    if (button == kButtonRight) {
        show_help(KeyFamily::AngleConversion, tag);
        return;
    }
    const BcdNumber& x = x_.number;
    BcdNumber result;
    switch (tag) {
        case 0:
            bcd_mul(x, kPiOver180, result);
            break;
        case 1:
            bcd_mul(x, k180OverPi, result);
            break;
        case 2:
            bcd_div(x, nine_tenths(), result);
            break;
        case 3:
            bcd_mul(x, nine_tenths(), result);
            break;
        default:
            bcd_mul(x, k200OverPi, result);
            break;
    }
    store_result(result);
    show_number(0);
}

void Calculator::release_angle_conversion(int button) {
    if (button == kButtonRight) display_.hide_overlay();
}
