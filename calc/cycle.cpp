// Key dispatch and the operation cycle shared by the computing families.
//
// Press: end a pending entry (when the family says so), show help on the
// right button, draw the pressed face, compute into op_result, move the
// stack, store the result in X. Release: erase help, or deal with an alert,
// or draw the released face and redraw X. The families' computations live in
// operations.cpp and keys_*.cpp; the angle-mode and angle-conversion keys and
// the polar release have handlers of their own there.
#include "calc/calculator.h"
#include "calc/families.h"
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

void Calculator::press(KeyFamily family, int tag, int button) {
    switch (family) {
        case KeyFamily::Keypad:
            press_keypad(tag, button);
            break;
        case KeyFamily::Enter:
            press_enter();
            break;
        case KeyFamily::StackMove:
            press_stack_move(tag, button);
            break;
        case KeyFamily::Exchange:
            press_exchange(tag, button);
            break;
        case KeyFamily::StackLabel:
            press_stack_label(tag, button);
            break;
        case KeyFamily::Register:
            press_register(tag, button);
            break;
        case KeyFamily::Store:
            press_store(button);
            break;
        case KeyFamily::Recall:
            press_recall(button);
            break;
        case KeyFamily::AngleMode:
            ::press_angle_mode(*this, ui_, button);
            break;
        case KeyFamily::AngleConversion:
            ::press_angle_conversion(*this, ui_, tag, button);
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
        case KeyFamily::Polar:
        case KeyFamily::Random:
            press_operation(family, tag, button);
            break;
    }
}

void Calculator::release(KeyFamily family, int tag, int button) {
    switch (family) {
        case KeyFamily::Keypad:
            release_keypad(tag, button);
            break;
        case KeyFamily::Enter:
            release_enter();
            break;
        case KeyFamily::StackMove:
            release_stack_move(tag, button);
            break;
        case KeyFamily::Exchange:
            release_exchange(tag, button);
            break;
        case KeyFamily::StackLabel:
            release_stack_label(tag, button);
            break;
        case KeyFamily::Register:
            release_register(tag, button);
            break;
        case KeyFamily::Store:
        case KeyFamily::Recall:
            release_arming(button);
            break;
        case KeyFamily::AngleMode:
            ::release_angle_mode(ui_, button);
            break;
        case KeyFamily::AngleConversion:
            ::release_angle_conversion(ui_, button);
            break;
        case KeyFamily::Polar:
            ::release_polar(*this, ui_, tag, button);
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
            release_operation(family, tag, button);
            break;
    }
}

void Calculator::press_operation(KeyFamily family, int tag, int button) {
    const EntryEnd entry_end = family_entry_end(family);
    if (entry_end == EntryEnd::BeforeButton && entry.entry_active) finish_entry();
    const char* help = family_help_screen(family, tag);
    if (button == kButtonRight && help != nullptr) {
        ui_.show_panel(kPanelX, kPanelY, help);
        return;
    }
    if (entry_end == EntryEnd::LeftOnly && entry.entry_active) finish_entry();
    if (family_alerts_at_release(family)) alert_pending = false;

    const bool face_late = family_face_after_compute(family);
    if (!face_late) ui_.draw_key_face(family, tag, true);
    Outcome outcome = compute(family, tag);
    // A result the engine marked invalid is a failure, not a value: it is
    // refused like a failed operand check (the computations leave the stack
    // untouched until this point).
    if (outcome.alert == nullptr && outcome.computed) outcome.alert = sci_invalid_alert(op_result);
    if (outcome.alert != nullptr) {  // refused: nothing on the stack changes
        if (family_alerts_at_release(family)) {
            ui_.load_panel(outcome.alert);
            alert_pending = true;
        } else {
            ui_.show_panel(kPanelX, kPanelY, outcome.alert);
            alert_shown = true;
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
        store_result();
    }
    if (face_late) ui_.draw_key_face(family, tag, true);
}

void Calculator::release_operation(KeyFamily family, int tag, int button) {
    const char* help = family_help_screen(family, tag);
    if (button == kButtonRight && help != nullptr) {
        ui_.erase_panel(kPanelX, kPanelY);
        if (family_redraws_x_after_help(family)) redraw_line(x);
        return;
    }
    if (alert_pending && family_alerts_at_release(family)) {
        alert_pending = false;
        ui_.draw_panel(kOffsetPanelX, kOffsetPanelY);
        ui_.wait_ms(kArithmeticAlertMs);
        ui_.erase_panel(kOffsetPanelX, kOffsetPanelY);
        redraw_line(x);
        return;
    }
    if (alert_shown) {
        alert_shown = false;
        ui_.erase_panel(kPanelX, kPanelY);
        return;
    }
    ui_.draw_key_face(family, tag, false);
    redraw_line(x);
}
