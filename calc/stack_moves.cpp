// The calculator state, its start-up values and the stack moves.
#include <cstring>

#include "calc/calculator.h"
#include "calc/entry_value.h"
#include "calc/keys_random.h"

namespace {

void set_zero(StackRegister& r, int colour_index) {
    std::memcpy(r.text, kZeroText, sizeof kZeroText);
    bcd_copy(kZero, r.number);
    r.colour_index = colour_index;
}

}  // namespace

Calculator::Calculator() {
    for (int i = 0; i < kLevelCount; ++i) set_zero(stack(i), 0);
    for (StackRegister& r : memory_registers_) set_zero(r, 2);
    // The published lines start as the zero lines; the swatches rest bright.
    for (int i = 0; i < kLevelCount; ++i) display_.show_number(i, kZeroText, 0);
    for (int n = 0; n < 7; ++n) display_.set_face(find_key(KeyFamily::Colour, n)->id, true);
    display_.begin();
}

const StackRegister& Calculator::level(int index) const {
    return const_cast<Calculator*>(this)->stack(index);
}

StackRegister& Calculator::stack(int index) {
    switch (index) {
        case 1:
            return y_;
        case 2:
            return z_;
        case 3:
            return t_;
        default:
            return x_;
    }
}

void Calculator::show_number(int index) {
    const StackRegister& r = stack(index);
    display_.show_number(index, r.text, r.colour_index);
}

void Calculator::show_level(int index) {
    if (index == 0 && entry_.entry_active)
        show_entry();
    else
        show_number(index);
}

void Calculator::lift_stack() {
    t_ = z_;
    show_number(3);
    z_ = y_;
    show_number(2);
    y_ = x_;
    show_number(1);
}

void Calculator::drop_stack() {
    x_ = y_;
    show_number(0);
    y_ = z_;
    show_number(1);
    z_ = t_;
    show_number(2);
}

void Calculator::roll_stack_up() {
    const StackRegister old_t = t_;
    t_ = z_;
    show_number(3);
    z_ = y_;
    show_number(2);
    y_ = x_;
    show_number(1);
    x_ = old_t;
    show_number(0);
}

void Calculator::roll_stack_down() {
    const StackRegister old_x = x_;
    x_ = y_;
    show_number(0);
    y_ = z_;
    show_number(1);
    z_ = t_;
    show_number(2);
    t_ = old_x;
    show_number(3);
}

void Calculator::exchange_with_x(int partner) {
    StackRegister& other = stack(partner);
    const StackRegister old = other;
    other = x_;
    show_number(partner);
    x_ = old;
    show_number(0);
}

void Calculator::reset_stack() {
    for (int i = 0; i < kLevelCount; ++i) set_zero(stack(i), 0);
}

void Calculator::finish_entry() {
    entry_text_value(entry_.entry_text, entry_.entry_length, x_.number);
    bcd_to_number_text(x_.text, x_.number);
    entry_.entry_active = false;
}

void Calculator::store_result(const BcdNumber& result) {
    // Every zero is stored as the all-zero record: an underflow of a
    // negative value (-1E-5000 cubed) shows 0, not -0.
    x_.number = result.mant[0] == 0 ? kZero : result;
    bcd_to_number_text(x_.text, x_.number);
}

void Calculator::entry_number_text(char out[kTextSize]) const {
    BcdNumber value;
    entry_text_value(entry_.entry_text, entry_.entry_length, value);
    bcd_to_number_text(out, value);
}

void Calculator::seed_random(std::uint32_t seed) { random_seed(random_state_, seed); }

int Calculator::draw_random() { return random_draw(random_state_); }

void Calculator::clear_stack_for_display_test() {
    display_.begin();
    begin_step();  // undo gives back the stack the test cleared
    reset_stack();
    for (int i = 0; i < kLevelCount; ++i) show_number(i);
    end_step();
}

void Calculator::push_value(const BcdNumber& value) {
    display_.begin();
    begin_step();  // a paste is a step of its own
    if (entry_.entry_active) finish_entry();
    lift_stack();
    store_result(value);
    show_level(0);
    end_step();
}
