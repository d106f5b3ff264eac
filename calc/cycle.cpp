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

void Calculator::face(KeyFamily family, int tag, bool lit) {
    if (const KeyInfo* key = find_key(family, tag)) display_.set_face(key->id, lit);
}

void Calculator::show_help(KeyFamily family, int tag) {
    const KeyInfo* key = find_key(family, tag);
    display_.show_overlay(help_overlay(key ? key->help : HelpScreen::None));
}

void Calculator::press(KeyId key, Button button) {
    const KeyInfo& k = key_info(key);
    dispatch(k.family, k.tag, static_cast<int>(button), true);
}

void Calculator::release(KeyId key, Button button) {
    const KeyInfo& k = key_info(key);
    dispatch(k.family, k.tag, static_cast<int>(button), false);
}

void Calculator::press(KeyFamily family, int tag, int button) {
    dispatch(family, tag, button, true);
}

void Calculator::release(KeyFamily family, int tag, int button) {
    dispatch(family, tag, button, false);
}

// The one choice by family: which handler a press (`down`) or a release
// goes to. The computing families share the operation cycle, which runs the
// computation named in the key's row.
void Calculator::dispatch(KeyFamily family, int tag, int button, bool down) {
    display_.begin();
    // A release without its press (a script's up:) is a cycle of its own.
    if (!is_shell_family(family)) begin_step();
    switch (family) {
        case KeyFamily::Keypad:
            down ? press_keypad(tag, button) : release_keypad(tag, button);
            break;
        case KeyFamily::Enter:
            down ? press_enter() : release_enter();
            break;
        case KeyFamily::StackMove:
            down ? press_stack_move(tag, button) : release_stack_move(tag, button);
            break;
        case KeyFamily::Exchange:
            down ? press_exchange(tag, button) : release_exchange(tag, button);
            break;
        case KeyFamily::StackLabel:
            down ? press_stack_label(tag, button) : release_stack_label(tag, button);
            break;
        case KeyFamily::Register:
            down ? press_register(tag, button) : release_register(tag, button);
            break;
        case KeyFamily::Store:
            down ? press_store(button) : release_arming(button);
            break;
        case KeyFamily::Recall:
            down ? press_recall(button) : release_arming(button);
            break;
        case KeyFamily::Colour:
            down ? press_colour(tag, button) : release_colour(tag, button);
            break;
        case KeyFamily::AngleMode:
            down ? press_angle_mode(button) : release_angle_mode(button);
            break;
        case KeyFamily::AngleConversion:
            down ? press_angle_conversion(tag, button) : release_angle_conversion(button);
            break;
        case KeyFamily::Polar:
            down ? press_operation(family, tag, button) : release_polar(tag, button);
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
            down ? press_operation(family, tag, button) : release_operation(family, tag, button);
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

void Calculator::press_operation(KeyFamily family, int tag, int button) {
    const EntryEnd entry_end = family_entry_end(family);
    if (entry_end == EntryEnd::BeforeButton && state_.entry.entry_active) finish_entry();
    const KeyInfo* key = find_key(family, tag);
    const HelpScreen help = key ? key->help : HelpScreen::None;
    const Computation computation = key ? key->computation : Computation::None;
    if (button == kButtonRight && help != HelpScreen::None) {
        display_.show_overlay(help_overlay(help));
        return;
    }
    if (entry_end == EntryEnd::LeftOnly && state_.entry.entry_active) finish_entry();
    if (family_alerts_at_release(family)) alert_pending_ = false;

    // The computations leave the stack and the display untouched, so the
    // pressed face is shown only once the result stands: a refused key
    // leaves no face lit behind its alert (its release only takes the alert
    // down), whether its operands or its result were refused.
    Operands in{x(), y(), state_.angle_mode, state_.random_state};
    Outcome outcome = run_computation(computation, in);
    // A result the engine marked invalid is a failure, not a value: it is
    // refused like a failed operand check.
    if (!outcome.refused && outcome.computed && sci_is_invalid(in.op_result)) {
        outcome.refused = true;
        outcome.alert = sci_invalid_alert(in.op_result);
    }
    const bool face_late = family_face_after_compute(family);
    if (!outcome.refused && !face_late) face(family, tag, true);
    if (outcome.notice) {
        display_.show_overlay(alert_overlay(OverlayKind::TimedNotice, outcome.alert));
    }
    if (outcome.refused) {  // nothing on the stack changes
        if (family_alerts_at_release(family)) {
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
        switch (outcome.effect) {
            case StackEffect::Unary:
                break;
            case StackEffect::Drop:
                drop_stack();
                break;
            case StackEffect::Lift:
                lift_stack();
                break;
        }
        store_result(in.op_result);
    }
    if (face_late) face(family, tag, true);
}

void Calculator::release_operation(KeyFamily family, int tag, int button) {
    const KeyInfo* key = find_key(family, tag);
    if (button == kButtonRight && key && key->help != HelpScreen::None) {
        display_.hide_overlay();
        if (family_redraws_x_after_help(family)) show_level(0);
        return;
    }
    if (alert_pending_ && family_alerts_at_release(family)) {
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
    face(family, tag, false);
    show_level(0);
}
