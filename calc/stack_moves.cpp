// The calculator state, its start-up values and the stack moves.
#include <cstring>

#include "calc/calculator.h"

namespace {

void set_zero(StackRegister& r, int colour_index) {
    std::memcpy(r.text, kZeroText, sizeof kZeroText);
    bcd_copy(kZero, r.number);
    r.colour_index = colour_index;
}

void place(StackRegister& r, int left, int top, int slot) {
    r.left = left;
    r.top = top;
    r.line_slot = slot;
    set_zero(r, 0);
}

}  // namespace

Calculator::Calculator(CalcUi& ui) : ui_(ui) {
    place(x, 77, 251, kSlotX);
    place(y, 77, 223, kSlotY);
    place(z, 77, 195, kSlotZ);
    place(t, 77, 167, kSlotT);
    place(scratch_line, 0, 0, kSlotScratch);
    place(swap_register, 0, 0, kSlotSwap);
    for (int n = 0; n < kRegisterCount; ++n) {
        place(memory_registers[n], 110, 300, kSlotRegister0 + n);
        memory_registers[n].colour_index = 2;
    }
}

void Calculator::init_display() {
    StackRegister* lines[6] = {&x, &y, &z, &t, &scratch_line, &swap_register};
    for (StackRegister* r : lines) {
        ui_.load_line_images(r->line_slot, "RC_bcdorz", "RC_bcdwhz");
        set_zero(*r, 0);
    }
    for (int n = 0; n < kRegisterCount; ++n) {
        ui_.load_line_images(memory_registers[n].line_slot, "RC_bcdaqz", "RC_bcdwhz");
        set_zero(memory_registers[n], 2);
        register_in_use[n] = 0;
    }
    store_armed = false;
    recall_armed = false;
}

StackRegister& Calculator::level(int index) {
    switch (index) {
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return t;
        default:
            return x;
    }
}

const StackRegister& Calculator::level(int index) const {
    return const_cast<Calculator*>(this)->level(index);
}

void Calculator::copy_stack_register(const StackRegister& source, StackRegister& target) {
    if (&source == &target) return;
    std::memcpy(target.text, source.text, kTextSize);
    target.number = source.number;
    target.colour_index = source.colour_index;
    ui_.copy_line_images(source.line_slot, target.line_slot);
}

void Calculator::lift_stack() {
    copy_stack_register(z, t);
    ui_.draw_stack_line(t);
    copy_stack_register(y, z);
    ui_.draw_stack_line(z);
    copy_stack_register(x, y);
    ui_.draw_stack_line(y);
}

void Calculator::drop_stack() {
    copy_stack_register(y, x);
    ui_.draw_stack_line(x);
    copy_stack_register(z, y);
    ui_.draw_stack_line(y);
    copy_stack_register(t, z);
    ui_.draw_stack_line(z);
}

void Calculator::roll_stack_up() {
    copy_stack_register(t, swap_register);
    copy_stack_register(z, t);
    ui_.draw_stack_line(t);
    copy_stack_register(y, z);
    ui_.draw_stack_line(z);
    copy_stack_register(x, y);
    ui_.draw_stack_line(y);
    copy_stack_register(swap_register, x);
    ui_.draw_stack_line(x);
}

void Calculator::roll_stack_down() {
    copy_stack_register(x, swap_register);
    copy_stack_register(y, x);
    ui_.draw_stack_line(x);
    copy_stack_register(z, y);
    ui_.draw_stack_line(y);
    copy_stack_register(t, z);
    ui_.draw_stack_line(z);
    copy_stack_register(swap_register, t);
    ui_.draw_stack_line(t);
}

void Calculator::exchange_registers(StackRegister& a, StackRegister& b) {
    copy_stack_register(a, swap_register);
    copy_stack_register(b, a);
    ui_.draw_stack_line(a);
    copy_stack_register(swap_register, b);
    ui_.draw_stack_line(b);
}

void Calculator::reset_stack_display() {
    set_zero(x, 0);
    ui_.load_line_images(x.line_slot, "RC_bcdorz", "RC_bcdwhz");
    copy_stack_register(x, y);
    copy_stack_register(x, z);
    copy_stack_register(x, t);
}

void Calculator::finish_entry() {
    normalize_number_text(entry.entry_text, entry.entry_length, x.text);
    number_text_to_bcd(x.text, x.number);
    entry.entry_active = false;
}

void Calculator::store_result() {
    x.number = op_result;
    bcd_to_number_text(x.text, op_result);
}
