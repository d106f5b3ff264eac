// The stack-move, exchange and stack-label keys.
#include "calc/calculator.h"

// Roll up, roll down, dup, drop. The moves redraw the lines they change;
// the release draws only the face.
void Calculator::press_stack_move(int tag, int button) {
    if (tag < 0 || tag > 3) return;
    if (entry.entry_active) finish_entry();
    if (button == kButtonRight) {
        ui_.show_panel(kPanelX, kPanelY, "RC_stkoph");
        return;
    }
    ui_.draw_key_face(KeyFamily::StackMove, tag, true);
    switch (tag) {
        case 0:
            roll_stack_up();
            break;
        case 1:
            roll_stack_down();
            break;
        case 2:
            lift_stack();
            break;
        case 3:
            drop_stack();
            break;
    }
}

void Calculator::release_stack_move(int tag, int button) {
    if (tag < 0 || tag > 3) return;
    if (button == kButtonRight) {
        ui_.erase_panel(kPanelX, kPanelY);
        return;
    }
    ui_.draw_key_face(KeyFamily::StackMove, tag, false);
}

namespace {

// The partner of X for the exchange Tags 0, 1, 2.
StackRegister& exchange_partner(Calculator& c, int tag) {
    return tag == 0 ? c.t : tag == 1 ? c.z : c.y;
}

}  // namespace

// X<->T, X<->Z, X<->Y highlight both lines in white while held and exchange
// at release; clear stack zeroes the four levels at press and shows them at
// release.
void Calculator::press_exchange(int tag, int button) {
    if (tag < 0 || tag > 3) return;
    const bool ended_entry = entry.entry_active;
    if (ended_entry) finish_entry();
    if (button == kButtonRight) {
        ui_.show_panel(kPanelX, kPanelY, "RC_xchgh");
        return;
    }
    ui_.draw_key_face(KeyFamily::Exchange, tag, true);
    if (tag == 3) {
        reset_stack_display();
        return;
    }
    // X's white image is not kept during an entry: render the ended entry's
    // value first so the highlight shows the number being exchanged.
    if (ended_entry) ui_.draw_stack_line(x);
    StackRegister& partner = exchange_partner(*this, tag);
    ui_.show_line_image(partner.line_slot, true, partner.left, partner.top);
    ui_.show_line_image(x.line_slot, true, x.left, x.top);
}

void Calculator::release_exchange(int tag, int button) {
    if (tag < 0 || tag > 3) return;
    if (button == kButtonRight) {
        ui_.erase_panel(kPanelX, kPanelY);
        return;
    }
    ui_.draw_key_face(KeyFamily::Exchange, tag, false);
    if (tag == 3) {
        for (int i = 0; i < 4; ++i) {
            const StackRegister& r = level(i);
            ui_.show_line_image(r.line_slot, false, r.left, r.top);
        }
        return;
    }
    exchange_registers(exchange_partner(*this, tag), x);
}

// T:, Z:, Y:, X: recolour their line with the selected colour at release.
// They never end an entry: X then shows the typed text in the new colour.
void Calculator::press_stack_label(int tag, int button) {
    if (tag < 0 || tag > 3) return;
    if (button == kButtonRight) {
        ui_.show_panel(kPanelX, kPanelY, "RC_colh");
        return;
    }
    ui_.draw_key_face(KeyFamily::StackLabel, tag, true);
}

void Calculator::release_stack_label(int tag, int button) {
    if (tag < 0 || tag > 3) return;
    if (button == kButtonRight) {
        ui_.erase_panel(kPanelX, kPanelY);
        return;
    }
    ui_.draw_key_face(KeyFamily::StackLabel, tag, false);
    StackRegister& r = level(3 - tag);
    r.colour_index = selected_colour;
    redraw_line(r);
}
