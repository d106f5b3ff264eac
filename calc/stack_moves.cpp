// The calculator state, its start-up values and the stack moves.
#include <cstring>

#include "calc/calculator.h"
#include "calc/entry_value.h"
#include "calc/keys_random.h"

namespace {

// Writes the zero text and the zero value together, so the line's text and number agree, then sets
// the line's colour.
void set_zero(StackRegister& r, int colour_index) {
    std::memcpy(r.text, kZeroText, sizeof kZeroText);
    bcd_copy(kZero, r.number);
    r.colour_index = colour_index;
}

}  // namespace

// Stack levels start in colour 0 and registers in colour 2. Every other field keeps its CalcState
// default.
CalcState initial_state() {
    CalcState s;
    for (StackRegister& r : s.levels) set_zero(r, 0);
    for (StackRegister& r : s.registers) set_zero(r, 2);
    return s;
}

Calculator::Calculator() {
    // The published lines start as the zero lines; the swatches rest bright.
    for (int i = 0; i < kLevelCount; ++i) display_.show_number(i, kZeroText, 0);
    colour_faces(true);
    display_.begin();
}

// A read-only view that reuses stack's index mapping through a const_cast.
const StackRegister& Calculator::level(int index) const {
    return const_cast<Calculator*>(this)->stack(index);
}

// Indexes 1, 2 and 3 give Y, Z and T. Any other index, 0 included, gives X.
StackRegister& Calculator::stack(int index) {
    switch (index) {
        case 1:
            return y();
        case 2:
            return z();
        case 3:
            return t();
        default:
            return x();
    }
}

void Calculator::show_number(int index) {
    const StackRegister& r = stack(index);
    display_.show_number(index, r.text, r.colour_index);
}

// While an entry is active, X's line shows the typed text instead of the stored number.
void Calculator::show_level(int index) {
    if (index == 0 && state_.entry.entry_active)
        show_entry();
    else
        show_number(index);
}

// Copies upward from the top so each level is read before it is overwritten. T's old value is
// lost, and X stays as it was, now also in Y.
void Calculator::lift_stack() {
    t() = z();
    show_number(3);
    z() = y();
    show_number(2);
    y() = x();
    show_number(1);
}

// Copies downward from X. X's old value is lost, and T keeps its value, so it ends up in both Z
// and T.
void Calculator::drop_stack() {
    x() = y();
    show_number(0);
    y() = z();
    show_number(1);
    z() = t();
    show_number(2);
}

// T is overwritten first, so it is kept aside and comes back in X.
void Calculator::roll_stack_up() {
    const StackRegister old_t = t();
    t() = z();
    show_number(3);
    z() = y();
    show_number(2);
    y() = x();
    show_number(1);
    x() = old_t;
    show_number(0);
}

// X is overwritten first, so it is kept aside and goes to T.
void Calculator::roll_stack_down() {
    const StackRegister old_x = x();
    x() = y();
    show_number(0);
    y() = z();
    show_number(1);
    z() = t();
    show_number(2);
    t() = old_x;
    show_number(3);
}

// With partner 0, X is exchanged with itself and nothing changes.
void Calculator::exchange_with_x(int partner) {
    StackRegister& other = stack(partner);
    const StackRegister old = other;
    other = x();
    show_number(partner);
    x() = old;
    show_number(0);
}

// Zeroes all four levels in colour 0 but redraws none of them; callers show the lines.
void Calculator::reset_stack() {
    for (int i = 0; i < kLevelCount; ++i) set_zero(stack(i), 0);
}

// Turns the typed text into X's number, then rewrites X's text from that number, so X's line takes
// the number's form once the entry ends.
void Calculator::finish_entry() {
    entry_text_value(state_.entry.entry_text, state_.entry.entry_length, x().number);
    bcd_to_number_text(x().text, x().number);
    state_.entry.entry_active = false;
}

void Calculator::store_result(const BcdNumber& result) {
    // Every zero is stored as the all-zero record: an underflow of a
    // negative value (-1E-5000 cubed) shows 0, not -0.
    x().number = result.mant[0] == 0 ? kZero : result;
    bcd_to_number_text(x().text, x().number);
}

// Reads the entry's value without ending the entry or touching X.
void Calculator::entry_number_text(char out[kTextSize]) const {
    BcdNumber value;
    entry_text_value(state_.entry.entry_text, state_.entry.entry_length, value);
    bcd_to_number_text(out, value);
}

void Calculator::seed_random(std::uint32_t seed) { random_seed(state_.random_state, seed); }

int Calculator::draw_random() { return random_draw(state_.random_state); }

void Calculator::show_test_value(int level, const char* text, int colour) {
    display_.begin();
    display_.show_number(level, text, colour);
}

void Calculator::clear_stack_for_display_test() {
    display_.begin();
    begin_step();  // undo gives back the stack the test cleared
    reset_stack();
    for (int i = 0; i < kLevelCount; ++i) show_number(i);
    // A number being typed stays, and X's line shows it again.
    if (state_.entry.entry_active) show_entry();
    end_step();
}

// Any entry is finished first, so the typed number is what gets lifted into Y before the pasted
// value goes into X.
void Calculator::push_value(const BcdNumber& value) {
    display_.begin();
    begin_step();  // a paste is a step of its own
    if (state_.entry.entry_active) finish_entry();
    lift_stack();
    store_result(value);
    show_level(0);
    end_step();
}
