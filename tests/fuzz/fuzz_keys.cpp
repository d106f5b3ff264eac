// Fuzzes the calculator with arbitrary mouse sequences on the window's keys.
//
// Each input byte pair is one mouse event: the first byte picks a hotspot of
// the window's table, the second the button (bits 0-1: left, right, middle;
// 3 is left again) and press or release (bit 2). Events go through the same
// capture rules as the window: a press lands on the captured hotspot while a
// button is held, a release only reaches it for a button that is held.
// The calculator's keys go to the Calculator; of the shell's own keys only
// the display test changes the calculator (its draws and the stack reset).
// After every event: four stack levels whose records are well formed and,
// outside an entry, whose text is the NumberText of their number; a published
// display whose lines, faces, overlay, pop-up and change list are all valid,
// each line's text rounding as the window would round it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "calc/calculator.h"
#include "engine/bcd.h"
#include "record_check.h"
#include "shell/hotspots.h"

namespace {

void check_text(const char* text) {
    if (text == nullptr || std::memchr(text, '\0', kTextSize) == nullptr) std::abort();
}

void check_colour(int colour) {
    if (colour < 0 || colour > 6) std::abort();
}

// The display test of the diagnostics key: the draws of its flashes, then
// the stack reset (the shell draws the flashes and waits).
void run_display_test(Calculator& calc) {
    for (int i = 0; i < 3 * 60; ++i) calc.draw_random();
    calc.clear_stack_for_display_test();
}

bool overlay_valid(const Overlay& o) {
    switch (o.kind) {
        case OverlayKind::None:
            return true;
        case OverlayKind::Help:
            return o.help != HelpScreen::None;
        case OverlayKind::HeldAlert:
        case OverlayKind::PendingAlert:
        case OverlayKind::TimedAlert:
        case OverlayKind::TimedNotice:
            return true;
    }
    return false;
}

// What the shell reads to draw: every part must be drawable.
void check_display(const Display& d) {
    char rounded[kTextSize + 8];
    for (const DisplayLine& line : d.lines) {
        check_text(line.text);
        check_text(line.white_text);
        check_colour(line.colour);
        if (line.form == LineForm::Number) round_display_text(line.text, rounded);
    }
    if (!overlay_valid(d.overlay)) std::abort();
    if (d.angle_mode < 0 || d.angle_mode > 2) std::abort();
    if (d.popup.shown) {
        check_text(d.popup.text);
        check_colour(d.popup.colour);
    }
    // A full list may have lost changes.
    if (d.change_count < 0 || d.change_count >= kMaxDisplayChanges) std::abort();
    for (int i = 0; i < d.change_count; ++i) {
        const DisplayChange& c = d.changes[i];
        switch (c.part) {
            case DisplayPart::Line:
                if (c.index < 0 || c.index >= kLevelCount) std::abort();
                break;
            case DisplayPart::Face:
                if (c.index < 0 || c.index >= kKeyCount) std::abort();
                break;
            case DisplayPart::OverlayShown:
            case DisplayPart::OverlayHidden:
                if (!overlay_valid(c.overlay)) std::abort();
                break;
            case DisplayPart::Popup:
                break;
            default:
                std::abort();
        }
    }
}

void check_state(const Calculator& calc) {
    char text[kNumberTextLength + 1];
    for (int level = 0; level < 4; ++level) {
        const StackRegister& r = calc.level(level);
        fuzz::check_record(r.number);
        check_text(r.text);
        check_colour(r.colour_index);
        if (calc.entry_active() && level == 0) continue;
        bcd_to_number_text(text, r.number);
        if (std::strcmp(text, r.text) != 0) std::abort();
    }
    check_text(calc.entry_text());
    for (int n = 0; n < kRegisterCount; ++n) {
        const StackRegister& r = calc.memory_register(n);
        fuzz::check_record(r.number);
        check_text(r.text);
        check_colour(r.colour_index);
    }
    const int mode = static_cast<int>(calc.angle_mode());
    if (mode < 0 || mode >= kAngleModeCount) std::abort();
    check_colour(calc.selected_colour());
    check_display(calc.display());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Calculator* calc = nullptr;
    alignas(Calculator) static unsigned char storage[sizeof(Calculator)];
    if (calc) calc->~Calculator();
    calc = new (storage) Calculator();  // a fresh calculator per input, no heap
    calc->seed_random(20240607u);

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
        if (h.id == KeyId::Close && !press) break;  // the window closes
        if (key_info(h.id).calculator) {
            if (press)
                calc->press(h.id, static_cast<Button>(button));
            else
                calc->release(h.id, static_cast<Button>(button));
        } else if (press && h.id == KeyId::Diagnose && button != kButtonRight) {
            run_display_test(*calc);
        }
        check_state(*calc);
    }
    return 0;
}
