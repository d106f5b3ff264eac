// What both backends share: the cues (checked at start-up, their samples
// decoded when first played), the logo strip, the timers and the logo's
// frame clock. Backends add only their clock, screen and sound.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/platform/platform.h"

namespace qv {

// The cues the program plays.
inline constexpr const char* kCueNames[] = {"RC_plswait", "RC_qv_ready", "RC_qv_now_dis",
                                            "RC_minim", "RC_diagno"};
constexpr int kCueCount = 5;
constexpr int kTimerCount = 4;

struct DecodedCue {
    const char* name = nullptr;
    ResourceBytes wave;            // the embedded WAVE file
    int duration_ms = 0;           // from its header
    std::vector<uint8_t> samples;  // unsigned 8-bit mono at kCueRate, once played
};
constexpr int kCueRate = 8000;

struct TimerSlot {
    bool enabled = false;
    int interval_ms = 0;
    uint64_t due_ms = 0;
};

class PlatformBase : public Platform {
  public:
    // Checks every cue (a PCM WAVE header whose data lies inside the file)
    // and the pointer and icon images (whole PNGs) without decoding them,
    // and decodes the logo strip, which the first paint shows.
    bool load(char* error, size_t error_size) override;
    void start_logo(int x, int y) override;
    void stop_logo() override;
    void set_timer(int id, int interval_ms, bool enabled) override;

    DecodedCue* find_cue(const char* name);
    const TimerSlot& timer(int id) const { return timers_[id]; }
    bool logo_running() const { return logo_running_; }

  protected:
    // Draws the logo frame due at `now` into the canvas; returns true when the
    // frame changed (the caller then shows the logo rectangle).
    bool update_logo(uint64_t now);
    // Milliseconds until the next logo frame or timer is due (-1: none).
    int next_due_in(uint64_t now, bool include_timers) const;
    // Fires every timer due at `now`, each once, re-arming periodic ones;
    // true when any fired.
    bool fire_due_timers(uint64_t now, PlatformEvents& events);
    // Runs a virtual clock `ms` forward: every timer due on the way fires at
    // its own time and the logo follows; stops early once `closed` is set.
    void advance_virtual_clock(uint64_t& clock_ms, int ms, const bool& closed,
                               PlatformEvents& events);
    // Runs a virtual clock on, as above, for as long as `events` is busy (see
    // Platform::settle). A call from a timer of that busy period returns at
    // once: the outer one goes on.
    void settle_virtual_clock(uint64_t& clock_ms, const bool& closed, PlatformEvents& events);
    // Milliseconds from `now` until the next enabled timer is due (-1: none).
    int next_timer_in(uint64_t now) const;
    Rect logo_rect() const { return Rect{logo_x_, logo_y_, logo_.frame_width, logo_.strip.height}; }

    DecodedCue cues_[kCueCount];
    Animation logo_;
    bool logo_running_ = false;
    int logo_x_ = 0;
    int logo_y_ = 0;
    uint64_t logo_started_ms_ = 0;
    int logo_frame_ = -1;
    TimerSlot timers_[kTimerCount];
    bool settling_ = false;
};

// A start-up failure: "program: message" on standard error, and the same
// message shown by the platform (a message box once the display is open).
void report_startup_error(Platform& platform, const char* program, const char* message);

// Finds the cue `name` (cues/<name>.wav) and reads its WAVE header: PCM,
// 8 or 16 bits, one or two channels, the data inside the file. Sets the
// name, the bytes and the duration; false with a message naming it.
bool check_cue(const char* name, DecodedCue& out, char* error, size_t error_size);

// Decodes a checked cue's samples to unsigned 8-bit mono at kCueRate.
// Allocates: once per cue, when it is first played.
bool decode_cue(DecodedCue& cue, char* error, size_t error_size);

}  // namespace qv
