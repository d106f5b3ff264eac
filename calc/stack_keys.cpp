// The stack-move, exchange and stack-label keys and the colour swatches.
#include "calc/calculator.h"

// Roll up, roll down, dup, drop. The moves show the lines they change; the
// release shows only the face.
void Calculator::press_stack_move(int tag, int button) {
    if (tag < 0 || tag > 3) return;
    if (state_.entry.entry_active) finish_entry();
    if (button == kButtonRight) {
        show_help(KeyFamily::StackMove, tag);
        return;
    }
    face(KeyFamily::StackMove, tag, true);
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
        display_.hide_overlay();
        return;
    }
    face(KeyFamily::StackMove, tag, false);
}

namespace {

// The level exchanged with X by the exchange Tags 0, 1, 2: T, Z, Y.
int exchange_partner(int tag) { return 3 - tag; }

}  // namespace

// X<->T, X<->Z, X<->Y highlight both lines in white while held and exchange
// at release; clear stack zeroes the four levels at press and shows them at
// release.
void Calculator::press_exchange(int tag, int button) {
    if (tag < 0 || tag > 3) return;
    const bool ended_entry = state_.entry.entry_active;
    if (ended_entry) finish_entry();
    if (button == kButtonRight) {
        show_help(KeyFamily::Exchange, tag);
        return;
    }
    face(KeyFamily::Exchange, tag, true);
    if (tag == 3) {
        reset_stack();
        return;
    }
    // The highlight shows the last number shown on X: show the ended
    // entry's value first so it is the number being exchanged.
    if (ended_entry) show_number(0);
    display_.highlight(exchange_partner(tag));
    display_.highlight(0);
}

void Calculator::release_exchange(int tag, int button) {
    if (tag < 0 || tag > 3) return;
    if (button == kButtonRight) {
        display_.hide_overlay();
        return;
    }
    face(KeyFamily::Exchange, tag, false);
    if (tag == 3) {
        for (int i = 0; i < kLevelCount; ++i) show_number(i);
        return;
    }
    exchange_with_x(exchange_partner(tag));
}

// T:, Z:, Y:, X: recolour their line with the selected colour at release.
// They never end an entry: X then shows the typed text in the new colour.
void Calculator::press_stack_label(int tag, int button) {
    if (tag < 0 || tag > 3) return;
    if (button == kButtonRight) {
        show_help(KeyFamily::StackLabel, tag);
        return;
    }
    face(KeyFamily::StackLabel, tag, true);
}

void Calculator::release_stack_label(int tag, int button) {
    if (tag < 0 || tag > 3) return;
    if (button == kButtonRight) {
        display_.hide_overlay();
        return;
    }
    face(KeyFamily::StackLabel, tag, false);
    const int index = 3 - tag;
    stack(index).colour_index = state_.selected_colour;
    show_level(index);
}

// The seven swatches: a press selects the colour the stack labels paint
// with, dimming every swatch but the chosen one until the release. The right
// button shows the colours' help and first puts X's text back to its
// number's form.
void Calculator::press_colour(int tag, int button) {
    if (tag < 0 || tag > 6) return;
    if (button == kButtonRight) {
        bcd_to_number_text(x().text, x().number);
        show_help(KeyFamily::Colour, tag);
        return;
    }
    for (int k = 0; k < 7; ++k) face(KeyFamily::Colour, k, false);
    face(KeyFamily::Colour, tag, true);
    state_.selected_colour = tag;
}

void Calculator::release_colour(int tag, int button) {
    if (tag < 0 || tag > 6) return;
    if (button == kButtonRight) {
        display_.hide_overlay();
        return;
    }
    for (int k = 0; k < 7; ++k) face(KeyFamily::Colour, k, true);
}
