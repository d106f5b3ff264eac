/*
 * Implements the headless backend's virtual time and its records. Clock movement goes through
 * PlatformBase's advance and settle helpers on clock_ms_ and closed_. Cues are looked up among
 * those decoded by load, so their durations drive the program's timers. Cues, panels, errors and
 * clipboard text are kept in fixed buffers for the tests to read back.
 */
#include "shell/platform/headless_platform.h"

#include <cstdio>
#include <cstring>

namespace qv {

bool HeadlessPlatform::load(char* error, size_t error_size) {
    // Decoding needs no video or audio device.
    return PlatformBase::load(error, error_size);
}

void HeadlessPlatform::settle(PlatformEvents& events) {
    settle_virtual_clock(clock_ms_, closed_, events);
}

int HeadlessPlatform::play_cue(const char* name) {
    const DecodedCue* cue = find_cue(name);  // its duration is all the clock needs
    if (!cue) return 0;
    // A full log drops the name, but the cue's duration is still returned, so timing is
    // unaffected.
    if (cue_count_ < kMaxLog) cue_log_[cue_count_++] = cue->name;
    if (trace_) std::fprintf(trace_, "cue: %s\n", cue->name);
    return cue->duration_ms;
}

void HeadlessPlatform::note_panel(const char* name) {
    if (panel_count_ < kMaxLog) panel_log_[panel_count_++] = name;
    if (trace_) std::fprintf(trace_, "panel: %s\n", name);
}

void HeadlessPlatform::show_error(const char* message) {
    std::snprintf(shown_error_, sizeof shown_error_, "%s", message);
}

bool HeadlessPlatform::set_clipboard_text(const char* text) {
    const size_t length = std::strlen(text);
    // Text of kClipboardSize characters or more is refused and the old text stays.
    if (length >= kClipboardSize) return false;
    std::memcpy(clipboard_, text, length + 1);
    return true;
}

size_t HeadlessPlatform::clipboard_text(char* out, size_t size) {
    const size_t length = std::strlen(clipboard_);
    // With no room at all, the full length still tells the caller what size is needed.
    if (size == 0) return length;
    const size_t kept = length < size - 1 ? length : size - 1;
    std::memcpy(out, clipboard_, kept);
    out[kept] = '\0';
    return length;
}

void HeadlessPlatform::advance(int ms, PlatformEvents& events) {
    advance_virtual_clock(clock_ms_, ms, closed_, events);
}

void HeadlessPlatform::run(PlatformEvents& events) {
    // Nothing arrives from outside: let the timers run until closed, bounded.
    for (int i = 0; i < 1000 && !closed_; ++i) advance(1000, events);
}

}  // namespace qv
