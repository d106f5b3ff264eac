#include "shell/status_keys.h"

#include <ctime>

#include "calc/key_family.h"
#include "calc/keys_random.h"
#include "engine/bcd.h"
#include "shell/faces.h"
#include "shell/line_render.h"

namespace qv {

namespace {

// Where X's line sits on the window.
constexpr int kXLeft = 77;
constexpr int kXTop = 251;

constexpr int kFlashes = 60;
constexpr int kFlashMs = 100;
constexpr int kLineRevealMs = 400;
constexpr int kJournalAlertMs = 4000;
constexpr int kJournalNoticeMs = 2000;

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

const char* status_help_screen(Family family) {
    switch (family) {
        case Family::Journal:
            return "RC_jrnlh";
        case Family::Diagnostics:
            return "RC_diagh";
        case Family::FixedPoint:
            return "RC_fixh";
        case Family::Cursor:
            return "RC_crsrh";
        case Family::Colour:
            return "RC_colh";
        default:
            return nullptr;
    }
}

void StatusKeys::draw_swatches(bool bright) {
    for (int k = 0; k < 7; ++k) draw_key_face(skin_, Family::Colour, k, bright, platform_.canvas());
}

void StatusKeys::press(Family family, int tag, int button) {
    if (button == kButtonRight) {
        // The colour keys first put X's text back to its number's form.
        if (family == Family::Colour) bcd_to_number_text(calc_.x.text, calc_.x.number);
        panels_.show(kPanelAnchorX, kPanelAnchorY, status_help_screen(family));
        return;
    }
    if (family == Family::Colour) {
        draw_swatches(false);
        draw_key_face(skin_, Family::Colour, tag, true, platform_.canvas());
        calc_.selected_colour = tag;
        return;
    }
    draw_key_face(skin_, family, tag, true, platform_.canvas());
    if (family == Family::Diagnostics) display_test();
    if (family == Family::FixedPoint) show_fixed_point();
}

void StatusKeys::release(Family family, int tag, int button) {
    if (button == kButtonRight) {
        panels_.erase(kPanelAnchorX, kPanelAnchorY);
        return;
    }
    if (family == Family::Colour) {
        draw_swatches(true);
        return;
    }
    draw_key_face(skin_, family, tag, false, platform_.canvas());
    if (family == Family::FixedPoint) {  // the normal X line back
        copy_rect(skin_.colour_line(calc_.x.line_slot), 0, 0, kLineWidth, kLineHeight,
                  platform_.canvas(), kXLeft, kXTop);
    }
    if (family == Family::Journal) write_journal();
    if (family == Family::Cursor) {
        platform_.set_pointer(default_cursor_active_ ? PointerImage::Blue : PointerImage::Animated);
        default_cursor_active_ = !default_cursor_active_;
    }
}

void StatusKeys::display_test() {
    StackRegister* const lines[4] = {&calc_.x, &calc_.y, &calc_.z, &calc_.t};
    for (int i = 0; i < kFlashes; ++i) {
        // The chosen line's images and place show the constant; its own text,
        // number and colour stay as they were.
        StackRegister copy = *lines[random_draw(calc_.random_state) % 4];
        copy.number = *kTestConstants[random_draw(calc_.random_state) % 25];
        bcd_to_number_text(copy.text, copy.number);
        copy.colour_index = random_draw(calc_.random_state) % 7;
        draw_stack_line(skin_, platform_.canvas(), copy.text, copy.colour_index, copy.line_slot,
                        copy.left, copy.top, calc_.scratch_line.text);
        platform_.wait_ms(kFlashMs);
    }
    calc_.reset_stack_display();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) platform_.wait_ms(kLineRevealMs);
        const StackRegister& r = *lines[i];
        copy_rect(skin_.colour_line(r.line_slot), 0, 0, kLineWidth, kLineHeight, platform_.canvas(),
                  r.left, r.top);
    }
    platform_.play_cue("RC_diagno", true);
}

// Pi shows "+3." and 38 decimals; 1E30 and 1E-30 show nothing.
void StatusKeys::show_fixed_point() {
    const BcdNumber& x = calc_.x.number;
    if (x.exp_lo >= 0x28) return;
    char text[64];
    if (format_fixed(text, x, 38) != 0) return;
    const Bitmap& blank = skin_.image("RC_bcdblnk");
    copy_rect(blank, 0, 0, blank.width, blank.height, platform_.canvas(), kXLeft, kXTop);
    draw_white_text(skin_, platform_.canvas(), text, kXLeft, kXTop);
}

// T, Z, Y and X as their texts stand (X's typed text during an entry) and
// every register in use. A journal that cannot be written is reported like
// the arithmetic alert: shown for 4000 ms, then erased. A journal kept in the
// state directory, where the user would not look for it, is told once per
// run with a notice timed like the Fibonacci one.
void StatusKeys::write_journal() {
    JournalSnapshot snapshot{
        {calc_.stack_text(3), calc_.stack_text(2), calc_.stack_text(1), calc_.stack_text(0)}, {}};
    for (int n = 0; n < kRegisterCount; ++n)
        snapshot.registers[n] = calc_.register_used(n) ? calc_.memory_registers[n].text : nullptr;
    const bool written = journal_.record(snapshot) == kJournalOk;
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
    if (!panel) return;
    panels_.show(kPanelAnchorX, kPanelAnchorY, panel);
    platform_.wait_ms(shown_ms);
    panels_.erase(kPanelAnchorX, kPanelAnchorY);
}

}  // namespace qv
