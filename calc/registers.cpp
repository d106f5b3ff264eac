// The memory registers R00..R15 and the STORE and RECALL keys.
//
// STORE or RECALL arms a mode that stays in force; each register key then
// stores X into its register or pushes the register onto the stack. Holding
// a register key with the right button shows its value on the pop-up line.
#include "calc/calculator.h"

void Calculator::press_register(int tag, int button) {
    if (tag < 0 || tag >= kRegisterCount) return;
    if (entry_.entry_active) finish_entry();
    StackRegister& reg = memory_registers_[tag];
    if (button == kButtonRight) {
        display_.show_popup(reg.text, reg.colour_index);
        return;
    }
    if (store_armed_) {
        reg = x_;
        register_in_use_[tag] = 1;
    }
    if (recall_armed_) {
        lift_stack();
        x_ = reg;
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
    store_armed_ = !store_armed_;
    face(KeyFamily::Store, 0, store_armed_);
    if (recall_armed_) {
        recall_armed_ = false;
        face(KeyFamily::Recall, 0, false);
    }
}

void Calculator::press_recall(int button) {
    if (button == kButtonRight) {
        show_help(KeyFamily::Recall, 0);
        return;
    }
    recall_armed_ = !recall_armed_;
    face(KeyFamily::Recall, 0, recall_armed_);
    if (store_armed_) {
        store_armed_ = false;
        face(KeyFamily::Store, 0, false);
    }
}

void Calculator::release_arming(int button) {
    if (button == kButtonRight) display_.hide_overlay();
}
