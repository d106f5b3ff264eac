// The memory registers R00..R15 and the STORE and RECALL keys.
//
// STORE or RECALL arms a mode that stays in force; each register key then
// stores X into its register or pushes the register onto the stack. Holding
// a register key with the right button shows its value on the pop-up line.
#include "calc/calculator.h"

namespace {

constexpr int kPopupX = 110;
constexpr int kPopupY = 300;
constexpr int kLineWidth = 640;
constexpr int kLineHeight = 28;

}  // namespace

void Calculator::press_register(int tag, int button) {
    if (tag < 0 || tag >= kRegisterCount) return;
    if (entry.entry_active) finish_entry();
    StackRegister& reg = memory_registers[tag];
    if (button == kButtonRight) {
        ui_.draw_stack_line(reg);
        return;
    }
    if (store_armed) {
        copy_stack_register(x, reg);
        register_in_use[tag] = 1;
    }
    if (recall_armed) {
        lift_stack();
        copy_stack_register(reg, x);
        ui_.draw_stack_line(x);
    }
    ui_.draw_key_face(KeyFamily::Register, tag, true);
}

void Calculator::release_register(int tag, int button) {
    if (tag < 0 || tag >= kRegisterCount) return;
    if (button == kButtonRight) ui_.restore_background(kPopupX, kPopupY, kLineWidth, kLineHeight);
    ui_.draw_key_face(KeyFamily::Register, tag, false);
}

void Calculator::press_store(int button) {
    if (button == kButtonRight) {
        ui_.show_panel(kPanelX, kPanelY, "RC_regh");
        return;
    }
    store_armed = !store_armed;
    ui_.draw_key_face(KeyFamily::Store, 0, store_armed);
    if (recall_armed) {
        recall_armed = false;
        ui_.draw_key_face(KeyFamily::Recall, 0, false);
    }
}

void Calculator::press_recall(int button) {
    if (button == kButtonRight) {
        ui_.show_panel(kPanelX, kPanelY, "RC_regh");
        return;
    }
    recall_armed = !recall_armed;
    ui_.draw_key_face(KeyFamily::Recall, 0, recall_armed);
    if (store_armed) {
        store_armed = false;
        ui_.draw_key_face(KeyFamily::Store, 0, false);
    }
}

void Calculator::release_arming(int button) {
    if (button == kButtonRight) ui_.erase_panel(kPanelX, kPanelY);
}
