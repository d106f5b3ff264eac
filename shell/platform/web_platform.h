// The browser backend: the canvas drawn into the page's <canvas>, pointer
// and keyboard events from the page, CSS pointers, Web Audio cues, the
// browser clipboard, the journal offered as a download. Built with
// emscripten; its browser half is web_platform.js.
//
// Two clocks: the real one (the calculator in the page, waits sleep through
// Asyncify while the logo and the pointer go on) and the virtual one of
// quorvel-keys (the page's script hook: waits take no time, cues and panels
// are traced, nothing is heard and no input is read).
#pragma once

#include <cstdio>

#include "shell/platform/platform_base.h"

namespace qv {

class WebPlatform : public PlatformBase {
  public:
    explicit WebPlatform(bool virtual_clock);

    bool load(char* error, size_t error_size) override;
    void show_window() override;
    // Shows the rectangles of the canvas that changed since the last call.
    void present() override;
    uint64_t now_ms() override;
    void wait_ms(int ms) override;
    void play_cue(const char* name, bool synchronous) override;
    void stop_cue() override;
    void set_pointer(PointerImage image) override;
    void hide_pointer() override;
    void show_pointer() override;
    // A page cannot be minimised: nothing happens.
    void minimise() override {}
    bool is_minimised() override { return false; }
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
    // Called after every handler in run(): the keep-state hook.
    void set_after_event(void (*hook)(void*), void* data) {
        after_event_ = hook;
        after_event_data_ = data;
    }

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
    int next_animation_in(uint64_t now) const;
    void update_cursor();

    bool virtual_ = false;
    uint64_t clock_ms_ = 0;  // the virtual clock
    double started_ms_ = 0;  // the page's clock at start-up
    std::FILE* trace_ = nullptr;
    Bitmap shown_;  // the canvas as last shown
    bool closed_ = false;
    int pointer_counter_ = 0;
    PointerImage pointer_ = PointerImage::Animated;
    int pointer_frames_ = 0;
    int pointer_frame_ = -1;
    uint64_t pointer_started_ = 0;
    // Releases that came during a blocking wait, delivered after it.
    static constexpr int kHeldReleases = 8;
    Event held_releases_[kHeldReleases];
    int held_release_count_ = 0;
    int held_release_next_ = 0;
    char clipboard_[1024] = {};  // the virtual clock's private clipboard
    void (*after_event_)(void*) = nullptr;
    void* after_event_data_ = nullptr;
};

}  // namespace qv
