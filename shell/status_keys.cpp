#include "shell/status_keys.h"

#include <ctime>

#include "calc/key_family.h"
#include "engine/bcd.h"
#include "shell/faces.h"
#include "shell/line_render.h"
#include "shell/overlay_times.h"
#include "shell/screens.h"

namespace qv {

namespace {

constexpr int kFlashes = 60;
constexpr int kFlashMs = 100;
constexpr int kLineRevealMs = 400;
constexpr int kJournalAlertMs = kArithmeticAlertMs;  // timed like the arithmetic alert
constexpr int kJournalNoticeMs = kNoticeMs;

// The constants the display test flashes (e appears twice).
const BcdNumber* const kTestConstants[25] = {
    &kZero,       &kOne,       &kTwo,        &kThree, &kE,       &kHalfPi,    &kMinusOne,
    &kHalf,       &kThird,     &kPi,         &kTwoPi, &kE,       &kPiOver180, &k180OverPi,
    &kPiOver200,  &k200OverPi, &kLn2,        &kLn10,  &kLn10Max, &kMaxPos,    &kSqrt2,
    &kGammaLimit, &kSqrt5,     &kEulerGamma, &kPhi,
};

}  // namespace

JournalTime local_time() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

const char* status_help_screen(KeyId key) { return help_resource(key_info(key).help); }

Pause StatusKeys::press(KeyId key, int button) {
    const Family family = key_info(key).family;
    if (button == kButtonRight) {
        panels_.show(kPanelAnchorX, kPanelAnchorY, status_help_screen(key));
        return Pause{};
    }
    draw_key_face(skin_, key, true, platform_.canvas());
    if (family == Family::Diagnostics) {
        step_ = Step::Flashing;
        step_index_ = 0;
        return flash(true);
    }
    if (family == Family::FixedPoint) show_fixed_point();
    return Pause{};
}

Pause StatusKeys::release(KeyId key, int button) {
    const Family family = key_info(key).family;
    if (button == kButtonRight) {
        panels_.erase(kPanelAnchorX, kPanelAnchorY);
        return Pause{};
    }
    draw_key_face(skin_, key, false, platform_.canvas());
    if (family == Family::FixedPoint) painter_.paint_line(calc_.display(), 0);  // X back
    if (family == Family::Journal) return write_journal();
    if (family == Family::Cursor) {
        platform_.set_pointer(default_cursor_active_ ? PointerImage::Blue : PointerImage::Animated);
        default_cursor_active_ = !default_cursor_active_;
    }
    return Pause{};
}

Pause StatusKeys::resume() {
    switch (step_) {
        case Step::Flashing:
            if (step_index_ < kFlashes) return flash(true);
            // The four zero lines, X first, one after another.
            calc_.clear_stack_for_display_test();
            step_ = Step::Revealing;
            step_index_ = 0;
            return reveal_line();
        case Step::Revealing:
            return reveal_line();
        case Step::Panel:
            panels_.erase(kPanelAnchorX, kPanelAnchorY);
            step_ = Step::None;
            return Pause{};
        case Step::None:
            break;
    }
    return Pause{};
}

void StatusKeys::finish() {
    if (step_ == Step::Flashing) {
        while (step_index_ < kFlashes) flash(false);
        calc_.clear_stack_for_display_test();
    }
    step_ = Step::None;
}

// A random line shows a random constant in a random colour; the stack's
// values stay as they were.
Pause StatusKeys::flash(bool draw) {
    ++step_index_;
    const int level = calc_.draw_random() % 4;
    char text[kTextSize];
    bcd_to_number_text(text, *kTestConstants[calc_.draw_random() % 25]);
    const int colour = calc_.draw_random() % 7;
    calc_.show_test_value(level, text, colour);
    if (draw) painter_.paint_changes(calc_.display());
    return Pause{kFlashMs, nullptr};
}

// The next zero line; after the last (T's), a pending entry on X's line with
// it, then the test's cue to its end.
Pause StatusKeys::reveal_line() {
    const Display& display = calc_.display();
    if (step_index_ < display.change_count) painter_.paint_change(display, step_index_++);
    if (step_index_ < kLevelCount && step_index_ < display.change_count)
        return Pause{kLineRevealMs, nullptr};
    while (step_index_ < display.change_count) painter_.paint_change(display, step_index_++);
    step_ = Step::None;
    return Pause{0, "RC_diagno"};
}

// Pi shows "+3." and 38 decimals; 1E30 and 1E-30 show nothing.
void StatusKeys::show_fixed_point() {
    const BcdNumber& x = calc_.level(0).number;
    if (x.exp_lo >= 0x28) return;
    char text[64];
    if (format_fixed(text, x, 38) != 0) return;
    const Bitmap& blank = skin_.image("RC_bcdblnk");
    copy_rect(blank, 0, 0, blank.width, blank.height, platform_.canvas(), kLineLeft, kLineTops[0]);
    draw_white_text(skin_, platform_.canvas(), text, kLineLeft, kLineTops[0]);
}

// T, Z, Y and X as their texts stand (X's typed text during an entry) and
// every register in use. A journal that cannot be written is reported like
// the arithmetic alert: shown for 4000 ms, then erased. A journal kept in the
// state directory, where the user would not look for it, is told once per
// run with a notice timed like the Fibonacci one.
Pause StatusKeys::write_journal() {
    JournalSnapshot snapshot{
        {calc_.stack_text(3), calc_.stack_text(2), calc_.stack_text(1), calc_.stack_text(0)}, {}};
    for (int n = 0; n < kRegisterCount; ++n)
        snapshot.registers[n] = calc_.register_used(n) ? calc_.memory_register(n).text : nullptr;
    const bool written = journal_.record(snapshot) == kJournalOk;
    if (written) platform_.journal_written(journal_.path());
    const char* panel = nullptr;
    int shown_ms = 0;
    if (!written) {
        panel = "RC_jrnlerr";
        shown_ms = kJournalAlertMs;
    } else if (journal_.in_state_directory() && !state_directory_noted_) {
        state_directory_noted_ = true;
        panel = "RC_jrnlnote";
        shown_ms = kJournalNoticeMs;
    }
    if (!panel) return Pause{};
    panels_.show(kPanelAnchorX, kPanelAnchorY, panel);
    step_ = Step::Panel;
    return Pause{shown_ms, nullptr};
}

}  // namespace qv
