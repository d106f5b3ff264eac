// The polar keys, the angle-conversion labels and the angle-mode key.
// Polar keys take x in X and y in Y (or the radius in X and the angle in Y)
// with angles in the angle mode; the conversions ignore the mode.
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

namespace {

// Radians into the angle mode's unit, in place.
void from_radians(int angle_mode, BcdNumber& a) {
    if (angle_mode == 1) bcd_mul(a, k180OverPi, a);
    if (angle_mode == 2) bcd_mul(a, k200OverPi, a);
}

// The angle mode's unit into radians, in place.
void to_radians(int angle_mode, BcdNumber& a) {
    if (angle_mode == 1) bcd_mul(a, kPiOver180, a);
    if (angle_mode == 2) bcd_mul(a, kPiOver200, a);
}

}  // namespace

// Degrees: X = 1, Y = 1, R->P gives X = sqrt 2, Y = 45.
Outcome compute_polar(Calculator& c, int tag) {
    BcdNumber& x = c.x.number;
    BcdNumber& y = c.y.number;
    switch (tag) {
        case 0:
            bcd_hypot(x, y, c.op_result);
            bcd_polar_angle(x, y, y);
            from_radians(c.angle_mode, y);
            break;
        case 1:  // X the radius r, Y the angle
            to_radians(c.angle_mode, y);
            bcd_sin(y, c.op_temp);
            bcd_cos(y, c.op_result);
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
    bcd_to_number_text(c.y.text, y);
    return sci_moved(StackEffect::Unary);
}

void release_polar(Calculator& c, CalcUi& ui, int tag, int button) {
    if (button == kButtonRight) {
        ui.erase_panel(kPanelX, kPanelY);
        return;
    }
    ui.draw_key_face(KeyFamily::Polar, tag, false);
    ui.draw_stack_line(c.x);
    if (tag == 0 || tag == 1) ui.draw_stack_line(c.y);
}

void press_angle_mode(Calculator& c, CalcUi& ui, int button) {
    if (button == kButtonRight) {
        ui.show_panel(kOffsetPanelX, kOffsetPanelY, "RC_amodeh");
        return;
    }
    c.angle_mode = c.angle_mode + 1 > 2 ? 0 : c.angle_mode + 1;
    ui.draw_key_face(KeyFamily::AngleMode, c.angle_mode, true);
}

void release_angle_mode(CalcUi& ui, int button) {
    if (button == kButtonRight) ui.erase_panel(kOffsetPanelX, kOffsetPanelY);
}

// dtor, rtod, dtog, gtod, rtog; dtog and gtod round twice (90 dtog is 100
// only up to the last digits).
void press_angle_conversion(Calculator& c, CalcUi& ui, int tag, int button) {
    if (c.entry.entry_active) c.finish_entry();
    if (button == kButtonRight) {
        ui.show_panel(kPanelX, kPanelY, "RC_convh");
        return;
    }
    const BcdNumber& x = c.x.number;
    switch (tag) {
        case 0:
            bcd_mul(x, kPiOver180, c.op_result);
            break;
        case 1:
            bcd_mul(x, k180OverPi, c.op_result);
            break;
        case 2:
            bcd_mul(x, kPiOver180, c.op_result);
            bcd_mul(c.op_result, k200OverPi, c.op_result);
            break;
        case 3:
            bcd_mul(x, kPiOver200, c.op_result);
            bcd_mul(c.op_result, k180OverPi, c.op_result);
            break;
        default:
            bcd_mul(x, k200OverPi, c.op_result);
            break;
    }
    c.store_result();
    ui.draw_stack_line(c.x);
}

void release_angle_conversion(CalcUi& ui, int button) {
    if (button == kButtonRight) ui.erase_panel(kPanelX, kPanelY);
}
