// Fuzzes the calculator with arbitrary mouse sequences on the window's keys.
//
// Each input byte pair is one mouse event: the first byte picks a hotspot of
// the window's table, the second the button (bits 0-1: left, right, middle;
// 3 is left again) and press or release (bit 2). Events go through the same
// capture rules as the window: a press lands on the captured hotspot while a
// button is held, a release only reaches it for a button that is held.
// The calculator's families go to the Calculator; the shell's own keys apply
// their effect on the calculator's state (swatch choice, the display test's
// draws and reset). After every event: four stack levels whose records are
// well formed and, outside an entry, whose text is the NumberText of their
// number; every line drawn names a valid slot and font and a terminated text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "calc/calculator.h"
#include "calc/keys_random.h"
#include "engine/bcd.h"
#include "record_check.h"
#include "shell/hotspots.h"

namespace {

void check_text(const char* text) {
    if (text == nullptr || std::memchr(text, '\0', kTextSize) == nullptr) std::abort();
}

void check_slot(int slot, int colour_index) {
    if (slot < 0 || slot >= kSlotCount || colour_index < 0 || colour_index > 6) std::abort();
}

// Checks every argument the calculator hands its drawing services, and runs
// the display rounding the window would apply to each stack line.
class CheckingUi : public CalcUi {
  public:
    void draw_key_face(KeyFamily, int tag, bool) override {
        if (tag < 0 || tag > 15) std::abort();
    }
    void draw_stack_line(const StackRegister& r) override {
        check_slot(r.line_slot, r.colour_index);
        check_text(r.text);
        char display[kTextSize + 8];
        round_display_text(r.text, display);
    }
    void draw_entry_text(int slot, int colour_index, const char* text, int, int) override {
        check_slot(slot, colour_index);
        check_text(text);
    }
    void blank_line(int slot, int, int) override { check_slot(slot, 0); }
    void copy_line_images(int from_slot, int to_slot) override {
        check_slot(from_slot, 0);
        check_slot(to_slot, 0);
    }
    void load_line_images(int slot, const char* colour, const char* white) override {
        check_slot(slot, 0);
        if (!colour || !white) std::abort();
    }
    void show_line_image(int slot, bool, int, int) override { check_slot(slot, 0); }
    void restore_background(int, int, int w, int h) override {
        if (w < 0 || h < 0) std::abort();
    }
    void show_panel(int, int, const char* resource) override {
        if (!resource) std::abort();
    }
    void load_panel(const char* resource) override {
        if (!resource) std::abort();
    }
    void draw_panel(int, int) override {}
    void erase_panel(int, int) override {}
    void wait_ms(int ms) override {
        if (ms < 0) std::abort();
    }
    void play_cue(const char* resource, bool) override {
        if (!resource) std::abort();
    }
};

// What the shell's own keys change in the calculator's state.
void shell_press(Calculator& calc, qv::Family family, int tag, int button) {
    if (family == qv::Family::Colour) {
        if (button == kButtonRight)
            bcd_to_number_text(calc.x.text, calc.x.number);
        else
            calc.selected_colour() = tag;
    } else if (family == qv::Family::Diagnostics && button != kButtonRight) {
        for (int i = 0; i < 3 * 60; ++i) random_draw(calc.random_state);
        calc.reset_stack_display();
    }
}

void check_state(const Calculator& calc) {
    char text[kNumberTextLength + 1];
    for (int level = 0; level < 4; ++level) {
        const StackRegister& r = calc.level(level);
        fuzz::check_record(r.number);
        check_text(r.text);
        if (r.colour_index < 0 || r.colour_index > 6) std::abort();
        if (calc.entry_active() && level == 0) continue;
        bcd_to_number_text(text, r.number);
        if (std::strcmp(text, r.text) != 0) std::abort();
    }
    for (const StackRegister& r : calc.memory_registers) {
        fuzz::check_record(r.number);
        check_text(r.text);
    }
    if (calc.angle_mode < 0 || calc.angle_mode > 2) std::abort();
    if (calc.selected_colour() < 0 || calc.selected_colour() > 6) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CheckingUi ui;
    static Calculator* calc = nullptr;
    alignas(Calculator) static unsigned char storage[sizeof(Calculator)];
    if (calc) calc->~Calculator();
    calc = new (storage) Calculator(ui);  // a fresh calculator per input, no heap
    calc->init_display();
    random_seed(calc->random_state, 20240607u);

    const qv::Hotspot* captured = nullptr;
    int held = 0;
    constexpr std::size_t kMaxEvents = 256;
    for (std::size_t i = 0; i + 1 < size && i / 2 < kMaxEvents; i += 2) {
        const qv::Hotspot& hit = qv::kHotspots[data[i] % qv::kHotspotCount];
        int button = data[i + 1] & 3;
        if (button == 3) button = kButtonLeft;
        const bool press = (data[i + 1] & 4) == 0;
        if (press) {
            if (!captured) captured = &hit;
            held |= 1 << button;
        } else {
            if (!captured || !(held & (1 << button))) continue;
            held &= ~(1 << button);
        }
        const qv::Hotspot& h = *captured;
        if (!press && held == 0) captured = nullptr;
        if (h.family == qv::Family::Close && !press) break;  // the window closes
        if (key_info(h.id).calculator) {
            if (press)
                calc->press(h.family, h.tag, button);
            else
                calc->release(h.family, h.tag, button);
        } else if (press) {
            shell_press(*calc, h.family, h.tag, button);
        }
        check_state(*calc);
    }
    return 0;
}
