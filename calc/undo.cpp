// Undo and redo: the state is copied when a key cycle begins and recorded
// as a step when the cycle ends with something changed. Example: 2, ENTER,
// 3, + then undo shows 3 in X and 2 in Y again; redo shows 5.
#include <cstring>

#include "calc/calculator.h"

void Calculator::begin_step() {
    if (step_open_) return;  // a second press before the release: one step
    step_start_ = state_;
    step_open_ = true;
}

void Calculator::end_step() {
    if (!step_open_) return;
    step_open_ = false;
    if (!same_state(step_start_, state_)) history_.push(step_start_);
}

bool Calculator::undo() { return step_or_redo(true); }

bool Calculator::redo() { return step_or_redo(false); }

bool Calculator::step_or_redo(bool undo) {
    display_.begin();
    if (step_open_) return false;
    if (!(undo ? history_.undo(state_) : history_.redo(state_))) return false;
    show_state();
    return true;
}

// Everything the state shows, so the window matches it whatever changed.
void Calculator::show_state() {
    for (int i = 0; i < kLevelCount; ++i) show_level(i);
    face(KeyId::Store, state_.store_armed);
    face(KeyId::Recall, state_.recall_armed);
    display_.show_angle_mode(static_cast<int>(state_.angle_mode));
    colour_faces(true);
}

void Calculator::set_state(const CalcState& state) {
    display_.begin();
    state_ = state;
    history_.clear();
    step_open_ = false;
    alert_pending_ = false;
    alert_shown_ = false;
    show_state();
}
