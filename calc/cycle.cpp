// Key dispatch and the operation cycle shared by the computing families.
//
// Press: end a pending entry (when the family says so), show help on the
// right button, show the pressed face, compute the result, move the stack,
// store the result in X. Release: take down the help, or deal with an alert,
// or show the released face and X. A key runs the computation its row
// names, mapped to its function by the generated computation_table.cpp (the
// functions live in operations.cpp and keys_*.cpp); the angle-mode and
// angle-conversion keys and the polar release have handlers of their own.
#include "calc/calculator.h"
#include "calc/families.h"
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

void Calculator::show_help(const KeyInfo& key) {
    display_.show_overlay(help_overlay(key.help));
}

void Calculator::colour_faces(bool lit) {
    for (const KeyInfo& k : kKeyCatalogue)
        if (k.family == KeyFamily::Colour) face(k, lit);
}

void Calculator::press(KeyId key, Button button) { dispatch(key_info(key), button, true); }

void Calculator::release(KeyId key, Button button) { dispatch(key_info(key), button, false); }

// The one choice by family: which handler a press (`down`) or a release
// goes to. The computing families share the operation cycle, which runs the
// computation named in the key's row.
void Calculator::dispatch(const KeyInfo& key, Button button, bool down) {
    display_.begin();
    // A release without its press (a script's up:) is a cycle of its own.
    if (key.calculator) begin_step();
    switch (key.family) {
        case KeyFamily::Keypad:
            down ? press_keypad(key, button) : release_keypad(key, button);
            break;
        case KeyFamily::Enter:
            down ? press_enter(key) : release_enter(key);
            break;
        case KeyFamily::StackMove:
            down ? press_stack_move(key, button) : release_stack_move(key, button);
            break;
        case KeyFamily::Exchange:
            down ? press_exchange(key, button) : release_exchange(key, button);
            break;
        case KeyFamily::StackLabel:
            down ? press_stack_label(key, button) : release_stack_label(key, button);
            break;
        case KeyFamily::Register:
            down ? press_register(key, button) : release_register(key, button);
            break;
        case KeyFamily::Store:
            down ? press_store(key, button) : release_arming(button);
            break;
        case KeyFamily::Recall:
            down ? press_recall(key, button) : release_arming(button);
            break;
        case KeyFamily::Colour:
            down ? press_colour(key, button) : release_colour(key, button);
            break;
        case KeyFamily::AngleMode:
            down ? press_angle_mode(key, button) : release_angle_mode(key, button);
            break;
        case KeyFamily::AngleConversion:
            down ? press_angle_conversion(key, button) : release_angle_conversion(button);
            break;
        case KeyFamily::Polar:
            down ? press_operation(key, button) : release_polar(key, button);
            break;
        case KeyFamily::Arithmetic:
        case KeyFamily::Constant:
        case KeyFamily::Sign:
        case KeyFamily::Circular:
        case KeyFamily::Hyperbolic:
        case KeyFamily::IntegerPart:
        case KeyFamily::LogExp:
        case KeyFamily::PowerRoot:
        case KeyFamily::Factorial:
        case KeyFamily::Random:
            down ? press_operation(key, button) : release_operation(key, button);
            break;
        case KeyFamily::Journal:
        case KeyFamily::Diagnostics:
        case KeyFamily::FixedPoint:
        case KeyFamily::Cursor:
        case KeyFamily::Speaker:
        case KeyFamily::Minimise:
        case KeyFamily::Close:
            break;  // the shell's own keys
    }
    if (!down) end_step();
}

void Calculator::press_operation(const KeyInfo& key, Button button) {
    const KeyFamily family = key.family;
    if (key.entry_end == EntryEnd::BeforeButton && state_.entry.entry_active) finish_entry();
    if (button == Button::Right && key.help != HelpScreen::None) {
        show_help(key);
        return;
    }
    if (key.entry_end == EntryEnd::LeftOnly && state_.entry.entry_active) finish_entry();
    if (key.alert_at_release) alert_pending_ = false;

    // The computations leave the stack and the display untouched, so the
    // pressed face is shown only once the result stands: a refused key
    // leaves no face lit behind its alert (its release only takes the alert
    // down), whether its operands or its result were refused.
    Operands in{x(), y(), state_.angle_mode, state_.random_state, key.circular};
    Outcome outcome = run_computation(key.computation, in);
    // A result the engine marked invalid is a failure, not a value: it is
    // refused like a failed operand check.
    if (!outcome.refused && outcome.computed && sci_is_invalid(in.op_result)) {
        outcome.refused = true;
        outcome.alert = sci_invalid_alert(in.op_result);
    }
    const bool face_late = family_face_after_compute(family);
    if (!outcome.refused && !face_late) face(key, true);
    if (outcome.notice) {
        display_.show_overlay(alert_overlay(OverlayKind::TimedNotice, outcome.alert));
    }
    if (outcome.refused) {  // nothing on the stack changes
        if (key.alert_at_release) {
            display_.show_overlay(alert_overlay(OverlayKind::PendingAlert, outcome.alert));
            alert_pending_ = true;
            pending_alert_ = outcome.alert;
        } else {
            display_.show_overlay(alert_overlay(OverlayKind::HeldAlert, outcome.alert));
            alert_shown_ = true;
        }
        return;
    }
    if (outcome.computed) {
        // The row's stack move (Pair keys changed Y in place already).
        switch (key.effect) {
            case KeyEffect::None:
            case KeyEffect::Unary:
            case KeyEffect::Pair:
                break;
            case KeyEffect::Drop:
                drop_stack();
                break;
            case KeyEffect::Lift:
                lift_stack();
                break;
        }
        store_result(in.op_result);
    }
    if (face_late) face(key, true);
}

void Calculator::release_operation(const KeyInfo& key, Button button) {
    if (button == Button::Right && key.help != HelpScreen::None) {
        display_.hide_overlay();
        if (family_redraws_x_after_help(key.family)) show_level(0);
        return;
    }
    if (alert_pending_ && key.alert_at_release) {
        alert_pending_ = false;
        display_.show_overlay(alert_overlay(OverlayKind::TimedAlert, pending_alert_));
        show_level(0);
        return;
    }
    if (alert_shown_) {
        alert_shown_ = false;
        display_.hide_overlay();
        return;
    }
    face(key, false);
    show_level(0);
}
