// The memory registers R00..R15 and the STORE and RECALL keys.
//
// STORE or RECALL arms a mode that stays in force; each register key then
// stores X into its register or pushes the register onto the stack. Holding
// a register key with the right button shows its value on the pop-up line.
#include "calc/calculator.h"

void Calculator::press_register(int tag, int button) {
    if (tag < 0 || tag >= kRegisterCount) return;
    if (state_.entry.entry_active) finish_entry();
    StackRegister& reg = state_.registers[tag];
    if (button == kButtonRight) {
        display_.show_popup(reg.text, reg.colour_index);
        return;
    }
    if (state_.store_armed) {
        reg = x();
        state_.register_in_use[tag] = true;
    }
    if (state_.recall_armed) {
        lift_stack();
        x() = reg;
        show_number(0);
    }
    face(KeyFamily::Register, tag, true);
}

void Calculator::release_register(int tag, int button) {
    if (tag < 0 || tag >= kRegisterCount) return;
    if (button == kButtonRight) display_.hide_popup();
    face(KeyFamily::Register, tag, false);
}

void Calculator::press_store(int button) {
    if (button == kButtonRight) {
        show_help(KeyFamily::Store, 0);
        return;
    }
    state_.store_armed = !state_.store_armed;
    face(KeyFamily::Store, 0, state_.store_armed);
    if (state_.recall_armed) {
        state_.recall_armed = false;
        face(KeyFamily::Recall, 0, false);
    }
}

void Calculator::press_recall(int button) {
    if (button == kButtonRight) {
        show_help(KeyFamily::Recall, 0);
        return;
    }
    state_.recall_armed = !state_.recall_armed;
    face(KeyFamily::Recall, 0, state_.recall_armed);
    if (state_.store_armed) {
        state_.store_armed = false;
        face(KeyFamily::Store, 0, false);
    }
}

void Calculator::release_arming(int button) {
    if (button == kButtonRight) display_.hide_overlay();
}
