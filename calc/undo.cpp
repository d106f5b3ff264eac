// Undo and redo: the state is captured when a key cycle begins and recorded
// as a step when the cycle ends with something changed. Example: 2, ENTER,
// 3, + then undo shows 3 in X and 2 in Y again; redo shows 5.
#include <cstring>

#include "calc/calculator.h"

void Calculator::capture(UndoableState& out) const {
    out.levels[0] = x_;
    out.levels[1] = y_;
    out.levels[2] = z_;
    out.levels[3] = t_;
    for (int n = 0; n < kRegisterCount; ++n) {
        out.registers[n] = memory_registers_[n];
        out.register_in_use[n] = register_in_use_[n];
    }
    out.store_armed = store_armed_;
    out.recall_armed = recall_armed_;
    out.entry = entry_;
    out.angle_mode = angle_mode_;
    out.selected_colour = selected_colour_;
    out.random_state = random_state_;
}

void Calculator::restore(const UndoableState& in) {
    x_ = in.levels[0];
    y_ = in.levels[1];
    z_ = in.levels[2];
    t_ = in.levels[3];
    for (int n = 0; n < kRegisterCount; ++n) {
        memory_registers_[n] = in.registers[n];
        register_in_use_[n] = in.register_in_use[n];
    }
    store_armed_ = in.store_armed;
    recall_armed_ = in.recall_armed;
    entry_ = in.entry;
    angle_mode_ = in.angle_mode;
    selected_colour_ = in.selected_colour;
    random_state_ = in.random_state;
}

void Calculator::begin_step() {
    if (step_open_) return;  // a second press before the release: one step
    capture(step_start_);
    step_open_ = true;
}

void Calculator::end_step() {
    if (!step_open_) return;
    step_open_ = false;
    UndoableState now;
    capture(now);
    if (!same_state(step_start_, now)) history_.push(step_start_);
}

bool Calculator::undo() { return step_or_redo(true); }

bool Calculator::redo() { return step_or_redo(false); }

bool Calculator::step_or_redo(bool undo) {
    display_.begin();
    if (step_open_) return false;
    UndoableState state;
    capture(state);
    if (!(undo ? history_.undo(state) : history_.redo(state))) return false;
    restore(state);
    // Everything the state shows, so the window matches it whatever the
    // step changed.
    for (int i = 0; i < kLevelCount; ++i) show_level(i);
    face(KeyFamily::Store, 0, store_armed_);
    face(KeyFamily::Recall, 0, recall_armed_);
    display_.show_angle_mode(angle_mode_);
    for (int k = 0; k < 7; ++k) face(KeyFamily::Colour, k, true);
    return true;
}
