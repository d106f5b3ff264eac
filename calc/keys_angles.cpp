// The polar keys, the angle-conversion labels and the angle-mode key.
// Polar keys take x in X and y in Y (or the radius in X and the angle in Y)
// with angles in the angle mode; the conversions ignore the mode.
#include "calc/circular_units.h"
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

namespace {

// Radians into the angle mode's unit, in place.
void from_radians(AngleMode angle_mode, BcdNumber& a) {
    if (angle_mode == AngleMode::Degrees) bcd_mul(a, k180OverPi, a);
    if (angle_mode == AngleMode::Grads) bcd_mul(a, k200OverPi, a);
}

// Degrees per grad.
BcdNumber nine_tenths() {
    BcdNumber r;
    text_to_bcd("0.9", r);
    return r;
}

// R->P and P->R change Y in place: its line shows the new value.
Outcome pair_done(Operands& c) {
    BcdNumber& y = c.y.number;
    if (y.mant[0] == 0) y = kZero;  // no -0
    bcd_to_number_text(c.y.text, y);
    return sci_stored();
}

}  // namespace

// Degrees: X = 1, Y = 1, R->P gives X = sqrt 2, Y = 45.
Outcome compute_to_polar(Operands& c) {
    bcd_hypot(c.x.number, c.y.number, c.op_result);
    bcd_polar_angle(c.x.number, c.y.number, c.y.number);
    from_radians(c.angle_mode, c.y.number);
    return pair_done(c);
}

// X the radius r, Y the angle.
Outcome compute_to_rect(Operands& c) {
    BcdNumber& x = c.x.number;
    BcdNumber& y = c.y.number;
    if (c.angle_mode == AngleMode::Radians) {
        bcd_sin(y, c.op_temp);
        bcd_cos(y, c.op_result);
    } else {  // exact at right angles: 2, 90 gives X = 0, Y = 2
        circular_in_unit(0, y, static_cast<int>(c.angle_mode), c.op_temp);
        circular_in_unit(1, y, static_cast<int>(c.angle_mode), c.op_result);
    }
    bcd_mul(x, c.op_temp, y);
    bcd_mul(x, c.op_result, c.op_result);
    return pair_done(c);
}

Outcome compute_radius(Operands& c) {
    bcd_hypot(c.x.number, c.y.number, c.op_result);
    return sci_stored();
}

Outcome compute_theta(Operands& c) {
    bcd_polar_angle(c.x.number, c.y.number, c.op_result);
    from_radians(c.angle_mode, c.op_result);
    return sci_stored();
}

// dtog and gtod scale by the exact ratio 0.9 with one rounding: 90 dtog is
// 100, 1E-9999 dtog 1.11E-9999 (through radians it would underflow).
Outcome compute_deg_to_rad(Operands& c) {
    bcd_mul(c.x.number, kPiOver180, c.op_result);
    return sci_stored();
}

Outcome compute_rad_to_deg(Operands& c) {
    bcd_mul(c.x.number, k180OverPi, c.op_result);
    return sci_stored();
}

Outcome compute_deg_to_grad(Operands& c) {
    bcd_div(c.x.number, nine_tenths(), c.op_result);
    return sci_stored();
}

Outcome compute_grad_to_deg(Operands& c) {
    bcd_mul(c.x.number, nine_tenths(), c.op_result);
    return sci_stored();
}

Outcome compute_rad_to_grad(Operands& c) {
    bcd_mul(c.x.number, k200OverPi, c.op_result);
    return sci_stored();
}

// Release of a polar key: the help taken down on the right button;
// otherwise the released face, X's line, and for R->P and P->R (which change
// Y in place) Y's line too.
void Calculator::release_polar(const KeyInfo& key, Button button) {
    if (button == Button::Right) {
        display_.hide_overlay();
        return;
    }
    face(key, false);
    show_number(0);
    if (key.effect == KeyEffect::Pair) show_number(1);
}

// A right press shows the help; any other press steps the mode 0, 1, 2,
// 0 ... and shows it on the key. It never ends an entry.
void Calculator::press_angle_mode(const KeyInfo& key, Button button) {
    if (button == Button::Right) {
        show_help(key);
        return;
    }
    const int next = (static_cast<int>(state_.angle_mode) + 1) % kAngleModeCount;
    state_.angle_mode = static_cast<AngleMode>(next);
    display_.show_angle_mode(next);
}

void Calculator::release_angle_mode(const KeyInfo& key, Button button) {
    if (button == Button::Right) display_.hide_overlay(help_overlay(key.help));
}

// The five angle-conversion labels: end an entry, then the help on the
// right button, else convert X and show its line at once. They have no
// faces; the release only takes down the help.
void Calculator::press_angle_conversion(const KeyInfo& key, Button button) {
    if (state_.entry.entry_active) finish_entry();
    if (button == Button::Right) {
        show_help(key);
        return;
    }
    Operands in{x(), y(), state_.angle_mode, state_.random_state, key.circular};
    if (!run_computation(key.computation, in).computed) return;
    store_result(in.op_result);
    show_number(0);
}

void Calculator::release_angle_conversion(Button button) {
    if (button == Button::Right) display_.hide_overlay();
}
