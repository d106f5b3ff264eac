// The headless backend: no window, no audio device. It draws into the same
// in-memory canvas, keeps a virtual clock that runs through every busy
// period at once (settle), and records the cues played and the panels shown
// (optionally printing each as "cue: NAME" / "panel: NAME" to a stream).
#pragma once

#include <cstdio>

#include "shell/platform/platform_base.h"

namespace qv {

class HeadlessPlatform : public PlatformBase {
  public:
    static constexpr int kMaxLog = 256;
    static constexpr size_t kClipboardSize = 1024;

    bool load(char* error, size_t error_size) override;
    void show_window() override {}
    void present() override { ++presents_; }
    uint64_t now_ms() override { return clock_ms_; }
    void settle(PlatformEvents& events) override;
    int play_cue(const char* name) override;
    void stop_cue() override { ++stops_; }
    void set_pointer(PointerImage image) override { pointer_ = image; }
    void hide_pointer() override { --pointer_counter_; }
    void show_pointer() override { ++pointer_counter_; }
    void minimise() override { minimised_ = true; }
    bool is_minimised() override { return minimised_; }
    void run(PlatformEvents& events) override;
    void close() override { closed_ = true; }
    void note_panel(const char* name) override;
    void show_error(const char* message) override;
    // The clipboard is a private buffer of kClipboardSize - 1 characters.
    bool set_clipboard_text(const char* text) override;
    size_t clipboard_text(char* out, size_t size) override;

    // Moves the virtual clock on by ms, firing the timers that come due on the
    // way, each at its own time, and advancing the logo.
    void advance(int ms, PlatformEvents& events);

    // Lines "cue: NAME" and "panel: NAME" go to `trace` as they happen.
    void set_trace(std::FILE* trace) { trace_ = trace; }

    // What happened so far.
    int cue_count() const { return cue_count_; }
    const char* cue(int i) const { return cue_log_[i]; }
    int panel_count() const { return panel_count_; }
    const char* panel(int i) const { return panel_log_[i]; }
    int stop_count() const { return stops_; }
    bool pointer_visible() const { return pointer_counter_ >= 0; }
    PointerImage pointer() const { return pointer_; }
    bool closed() const { return closed_; }
    void restore() { minimised_ = false; }
    int presents() const { return presents_; }
    // The last start-up failure shown ("" when none).
    const char* shown_error() const { return shown_error_; }

  private:
    uint64_t clock_ms_ = 0;
    std::FILE* trace_ = nullptr;
    const char* cue_log_[kMaxLog] = {};
    int cue_count_ = 0;
    const char* panel_log_[kMaxLog] = {};
    int panel_count_ = 0;
    int stops_ = 0;
    int pointer_counter_ = 0;
    PointerImage pointer_ = PointerImage::Animated;
    bool minimised_ = false;
    bool closed_ = false;
    int presents_ = 0;
    char clipboard_[kClipboardSize] = {};
    char shown_error_[512] = {};
};

}  // namespace qv
