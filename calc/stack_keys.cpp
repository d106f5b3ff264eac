// The stack-move, exchange and stack-label keys and the colour swatches.
#include "calc/calculator.h"

// Roll up, roll down, dup, drop: the row's move. The moves show the lines
// they change; the release shows only the face.
void Calculator::press_stack_move(const KeyInfo& key, Button button) {
    if (state_.entry.entry_active) finish_entry();
    if (button == Button::Right) {
        show_help(key);
        return;
    }
    face(key, true);
    switch (key.move) {
        case StackMove::RollUp:
            roll_stack_up();
            break;
        case StackMove::RollDown:
            roll_stack_down();
            break;
        case StackMove::Dup:
            lift_stack();
            break;
        case StackMove::Drop:
            drop_stack();
            break;
        default:
            break;
    }
}

void Calculator::release_stack_move(const KeyInfo& key, Button button) {
    if (button == Button::Right) {
        display_.hide_overlay();
        return;
    }
    face(key, false);
}

// X<->T, X<->Z, X<->Y (the row's level) highlight both lines in white while
// held and exchange at release; clear stack zeroes the four levels at press
// and shows them at release.
void Calculator::press_exchange(const KeyInfo& key, Button button) {
    const bool ended_entry = state_.entry.entry_active;
    if (ended_entry) finish_entry();
    if (button == Button::Right) {
        show_help(key);
        return;
    }
    face(key, true);
    if (key.move == StackMove::ClearStack) {
        reset_stack();
        return;
    }
    // The highlight shows the last number shown on X: show the ended
    // entry's value first so it is the number being exchanged.
    if (ended_entry) show_number(0);
    display_.highlight(key.level);
    display_.highlight(0);
}

void Calculator::release_exchange(const KeyInfo& key, Button button) {
    if (button == Button::Right) {
        display_.hide_overlay();
        return;
    }
    face(key, false);
    if (key.move == StackMove::ClearStack) {
        for (int i = 0; i < kLevelCount; ++i) show_number(i);
        return;
    }
    exchange_with_x(key.level);
}

// T:, Z:, Y:, X: recolour their line (the row's level) with the selected
// colour at release. They never end an entry: X then shows the typed text in
// the new colour.
void Calculator::press_stack_label(const KeyInfo& key, Button button) {
    if (button == Button::Right) {
        show_help(key);
        return;
    }
    face(key, true);
}

void Calculator::release_stack_label(const KeyInfo& key, Button button) {
    if (button == Button::Right) {
        display_.hide_overlay();
        return;
    }
    face(key, false);
    stack(key.level).colour_index = state_.selected_colour;
    show_level(key.level);
}

// The seven swatches: a press selects the colour the stack labels paint
// with (the swatch's place in its family), dimming every swatch but the
// chosen one until the release. The right button shows the colours' help and
// first puts X's text back to its number's form.
void Calculator::press_colour(const KeyInfo& key, Button button) {
    if (button == Button::Right) {
        bcd_to_number_text(x().text, x().number);
        show_help(key);
        return;
    }
    colour_faces(false);
    face(key, true);
    state_.selected_colour = key.tag;
}

void Calculator::release_colour(const KeyInfo&, Button button) {
    if (button == Button::Right) {
        display_.hide_overlay();
        return;
    }
    colour_faces(true);
}
