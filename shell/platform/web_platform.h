// The browser backend: the canvas drawn into the page's <canvas>, pointer
// and keyboard events from the page, CSS pointers, Web Audio cues, the
// browser clipboard, the journal offered as a download. Built with
// emscripten; its browser half is web_platform.js.
//
// Two clocks: the real one (the calculator in the page, driven by the page's
// own event loop: every browser event and the one timeout armed for the next
// timer or animation frame call qv_web_pump) and the virtual one of
// quorvel-keys (the page's script hook: busy periods take no time, cues and
// panels are traced, nothing is heard and no input is read).
#pragma once

#include <cstdio>

#include "shell/platform/platform_base.h"

namespace qv {

class WebPlatform : public PlatformBase {
  public:
    explicit WebPlatform(bool virtual_clock);

    bool load(char* error, size_t error_size) override;
    void show_window() override;
    // Shows the rows of the canvas drawn since the last call (not while the
    // page is hidden).
    void present() override;
    uint64_t now_ms() override;
    void settle(PlatformEvents& events) override;
    int play_cue(const char* name) override;
    void stop_cue() override;
    void set_pointer(PointerImage image) override;
    void hide_pointer() override;
    void show_pointer() override;
    // A page cannot be minimised: nothing happens.
    void minimise() override {}
    bool is_minimised() override { return false; }
    // Real clock: hands the program to the page's event loop and returns.
    void run(PlatformEvents& events) override;
    void close() override { closed_ = true; }
    void show_error(const char* message) override;
    void note_panel(const char* name) override;
    bool set_clipboard_text(const char* text) override;
    size_t clipboard_text(char* out, size_t size) override;
    void journal_written(const char* path) override;

    // The virtual clock: moves on by ms, firing the timers due on the way,
    // as quorvel-keys does between start-up and the script.
    void advance(int ms, PlatformEvents& events);
    // "cue: NAME" and "panel: NAME" lines go to `trace` (virtual clock).
    void set_trace(std::FILE* trace) { trace_ = trace; }
    bool closed() const { return closed_; }
    // Called after every batch of events: the keep-state hook.
    void set_after_event(void (*hook)(void*), void* data) {
        after_event_ = hook;
        after_event_data_ = data;
    }
    // Called once the program has closed.
    void set_on_closed(void (*hook)(void*), void* data) {
        on_closed_ = hook;
        on_closed_data_ = data;
    }
    // One turn of the event loop: the events the page queued, the timers
    // due, the animations, one present, and the timeout for the next turn.
    void pump();

  private:
    // An event taken from the page: 1 press, 2 release, 3 motion, 4 key
    // down, 5 key up.
    struct Event {
        int type = 0;
        int a = 0;
        int b = 0;
        int c = 0;
    };
    bool next_event(Event& e);
    void dispatch(const Event& e, PlatformEvents& events);
    void animate(uint64_t now);
    int next_wake_in(uint64_t now) const;
    bool pointer_animates() const;
    void update_cursor();

    bool virtual_ = false;
    uint64_t clock_ms_ = 0;  // the virtual clock
    double started_ms_ = 0;  // the page's clock at start-up
    std::FILE* trace_ = nullptr;
    PlatformEvents* events_ = nullptr;  // while the page's loop runs the program
    bool closed_ = false;
    bool finished_ = false;      // the closed hook has run
    bool hidden_ = false;        // the page is hidden
    bool pointer_over_ = false;  // the pointer is over the canvas
    int pointer_counter_ = 0;
    PointerImage pointer_ = PointerImage::Animated;
    int pointer_frames_ = 0;
    int pointer_frame_ = -1;
    uint64_t pointer_started_ = 0;
    char clipboard_[1024] = {};  // the virtual clock's private clipboard
    void (*after_event_)(void*) = nullptr;
    void* after_event_data_ = nullptr;
    void (*on_closed_)(void*) = nullptr;
    void* on_closed_data_ = nullptr;
};

}  // namespace qv
