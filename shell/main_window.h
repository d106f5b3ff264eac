// The main window: start-up in its stages, the first paint, the two timers,
// the labels, the hotspot dispatch to the calculator and to the shell's own
// keys, and the close and minimise keys. It composes the parts; it does no
// arithmetic and draws nothing the parts could draw themselves.
//
// Start-up: load() checks every resource and decodes what the first frame
// shows (a missing or damaged one stops the program before any window
// appears); form_create() and form_show() follow the
// window's creation and showing; first_paint() plays the ready cue and arms
// Timer1, which 1500 ms later shows the pointer and stops the cue.
//
// Time that must pass (the please-wait cue, the closing and minimise cues,
// a timed alert or notice, each step of the display test) is a busy period:
// a state the window leaves when its timer, kBusyTimer, fires. Meanwhile the
// event loop runs on (the window is painted, the logo turns) but calculator
// input is ignored: presses, motion and keys are dropped, and the release
// of the key that got the press, or of the keyboard key held, is kept and
// delivered when the period ends, as are the ticks of Timer1 and Timer2
// that fell within it. A close request from the window system is answered
// at once in any state.
#pragma once

#include <cstdint>
#include <ctime>

#include "calc/calculator.h"
#include "shell/display_painter.h"
#include "shell/hotspots.h"
#include "shell/labels.h"
#include "shell/overlay_times.h"
#include "shell/panels.h"
#include "shell/platform/platform.h"
#include "shell/platform/text.h"
#include "shell/skin.h"
#include "shell/status_keys.h"

namespace qv {

constexpr int kTimer1 = 0;  // start-up: shows the pointer 1500 ms after the first paint
constexpr int kTimer2 = 1;  // the date label, every 900 ms
// (timer 2 is the kept session's, see kept_state.h)
constexpr int kBusyTimer = 3;  // ends the step of a busy period
constexpr int kStartupTimerMs = 1500;
constexpr int kDateTimerMs = 900;

class MainWindow : public PlatformEvents {
  public:
    explicit MainWindow(Platform& platform);

    // Checks the skin and the platform's own resources, decodes what the
    // first frame shows and opens the label fonts.
    bool load(char* error, size_t error_size);
    // Window creation: labels, scratch numbers, logo, pointer (hidden), line
    // positions, the random generator seeded with `seed`.
    void form_create(uint32_t seed);
    // Window showing: the please-wait cue; the window is busy until its end,
    // then paints for the first time and is made visible.
    void form_show();
    // The first paint: background, labels, logo, pointer, ready cue, Timer1.
    // Later repaints show the canvas as last drawn and are the platform's.
    void first_paint();
    // form_create() and form_show(): the window appears when the please-wait
    // cue has played (at once on a virtual clock, which runs through it).
    void start(uint32_t seed);

    // A press or release on a hotspot, as the dispatch delivers them.
    void press_key(const Hotspot& h, int button);
    void release_key(const Hotspot& h, int button, bool inside);
    void shell_key(const Hotspot& h, int button, bool down, bool inside);

    // PlatformEvents
    void on_mouse_press(int x, int y, int button) override;
    void on_mouse_release(int x, int y, int button) override;
    void on_mouse_motion(int x, int y) override;
    void on_timer(int id) override;
    // Ends the program in any state, without the closing cue: a busy period
    // is cut short (what it would still change in the calculator happens
    // now, see StatusKeys::finish) and the window closes as form_close does.
    void on_quit_request() override;
    bool busy() const override { return busy_ != Busy::None; }
    // A keyboard key acts through its hotspot as a left-button click would;
    // Ctrl+C and Ctrl+V copy X and paste into X; Ctrl+Z undoes, Ctrl+Shift+Z
    // and Ctrl+Y redo. Ignored while a mouse button
    // holds a key, and a second key is ignored while one is held.
    void on_key(KeyInput key, bool down) override;
    // The bare window (no key, not the date label) drags the window.
    bool is_drag_area(int x, int y) override;
    void on_clipboard_ready() override;

    // Ctrl+C: puts X's value on the clipboard (see clipboard.h).
    void copy_x();
    // Ctrl+Z and Ctrl+Shift+Z or Ctrl+Y: undo and redo the calculator's
    // last step and redraw what it restored. Ignored while a mouse button
    // holds a key; false when nothing was done.
    bool undo();
    bool redo();
    // Ctrl+V: the clipboard's number into X, lifting the stack; text that
    // holds no number shows "RC_notnum" for 2000 ms and changes nothing.
    void paste_into_x();

    // Takes `state` as the calculator's (a kept session) and draws it (at
    // the first paint, when that is still to come).
    void restore_state(const CalcState& state);
    Calculator& calculator() { return calc_; }
    Skin& skin() { return skin_; }
    Platform& platform() { return platform_; }
    bool speaker_on() const { return speaker_on_; }
    bool startup_cue_pending() const { return startup_cue_pending_; }
    const Label& date_label() const { return label3_; }
    const Label& x_label() const { return label1_; }
    const Label& y_label() const { return label2_; }

  private:
    // What the window waits for in a busy period.
    enum class Busy { None, PleaseWait, Painter, Status, Notice, MinimiseCue, ClosingCue };
    // A release that came during a busy period, delivered after it.
    struct HeldRelease {
        bool keyboard = false;
        KeyInput key = KeyInput::Digit0;
        int x = 0;
        int y = 0;
        int button = 0;
    };
    static constexpr int kMaxHeldReleases = 4;  // three buttons and a key

    // Enters the busy period `kind` for `pause` (playing its cue); with no
    // pause, or one that takes no time, the step goes on at once.
    void wait_for(Busy kind, Pause pause);
    // The step that follows the pause of `kind`; returns its own pause.
    Pause continue_after(Busy kind);
    // The period is over: the held releases and timer ticks are delivered.
    void end_busy();
    void handle_press(int x, int y, int button);
    void handle_release(int x, int y, int button);
    void handle_key(KeyInput key, bool down);
    void paint_calculator();
    void settle() { platform_.settle(*this); }

    void timer1_tick();
    void timer2_tick();
    void label3_click();
    void close_press(int button);
    void close_release();
    void minimise_press();
    void minimise_release();
    void speaker_click();
    void form_close();

    Platform& platform_;
    Skin skin_;
    TextRenderer text_;
    Panels panels_;
    Calculator calc_;
    DisplayPainter painter_;
    StatusKeys status_;
    Label label1_;
    Label label2_;
    Label label3_;

    bool startup_cue_pending_ = true;
    bool show_time_ = false;
    std::time_t date_until_ = 0;  // the date caption stands until then
    bool speaker_on_ = true;
    bool journal_open_ = false;

    Busy busy_ = Busy::None;
    HeldRelease held_[kMaxHeldReleases];
    int held_count_ = 0;
    bool timer1_missed_ = false;  // a tick came during a busy period
    bool timer2_missed_ = false;
    bool painted_ = false;          // the first paint is done
    bool restore_pending_ = false;  // a kept state waits for the first paint
    bool paste_waiting_ = false;    // a paste waits for another program's text

    const Hotspot* captured_ = nullptr;  // the hotspot that got the press
    const Hotspot* key_held_ = nullptr;  // the hotspot of the keyboard key held
    int buttons_held_ = 0;               // bit per button while captured
    bool label3_held_ = false;
};

}  // namespace qv
