/*
 * Routes mouse, keyboard, timer and clipboard events to the calculator, the status panels and the
 * window's own keys. Work that waits on a sound cue or a delay runs as a busy period. wait_for
 * starts a pause, records its Busy kind and arms kBusyTimer; on_timer then asks continue_after for
 * the next step. end_busy replays the releases held during the period and any timer ticks it
 * missed. Mouse and keyboard exclude each other: while a hotspot is captured, keys are ignored,
 * and while a key is held, mouse presses are. Startup runs form_create, then form_show, which
 * plays the please-wait cue; first_paint comes when that cue ends.
 */
#include "shell/main_window.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "shell/clipboard.h"
#include "shell/faces.h"
#include "shell/keyboard.h"
#include "shell/line_render.h"

namespace qv {

namespace {

constexpr int kLabelPixels = 11;
constexpr uint32_t kLabelColour = 0xD8D8D8;  // pointer coordinates
constexpr uint32_t kDateColour = 0xFFFF00;   // yellow, italic
constexpr int kLogoX = 72;
constexpr int kLogoY = 8;

}  // namespace

MainWindow::MainWindow(Platform& platform)
    : platform_(platform),
      panels_(skin_, platform),
      painter_(skin_, platform, panels_),
      status_(skin_, platform, panels_, painter_, calc_),
      label1_(90, 94, FontStyle::Regular, kLabelColour, "New Label"),
      label2_(153, 94, FontStyle::Regular, kLabelColour, "Label2"),
      label3_(408, 90, FontStyle::Oblique, kDateColour, "Label3") {}

// The loads short-circuit, so the skin is not loaded when the platform fails, and `error` holds
// the first failure.
bool MainWindow::load(char* error, size_t error_size) {
    return platform_.load(error, error_size) && skin_.load(error, error_size) &&
           text_.load(kLabelPixels, error, error_size);
}

void MainWindow::form_create(uint32_t seed) {
    // The calculator's constructor has set its zero lines and registers; the
    // line positions and the panel anchor are fixed.
    platform_.set_pointer(PointerImage::Animated);
    // first_paint plays the ready cue and starts kTimer1 while this is set; timer1_tick clears it
    // and shows the pointer again.
    startup_cue_pending_ = true;
    platform_.hide_pointer();
    calc_.seed_random(seed);  // seeds and discards one draw
}

void MainWindow::form_show() {
    // Every resource is already checked (load); the please-wait cue still
    // plays to its end before the window can be seen.
    wait_for(Busy::PleaseWait, Pause{0, "RC_plswait"});
}

// Reached from continue_after once the please-wait cue ends; the background goes down first so
// that the labels and the logo draw over it.
void MainWindow::first_paint() {
    Bitmap& canvas = platform_.canvas();
    copy_rect(skin_.background(), 0, 0, kWindowWidth, kWindowHeight, canvas, 0, 0);
    label1_.draw(text_, skin_, canvas);
    label2_.draw(text_, skin_, canvas);
    label3_.draw(text_, skin_, canvas);
    platform_.start_logo(kLogoX, kLogoY);
    platform_.set_pointer(status_.default_cursor_active() ? PointerImage::Animated
                                                          : PointerImage::Blue);
    painted_ = true;
    if (restore_pending_) {  // a kept state, taken while the please-wait cue played
        restore_pending_ = false;
        paint_calculator();
    }
    if (startup_cue_pending_) {
        platform_.play_cue("RC_qv_ready");
        // When no startup cue is pending, kTimer1 is stopped instead of started.
        platform_.set_timer(kTimer1, kStartupTimerMs, true);
    } else {
        platform_.set_timer(kTimer1, 0, false);
    }
    platform_.set_timer(kTimer2, kDateTimerMs, true);
}

void MainWindow::start(uint32_t seed) {
    form_create(seed);
    form_show();
    settle();
}

// ---- busy periods ------------------------------------------------------------

void MainWindow::wait_for(Busy kind, Pause pause) {
    // Each step plays a cue, using the length play_cue returns, or waits a fixed number of
    // milliseconds. A step of length 0 finishes at once, and continue_after supplies the next one.
    // A positive length makes the window busy and arms the busy timer. When the steps run out, the
    // busy period ends only if it is of this kind, so a pause that took no time changes nothing.
    while (pause.pending()) {
        const int ms = pause.cue ? platform_.play_cue(pause.cue) : pause.ms;
        if (ms > 0) {
            busy_ = kind;
            platform_.set_timer(kBusyTimer, ms, true);
            return;
        }
        pause = continue_after(kind);  // an unknown cue takes no time
    }
    if (busy_ == kind) end_busy();
}

Pause MainWindow::continue_after(Busy kind) {
    // Runs when the current step of `kind` has elapsed and returns the next step, or an empty
    // Pause to finish.
    switch (kind) {
        case Busy::PleaseWait:
            first_paint();
            platform_.show_window();
            return Pause{};
        case Busy::Painter:
            return painter_.resume(calc_.display());
        case Busy::Status:
            return status_.resume();
        case Busy::Notice:
            panels_.erase(kPanelAnchorX, kPanelAnchorY);
            return Pause{};
        case Busy::MinimiseCue:
            draw_key_face(skin_, KeyId::Minimise, true, platform_.canvas());
            return Pause{};
        case Busy::ClosingCue:
            form_close();
            return Pause{};
        case Busy::None:
            break;
    }
    return Pause{};
}

void MainWindow::end_busy() {
    busy_ = Busy::None;
    // Each held release in turn; one may begin another busy period, after
    // which the rest follow.
    while (held_count_ > 0 && busy_ == Busy::None) {
        const HeldRelease r = held_[0];
        for (int i = 1; i < held_count_; ++i) held_[i - 1] = held_[i];
        --held_count_;
        if (r.keyboard)
            handle_key(r.key, false);
        else
            handle_release(r.x, r.y, r.button);
    }
    // Missed ticks run only when no new busy period began; otherwise they wait for the next
    // end_busy.
    if (busy_ != Busy::None) return;
    if (timer1_missed_) {
        timer1_missed_ = false;
        timer1_tick();
    }
    if (timer2_missed_) {
        timer2_missed_ = false;
        timer2_tick();
    }
}

void MainWindow::paint_calculator() {
    wait_for(Busy::Painter, painter_.paint_changes(calc_.display()));
}

// ---- timers and labels -------------------------------------------------------

void MainWindow::on_timer(int id) {
    if (id == kBusyTimer) {
        // The busy timer is stopped first; wait_for arms it again if the next step takes time.
        platform_.set_timer(kBusyTimer, 0, false);
        if (busy_ == Busy::None) return;
        const Busy kind = busy_;
        wait_for(kind, continue_after(kind));
        return;
    }
    if (id == kTimer1) {
        // A tick during a busy period is remembered once and runs from end_busy.
        if (busy_ != Busy::None)
            timer1_missed_ = true;
        else
            timer1_tick();
    }
    if (id == kTimer2) {
        if (busy_ != Busy::None)
            timer2_missed_ = true;
        else
            timer2_tick();
    }
}

void MainWindow::timer1_tick() {
    platform_.show_pointer();
    platform_.set_timer(kTimer1, 0, false);
    startup_cue_pending_ = false;
    platform_.stop_cue();
}

void MainWindow::timer2_tick() {
    // A caption of the date alone stands until midnight: until then a tick
    // only reads the clock (formatting dates is costly in the browser).
    const std::time_t now = std::time(nullptr);
    // With the date alone, every tick before the stored midnight returns here; with the time
    // shown, every tick formats the caption.
    if (!show_time_ && now < date_until_) return;
    // The locale's short date and long time.
    std::setlocale(LC_TIME, "");
    std::tm local{};
    localtime_r(&now, &local);
    std::tm midnight = local;
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    // Adding a day to tm_mday lets mktime normalise it, so the 31st becomes the next month's 1st.
    // tm_isdst -1 lets mktime decide daylight saving.
    ++midnight.tm_mday;
    midnight.tm_isdst = -1;
    date_until_ = std::mktime(&midnight);
    char date[48];
    char time_text[48];
    std::strftime(date, sizeof date, "%x", &local);
    std::strftime(time_text, sizeof time_text, "%X", &local);
    char caption[128];
    if (show_time_)
        std::snprintf(caption, sizeof caption, "EarthDate: %s, Time: %s", date, time_text);
    else
        std::snprintf(caption, sizeof caption, "EarthDate: %s", date);
    // An unchanged caption is not redrawn.
    if (std::strcmp(caption, label3_.text()) == 0) return;
    label3_.set_text(caption, text_, skin_, platform_.canvas());
}

void MainWindow::label3_click() {
    show_time_ = !show_time_;
    // Setting the limit to zero makes the next tick write the caption even in date-only mode.
    date_until_ = 0;  // the next tick writes the caption
    if (show_time_) platform_.set_timer(kTimer2, kDateTimerMs, true);
}

void MainWindow::on_mouse_motion(int x, int y) {
    // Only movement over the bare window reaches the form.
    if (busy_ != Busy::None || captured_ || label3_held_ || hotspot_at(x, y) ||
        label1_.contains(x, y) || label2_.contains(x, y) || label3_.contains(x, y))
        return;
    // Only motion over the bare window updates the two coordinate labels.
    char text[32];
    std::snprintf(text, sizeof text, "X: %d", x);
    label1_.set_text(text, text_, skin_, platform_.canvas());
    std::snprintf(text, sizeof text, "Y: %d", y);
    label2_.set_text(text, text_, skin_, platform_.canvas());
}

// ---- hotspot dispatch ----------------------------------------------------------

void MainWindow::on_mouse_press(int x, int y, int button) {
    // Presses that arrive during a busy period are dropped.
    if (busy_ == Busy::None) handle_press(x, y, button);
    settle();
}

void MainWindow::on_mouse_release(int x, int y, int button) {
    if (busy_ == Busy::None) {
        handle_release(x, y, button);
    } else if (captured_ && (buttons_held_ & (1 << button)) && held_count_ < kMaxHeldReleases) {
        held_[held_count_++] = HeldRelease{false, KeyInput::Digit0, x, y, button};
    }
    settle();
}

void MainWindow::handle_press(int x, int y, int button) {
    if (!captured_) {
        // A press on no hotspot toggles the time display if it lands on the date label, and
        // otherwise does nothing.
        if (key_held_) return;  // the keyboard holds a key: its release comes first
        captured_ = hotspot_at(x, y);
        if (!captured_) {
            if (label3_.contains(x, y)) label3_click();
            return;
        }
    }
    // Each button has its own bit. Later buttons press the captured hotspot even when the pointer
    // has moved elsewhere.
    buttons_held_ |= 1 << button;
    press_key(*captured_, button);
}

void MainWindow::handle_release(int x, int y, int button) {
    // Releases of buttons that were not pressed on the captured hotspot are ignored.
    if (!captured_ || !(buttons_held_ & (1 << button))) return;
    const Hotspot& h = *captured_;
    buttons_held_ &= ~(1 << button);
    // The capture ends when the last held button is released.
    if (buttons_held_ == 0) captured_ = nullptr;
    // `inside` is tested at the release point; among the shell keys only the speaker uses it.
    const bool inside = x >= h.x && x < h.x + h.w && y >= h.y && y < h.y + h.h;
    release_key(h, button, inside);
}

void MainWindow::press_key(const Hotspot& h, int button) {
    // Calculator keys go to the core and the display is repainted; the window's own keys go to
    // shell_key.
    if (key_info(h.id).calculator) {
        calc_.press(h.id, static_cast<Button>(button));
        paint_calculator();
        return;
    }
    shell_key(h, button, true, true);
}

void MainWindow::release_key(const Hotspot& h, int button, bool inside) {
    if (key_info(h.id).calculator) {
        calc_.release(h.id, static_cast<Button>(button));
        paint_calculator();
        return;
    }
    shell_key(h, button, false, inside);
}

// The window's own keys: a press (`down`) or a release, `inside` the key.
void MainWindow::shell_key(const Hotspot& h, int button, bool down, bool inside) {
    switch (key_info(h.id).family) {
        case Family::Journal:
        case Family::Diagnostics:
        case Family::FixedPoint:
        case Family::Cursor:
            // The status panel returns a pause, which becomes a Status busy period.
            wait_for(Busy::Status, down ? status_.press(h.id, button)
                                        : status_.release(h.id, button));
            return;
        case Family::Close:
            if (down)
                close_press(button);
            else
                close_release();
            return;
        case Family::Minimise:
            if (down)
                minimise_press();
            else
                minimise_release();
            return;
        case Family::Speaker:  // acts on the click
            if (!down && button == kButtonLeft && inside) speaker_click();
            return;
        default:  // the calculator's keys go to the core
            return;
    }
}

// ---- keyboard and clipboard ------------------------------------------------------

void MainWindow::on_key(KeyInput key, bool down) {
    if (busy_ == Busy::None) {
        handle_key(key, down);
    } else if (!down && key_held_ && key_held_ == key_hotspot(key) &&
               held_count_ < kMaxHeldReleases) {
        held_[held_count_++] = HeldRelease{true, key, 0, 0, 0};
    }
    settle();
}

void MainWindow::handle_key(KeyInput key, bool down) {
    // The keyboard is ignored while the mouse holds a captured hotspot.
    if (captured_) return;
    const Hotspot* h = key_hotspot(key);
    if (!h) {  // copy, paste, undo and redo act once, on key-down
        if (down && !key_held_) {
            if (key == KeyInput::Copy) copy_x();
            if (key == KeyInput::Paste) paste_into_x();
            if (key == KeyInput::Undo) undo();
            if (key == KeyInput::Redo) redo();
        }
        return;
    }
    if (down) {
        // Only one key is held at a time; another key-down waits until the held key is released.
        if (key_held_) return;
        key_held_ = h;
        press_key(*h, kButtonLeft);
    } else if (key_held_ == h) {
        key_held_ = nullptr;
        release_key(*h, kButtonLeft, true);
    }
}

// Dragging works everywhere except on hotspots and the date label.
bool MainWindow::is_drag_area(int x, int y) { return !hotspot_at(x, y) && !label3_.contains(x, y); }

void MainWindow::copy_x() {
    char text[kCopyTextSize];
    copy_text_of_x(calc_, text, sizeof text);
    if (!platform_.set_clipboard_text(text))
        std::fprintf(stderr, "quorvel: cannot set the clipboard\n");
}

void MainWindow::paste_into_x() {
    char text[kPasteTextSize];
    const size_t length = platform_.clipboard_text(text, sizeof text);
    // paste_into_x runs again from on_clipboard_ready when the text arrives.
    if (length == kClipboardPending) {  // another program sends it meanwhile
        paste_waiting_ = true;
        return;
    }
    BcdNumber value{};
    // A length that fills the buffer means the text was cut, so it is treated as not a number. The
    // alert shows for kNotNumberAlertMs and is then erased by continue_after.
    if (length >= sizeof text || !parse_pasted_number(text, value)) {
        panels_.show(kPanelAnchorX, kPanelAnchorY, kNotNumberAlert);
        wait_for(Busy::Notice, Pause{kNotNumberAlertMs, nullptr});
        settle();
        return;
    }
    calc_.push_value(value);
    paint_calculator();
    settle();
}

void MainWindow::on_clipboard_ready() {
    if (!paste_waiting_) return;
    paste_waiting_ = false;
    paste_into_x();
}

void MainWindow::restore_state(const CalcState& state) {
    calc_.set_state(state);
    if (!painted_) {
        // Painting now would be overwritten by first_paint, which paints this state instead.
        restore_pending_ = true;  // the first paint would cover it
        return;
    }
    paint_calculator();
    settle();
}

bool MainWindow::undo() {
    // Refused while a hotspot is captured or a busy period runs. Otherwise the display is
    // repainted even when nothing was undone.
    if (captured_ || busy_ != Busy::None) return false;
    const bool done = calc_.undo();
    paint_calculator();
    settle();
    return done;
}

bool MainWindow::redo() {
    if (captured_ || busy_ != Busy::None) return false;
    const bool done = calc_.redo();
    paint_calculator();
    settle();
    return done;
}

// ---- speaker, minimise, close ----------------------------------------------------

void MainWindow::speaker_click() {
    // The speaker image is clipped to the hotspot's rectangle.
    speaker_on_ = !speaker_on_;
    const Hotspot* h = &hotspot_of(KeyId::Speaker);
    const Bitmap& image = skin_.image(speaker_on_ ? "RC_spkron" : "RC_spkroff");
    copy_rect_clipped(image, 0, 0, image.width, image.height, platform_.canvas(), h->x, h->y,
                      Rect{h->x, h->y, h->w, h->h});
}

void MainWindow::minimise_press() {
    // The pressed face once the cue has played.
    if (speaker_on_)
        wait_for(Busy::MinimiseCue, Pause{0, "RC_minim"});
    else
        continue_after(Busy::MinimiseCue);
}

void MainWindow::minimise_release() {
    draw_key_face(skin_, KeyId::Minimise, false, platform_.canvas());
    // The released face is shown before the window is minimised.
    platform_.present();  // the released face before the window goes
    if (!platform_.is_minimised()) platform_.minimise();
}

void MainWindow::close_press(int button) {
    // The right button on the close key erases the panel instead of pressing the key.
    if (button == kButtonRight) {
        panels_.erase(kPanelAnchorX, kPanelAnchorY);
        return;
    }
    draw_key_face(skin_, KeyId::Close, true, platform_.canvas());
}

void MainWindow::close_release() {
    draw_key_face(skin_, KeyId::Close, false, platform_.canvas());
    // The window closes once the closing cue has played.
    if (speaker_on_)
        wait_for(Busy::ClosingCue, Pause{0, "RC_qv_now_dis"});
    else
        form_close();
}

void MainWindow::on_quit_request() {
    // Ends any busy period, drops the held releases and stops the busy timer, then closes at once
    // without the closing cue.
    if (busy_ == Busy::Status) status_.finish();
    busy_ = Busy::None;
    held_count_ = 0;
    platform_.set_timer(kBusyTimer, 0, false);
    form_close();
}

void MainWindow::form_close() {
    platform_.stop_logo();
    // The speaker and journal flags are cleared before the platform closes.
    speaker_on_ = false;
    journal_open_ = false;
    status_.close_journal();  // flushes and closes the journal file, if any
    platform_.close();
}

}  // namespace qv
