#include "shell/platform/platform_base.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace qv {

bool decode_cue(const char* name, DecodedCue& out, char* error, size_t error_size) {
    ResourceBytes bytes;
    if (!find_named_asset("cues", name, ".wav", bytes)) {
        std::snprintf(error, error_size, "resource \"%s\" not found (cues/%s.wav)", name, name);
        return false;
    }
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        std::snprintf(error, error_size, "resource \"%s\" cannot be decoded: %s", name,
                      SDL_GetError());
        return false;
    }
    // Bring any other format to 8-bit mono at the common rate.
    SDL_AudioCVT cvt;
    const int built =
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_U8, 1, kCueRate);
    if (built < 0) {
        SDL_FreeWAV(buffer);
        std::snprintf(error, error_size, "resource \"%s\" has an unusable format: %s", name,
                      SDL_GetError());
        return false;
    }
    if (built == 0) {
        out.samples.assign(buffer, buffer + length);
    } else {
        std::vector<uint8_t> work(static_cast<size_t>(length) * cvt.len_mult);
        std::memcpy(work.data(), buffer, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        SDL_ConvertAudio(&cvt);
        out.samples.assign(work.begin(), work.begin() + cvt.len_cvt);
    }
    SDL_FreeWAV(buffer);
    out.name = name;
    out.duration_ms = static_cast<int>(out.samples.size() * 1000 / kCueRate);
    return true;
}

bool PlatformBase::load(char* error, size_t error_size) {
    canvas_.resize(kWindowWidth, kWindowHeight);
    for (int i = 0; i < kCueCount; ++i) {
        if (!decode_cue(kCueNames[i], cues_[i], error, error_size)) return false;
    }
    if (!load_skin_bitmap("RC_qvlogo", logo_.strip, error, error_size)) return false;
    logo_.frame_width = 100;
    logo_.frame_ms = 100;
    if (logo_.strip.width < logo_.frame_width || logo_.strip.width % logo_.frame_width != 0) {
        std::snprintf(error, error_size,
                      "resource \"RC_qvlogo\" is not a strip of 100-pixel frames");
        return false;
    }
    return true;
}

const DecodedCue* PlatformBase::find_cue(const char* name) const {
    for (const DecodedCue& c : cues_) {
        if (c.name && SDL_strcasecmp(c.name, name) == 0) return &c;
    }
    return nullptr;
}

void PlatformBase::start_logo(int x, int y) {
    if (logo_running_ && x == logo_x_ && y == logo_y_) return;  // already playing
    logo_running_ = true;
    logo_x_ = x;
    logo_y_ = y;
    logo_started_ms_ = now_ms();
    logo_frame_ = -1;
    update_logo(logo_started_ms_);
}

void PlatformBase::stop_logo() { logo_running_ = false; }

bool PlatformBase::update_logo(uint64_t now) {
    if (!logo_running_) return false;
    const int frames = logo_.strip.width / logo_.frame_width;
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
        const int64_t in = due > now ? static_cast<int64_t>(due - now) : 0;
        if (best < 0 || in < best) best = in;
    };
    if (logo_running_) {
        const uint64_t elapsed = now - logo_started_ms_;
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
    t.enabled = enabled && interval_ms > 0;
    t.due_ms = now_ms() + static_cast<uint64_t>(interval_ms);
}

bool PlatformBase::fire_due_timers(uint64_t now, PlatformEvents& events) {
    bool fired = false;
    for (int id = 0; id < kTimerCount; ++id) {
        TimerSlot& t = timers_[id];
        if (!t.enabled || t.due_ms > now) continue;
        t.due_ms = now + static_cast<uint64_t>(t.interval_ms);
        fired = true;
        events.on_timer(id);  // may change this or any timer
    }
    return fired;
}

}  // namespace qv
