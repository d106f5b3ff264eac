/*
 * Holds the work shared by the backends. load checks the resources and decodes the cues and the
 * logo strip; find_cue serves the decoded cues, and the logo draws its frames into the canvas. The
 * timer slots keep due times, which fire_due_timers and next_timer_in read. next_due_in gives the
 * wait until the next logo frame or timer. The virtual clock helpers step from one due time to the
 * next, updating the logo and firing timers at each. Everything is measured on the backend's
 * now_ms.
 */
#include "shell/platform/platform_base.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

namespace qv {

namespace {

uint32_t read_le32(const unsigned char* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t read_le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool cue_damaged(const char* name, const char* why, char* error, size_t error_size) {
    std::snprintf(error, error_size, "resource \"%s\" is damaged: %s", name, why);
    return false;
}

// Checks that an image resource is present and a whole PNG.
bool check_image(const char* folder, const char* name, char* error, size_t error_size) {
    ResourceBytes bytes;
    if (!find_named_asset(folder, name, ".png", bytes)) {
        std::snprintf(error, error_size, "resource \"%s\" not found (%s/%s.png)", name, folder,
                      name);
        return false;
    }
    int width = 0;
    int height = 0;
    return check_skin_png(name, bytes, 0, 0, width, height, error, error_size);
}

}  // namespace

bool check_cue(const char* name, DecodedCue& out, char* error, size_t error_size) {
    ResourceBytes bytes;
    if (!find_named_asset("cues", name, ".wav", bytes)) {
        std::snprintf(error, error_size, "resource \"%s\" not found (cues/%s.wav)", name, name);
        return false;
    }
    const unsigned char* p = bytes.data;
    if (bytes.size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return cue_damaged(name, "not a WAVE file", error, error_size);
    uint32_t rate = 0;
    uint32_t frame_bytes = 0;
    size_t at = 12;
    // Each chunk is a 4-byte id, a 4-byte little-endian length and that many bytes, padded to an
    // even length; chunks other than fmt and data are skipped.
    while (bytes.size - at >= 8) {
        const unsigned char* chunk = p + at;
        const uint32_t length = read_le32(chunk + 4);
        // The length is compared with what remains rather than added to at, so a huge length
        // cannot overflow.
        if (length > bytes.size - at - 8) return cue_damaged(name, "truncated", error, error_size);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16) return cue_damaged(name, "bad format chunk", error, error_size);
            const uint16_t format = read_le16(chunk + 8);
            const uint16_t channels = read_le16(chunk + 10);
            // Offsets count the 8-byte chunk header: format at 8, channels at 10, rate at 12, bits
            // per sample at 22.
            const uint16_t bits = read_le16(chunk + 22);
            rate = read_le32(chunk + 12);
            if (format != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16) ||
                rate == 0)
                return cue_damaged(name, "not 8- or 16-bit PCM", error, error_size);
            frame_bytes = channels * (bits / 8u);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk before any fmt chunk is refused, since the frame size is still unknown.
            if (frame_bytes == 0) return cue_damaged(name, "no format chunk", error, error_size);
            out.name = name;
            // The cue keeps the whole file's bytes, not just the data chunk.
            out.wave = bytes;
            // Whole frames are converted to milliseconds in 64 bits, so length times 1000 cannot
            // overflow. Example: 44100 bytes of 16-bit mono at 22050 Hz is 22050 frames, or 1000
            // ms.
            out.duration_ms =
                static_cast<int>(uint64_t{length} / frame_bytes * 1000 / uint64_t{rate});
            return true;
        }
        // (length & 1) skips the pad byte after an odd-length chunk.
        at += 8 + length + (length & 1);
    }
    return cue_damaged(name, "no sound data", error, error_size);
}

void report_startup_error(Platform& platform, const char* program, const char* message) {
    std::fprintf(stderr, "%s: %s\n", program, message);
    platform.show_error(message);
}

bool PlatformBase::load(char* error, size_t error_size) {
    canvas_.resize(kWindowWidth, kWindowHeight);
    canvas_.track_changes();  // present() shows only the rows drawn
    for (int i = 0; i < kCueCount; ++i) {
        if (!check_cue(kCueNames[i], cues_[i], error, error_size)) return false;
    }
    if (!check_image("pointers", "rc_qvcursor", error, error_size) ||
        !check_image("pointers", "rc_qvcurblue", error, error_size) ||
        !check_image("skin", "qv_icon", error, error_size))
        return false;
    if (!load_skin_bitmap("RC_qvlogo", logo_.strip, error, error_size)) return false;
    logo_.frame_width = 100;
    logo_.frame_ms = 100;
    // Example: a 500-pixel strip holds 5 frames; a 450-pixel strip is refused.
    if (logo_.strip.width < logo_.frame_width || logo_.strip.width % logo_.frame_width != 0) {
        std::snprintf(error, error_size,
                      "resource \"RC_qvlogo\" is not a strip of 100-pixel frames");
        return false;
    }
    return true;
}

DecodedCue* PlatformBase::find_cue(const char* name) {
    for (DecodedCue& c : cues_) {
        // Slots that load did not fill have a null name and are skipped; names are compared
        // ignoring case.
        if (c.name && strcasecmp(c.name, name) == 0) return &c;
    }
    return nullptr;
}

void PlatformBase::start_logo(int x, int y) {
    if (logo_running_ && x == logo_x_ && y == logo_y_) return;  // already playing
    logo_running_ = true;
    logo_x_ = x;
    logo_y_ = y;
    logo_started_ms_ = now_ms();
    // Setting -1, which matches no frame, makes update_logo draw frame 0 at once.
    logo_frame_ = -1;
    update_logo(logo_started_ms_);
}

void PlatformBase::stop_logo() { logo_running_ = false; }

bool PlatformBase::update_logo(uint64_t now) {
    if (!logo_running_) return false;
    const int frames = logo_.strip.width / logo_.frame_width;
    // Example: 250 ms after the start, with 100 ms frames in a 5-frame strip, shows frame 2.
    const int frame = static_cast<int>(((now - logo_started_ms_) / logo_.frame_ms) % frames);
    if (frame == logo_frame_) return false;
    logo_frame_ = frame;
    copy_rect(logo_.strip, frame * logo_.frame_width, 0, logo_.frame_width, logo_.strip.height,
              canvas_, logo_x_, logo_y_);
    return true;
}

int PlatformBase::next_due_in(uint64_t now, bool include_timers) const {
    int64_t best = -1;
    auto consider = [&](uint64_t due) {
        // Due times already passed count as 0, never as negative.
        const int64_t in = due > now ? static_cast<int64_t>(due - now) : 0;
        if (best < 0 || in < best) best = in;
    };
    if (logo_running_) {
        const uint64_t elapsed = now - logo_started_ms_;
        // This is the time to the next frame boundary. Example with frame_ms 100: 230 ms elapsed
        // gives 70 ms, and an exact boundary gives a full 100.
        consider(now + (logo_.frame_ms - elapsed % logo_.frame_ms));
    }
    if (include_timers) {
        for (const TimerSlot& t : timers_)
            if (t.enabled) consider(t.due_ms);
    }
    return static_cast<int>(best);
}

void PlatformBase::set_timer(int id, int interval_ms, bool enabled) {
    TimerSlot& t = timers_[id];
    t.interval_ms = interval_ms;
    // A zero or negative interval leaves the timer disabled; its due time is measured from now_ms.
    t.enabled = enabled && interval_ms > 0;
    t.due_ms = now_ms() + static_cast<uint64_t>(interval_ms);
}

bool PlatformBase::fire_due_timers(uint64_t now, PlatformEvents& events) {
    bool fired = false;
    for (int id = 0; id < kTimerCount; ++id) {
        TimerSlot& t = timers_[id];
        if (!t.enabled || t.due_ms > now) continue;
        // The timer is rescheduled before its handler runs, so a set_timer call in the handler
        // wins. A late timer fires once, not once per missed interval.
        t.due_ms = now + static_cast<uint64_t>(t.interval_ms);
        fired = true;
        events.on_timer(id);  // may change this or any timer
    }
    return fired;
}

int PlatformBase::next_timer_in(uint64_t now) const {
    int next = -1;
    for (const TimerSlot& t : timers_) {
        if (!t.enabled) continue;
        const int in = t.due_ms > now ? static_cast<int>(t.due_ms - now) : 0;
        if (next < 0 || in < next) next = in;
    }
    return next;
}

void PlatformBase::advance_virtual_clock(uint64_t& clock_ms, int ms, const bool& closed,
                                         PlatformEvents& events) {
    const uint64_t end = clock_ms + static_cast<uint64_t>(ms > 0 ? ms : 0);
    while (!closed) {
        const int next = next_timer_in(clock_ms);
        // Stops when no timer comes due by end. Fired handlers may schedule new timers within that
        // span, so the loop looks again each time.
        if (next < 0 || clock_ms + static_cast<uint64_t>(next) > end) break;
        clock_ms += static_cast<uint64_t>(next);
        update_logo(clock_ms);
        fire_due_timers(clock_ms, events);
    }
    // The clock lands exactly on end, whatever fired on the way.
    if (clock_ms < end) clock_ms = end;
    update_logo(clock_ms);
}

void PlatformBase::settle_virtual_clock(uint64_t& clock_ms, const bool& closed,
                                        PlatformEvents& events) {
    // A timer handler that calls settle would re-enter this loop; the flag makes that inner call
    // return at once.
    if (settling_) return;
    settling_ = true;
    // Runs only while the program is busy; once the busy period ends, the remaining timers wait
    // for the next advance.
    while (!closed && events.busy()) {
        const int next = next_timer_in(clock_ms);
        if (next < 0) break;  // nothing could end it
        clock_ms += static_cast<uint64_t>(next);
        update_logo(clock_ms);
        fire_due_timers(clock_ms, events);
    }
    settling_ = false;
}

}  // namespace qv
