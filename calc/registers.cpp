// The memory registers R00..R15 and the STORE and RECALL keys.
//
// STORE or RECALL arms a mode that stays in force; each register key then
// stores X into its register or pushes the register onto the stack. Holding
// a register key with the right button shows its value on the pop-up line.
#include "calc/calculator.h"

// A register key's place in its family is its register's number.
void Calculator::press_register(const KeyInfo& key, Button button) {
    if (state_.entry.entry_active) finish_entry();
    StackRegister& reg = state_.registers[key.tag];
    if (button == Button::Right) {
        display_.show_popup(reg.text, reg.colour_index);
        return;
    }
    if (state_.store_armed) {
        reg = x();
        state_.register_in_use[key.tag] = true;
    }
    if (state_.recall_armed) {
        lift_stack();
        x() = reg;
        show_number(0);
    }
    face(key, true);
}

void Calculator::release_register(const KeyInfo& key, Button button) {
    if (button == Button::Right) display_.hide_popup();
    face(key, false);
}

void Calculator::press_store(const KeyInfo& key, Button button) {
    if (button == Button::Right) {
        show_help(key);
        return;
    }
    state_.store_armed = !state_.store_armed;
    face(key, state_.store_armed);
    if (state_.recall_armed) {
        state_.recall_armed = false;
        face(KeyId::Recall, false);
    }
}

void Calculator::press_recall(const KeyInfo& key, Button button) {
    if (button == Button::Right) {
        show_help(key);
        return;
    }
    state_.recall_armed = !state_.recall_armed;
    face(key, state_.recall_armed);
    if (state_.store_armed) {
        state_.store_armed = false;
        face(KeyId::Store, false);
    }
}

void Calculator::release_arming(Button button) {
    if (button == Button::Right) display_.hide_overlay();
}
