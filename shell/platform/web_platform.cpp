#include "shell/platform/web_platform.h"

#include <emscripten.h>

#include <cstdio>
#include <cstring>

#include "shell/platform/png_image.h"

extern "C" {
// web_platform.js
void qv_web_init(int interactive);
void qv_web_blit(const uint32_t* pixels, int x, int y, int w, int h);
double qv_web_now_ms();
void qv_web_wait_event(int timeout_ms);  // sleeps (Asyncify)
int qv_web_next_event(int* out);
int qv_web_set_pointer_images(const uint32_t* strip, int strip_width, const uint32_t* blue);
void qv_web_set_cursor(int which);
void qv_web_add_cue(const char* name, const unsigned char* data, size_t size);
void qv_web_play_cue(const char* name);
void qv_web_stop_cue();
void qv_web_note_panel(const char* name);
int qv_web_set_clipboard(const char* text);
size_t qv_web_pasted_text(char* out, size_t size);
void qv_web_offer_download(const char* path);
void qv_web_status(const char* status, const char* message);
}

namespace qv {

namespace {

constexpr int kPointerFrameMs = 125;  // 8 frames a second
constexpr int kCursorHidden = -2;
constexpr int kCursorBlue = -1;

enum EventType { kPress = 1, kRelease = 2, kMotion = 3, kKeyDown = 4, kKeyUp = 5 };

// Decodes pointers/<name>.png with its alpha; null with a message on failure.
uint32_t* decode_pointer(const char* name, int& width, int& height, char* error,
                         size_t error_size) {
    ResourceBytes bytes;
    uint32_t* pixels = nullptr;
    char why[128] = "not found";
    if (find_named_asset("pointers", name, ".png", bytes) &&
        decode_png_argb(bytes, pixels, width, height, why, sizeof why))
        return pixels;
    std::snprintf(error, error_size, "resource \"%s\" cannot be decoded: %s", name, why);
    return nullptr;
}

}  // namespace

WebPlatform::WebPlatform(bool virtual_clock) : virtual_(virtual_clock) {}

bool WebPlatform::load(char* error, size_t error_size) {
    if (!PlatformBase::load(error, error_size)) return false;
    started_ms_ = qv_web_now_ms();
    qv_web_init(virtual_ ? 0 : 1);
    shown_.resize(kWindowWidth, kWindowHeight);
    // The page's canvas starts black, as the bitmap does.
    qv_web_blit(shown_.pixels.data(), 0, 0, kWindowWidth, kWindowHeight);
    if (virtual_) return true;
    for (const DecodedCue& cue : cues_) qv_web_add_cue(cue.name, cue.wave.data, cue.wave.size);
    int strip_w = 0, strip_h = 0, blue_w = 0, blue_h = 0;
    uint32_t* strip = decode_pointer("rc_qvcursor", strip_w, strip_h, error, error_size);
    if (!strip) return false;
    uint32_t* blue = decode_pointer("rc_qvcurblue", blue_w, blue_h, error, error_size);
    if (!blue) {
        free_png_argb(strip);
        return false;
    }
    const bool sized = strip_h == 32 && blue_w == 32 && blue_h == 32 && strip_w >= 32;
    if (sized) pointer_frames_ = qv_web_set_pointer_images(strip, strip_w, blue);
    free_png_argb(strip);
    free_png_argb(blue);
    if (!sized) {
        std::snprintf(error, error_size, "the pointer images are not 32 pixels high");
        return false;
    }
    return true;
}

void WebPlatform::show_window() {
    present();
    if (!virtual_) qv_web_status("ready", "");
}

void WebPlatform::present() {
    // Each band of changed rows goes out as one rectangle, as wide as its
    // changes.
    const uint32_t* now = canvas_.pixels.data();
    uint32_t* was = shown_.pixels.data();
    const int w = kWindowWidth;
    int y = 0;
    while (y < kWindowHeight) {
        int left = w, right = -1, top = y;
        for (; y < kWindowHeight; ++y) {
            const uint32_t* a = now + static_cast<size_t>(y) * w;
            const uint32_t* b = was + static_cast<size_t>(y) * w;
            if (std::memcmp(a, b, sizeof(uint32_t) * w) == 0) {
                if (right >= 0) break;  // the band ends
                top = y + 1;
                continue;
            }
            int l = 0;
            while (a[l] == b[l]) ++l;
            int r = w - 1;
            while (a[r] == b[r]) --r;
            if (l < left) left = l;
            if (r > right) right = r;
        }
        if (right < 0) break;
        for (int row = top; row < y; ++row)
            std::memcpy(was + static_cast<size_t>(row) * w + left,
                        now + static_cast<size_t>(row) * w + left,
                        sizeof(uint32_t) * (right - left + 1));
        qv_web_blit(now, left, top, right - left + 1, y - top);
    }
}

uint64_t WebPlatform::now_ms() {
    if (virtual_) return clock_ms_;
    return static_cast<uint64_t>(qv_web_now_ms() - started_ms_);
}

void WebPlatform::wait_ms(int ms) {
    if (virtual_) {
        if (ms <= 0) return;
        clock_ms_ += static_cast<uint64_t>(ms);
        update_logo(clock_ms_);
        return;
    }
    const uint64_t end = now_ms() + static_cast<uint64_t>(ms > 0 ? ms : 0);
    present();
    for (;;) {
        const uint64_t now = now_ms();
        if (now >= end) break;
        int timeout = static_cast<int>(end - now);
        const int anim = next_animation_in(now);
        if (anim >= 0 && anim < timeout) timeout = anim;
        qv_web_wait_event(timeout > 0 ? timeout : 1);
        // Input is dropped while the wait lasts, except releases: the key
        // that got the press still gets its release afterwards.
        int raw[3];
        int type;
        while ((type = qv_web_next_event(raw)) != 0) {
            if ((type == kRelease || type == kKeyUp) && held_release_count_ < kHeldReleases)
                held_releases_[held_release_count_++] = Event{type, raw[0], raw[1], raw[2]};
        }
        animate(now_ms());
    }
}

bool WebPlatform::next_event(Event& e) {
    if (held_release_next_ < held_release_count_) {
        e = held_releases_[held_release_next_++];
        return true;
    }
    held_release_count_ = held_release_next_ = 0;
    int raw[3];
    e.type = qv_web_next_event(raw);
    e.a = raw[0];
    e.b = raw[1];
    e.c = raw[2];
    return e.type != 0;
}

void WebPlatform::play_cue(const char* name, bool synchronous) {
    const DecodedCue* cue = find_cue(name);
    if (!cue) return;
    if (virtual_) {
        if (trace_) std::fprintf(trace_, "cue: %s\n", cue->name);
    } else {
        qv_web_play_cue(cue->name);  // silent until the first gesture starts the audio
    }
    if (synchronous) wait_ms(cue->duration_ms);
}

void WebPlatform::stop_cue() {
    if (!virtual_) qv_web_stop_cue();
}

void WebPlatform::set_pointer(PointerImage image) {
    pointer_ = image;
    pointer_frame_ = -1;
    pointer_started_ = now_ms();
    update_cursor();
}

void WebPlatform::hide_pointer() {
    --pointer_counter_;
    update_cursor();
}

void WebPlatform::show_pointer() {
    ++pointer_counter_;
    update_cursor();
}

void WebPlatform::update_cursor() {
    if (virtual_) return;
    if (pointer_counter_ < 0) {
        qv_web_set_cursor(kCursorHidden);
    } else if (pointer_ == PointerImage::Blue) {
        qv_web_set_cursor(kCursorBlue);
    } else {
        const uint64_t elapsed = now_ms() - pointer_started_;
        pointer_frame_ =
            pointer_frames_ > 0 ? static_cast<int>(elapsed / kPointerFrameMs % pointer_frames_) : 0;
        qv_web_set_cursor(pointer_frame_);
    }
}

void WebPlatform::show_error(const char* message) {
    if (!virtual_) qv_web_status("failed", message);
}

void WebPlatform::note_panel(const char* name) {
    if (virtual_) {
        if (trace_) std::fprintf(trace_, "panel: %s\n", name);
    } else {
        qv_web_note_panel(name);
    }
}

bool WebPlatform::set_clipboard_text(const char* text) {
    if (!virtual_) return qv_web_set_clipboard(text) != 0;
    const size_t length = std::strlen(text);
    if (length >= sizeof clipboard_) return false;
    std::memcpy(clipboard_, text, length + 1);
    return true;
}

size_t WebPlatform::clipboard_text(char* out, size_t size) {
    if (!virtual_) return qv_web_pasted_text(out, size);
    const size_t length = std::strlen(clipboard_);
    if (size == 0) return length;
    const size_t kept = length < size - 1 ? length : size - 1;
    std::memcpy(out, clipboard_, kept);
    out[kept] = '\0';
    return length;
}

void WebPlatform::journal_written(const char* path) {
    if (!virtual_) qv_web_offer_download(path);
}

void WebPlatform::advance(int ms, PlatformEvents& events) {
    advance_virtual_clock(clock_ms_, ms, closed_, events);
}

int WebPlatform::next_animation_in(uint64_t now) const {
    int best = next_due_in(now, false);
    if (pointer_ == PointerImage::Animated && pointer_frames_ > 1 && pointer_counter_ >= 0) {
        const int in =
            kPointerFrameMs - static_cast<int>((now - pointer_started_) % kPointerFrameMs);
        if (best < 0 || in < best) best = in;
    }
    return best;
}

void WebPlatform::animate(uint64_t now) {
    if (update_logo(now)) present();
    if (pointer_ == PointerImage::Animated && pointer_frames_ > 1 && pointer_counter_ >= 0) {
        const int frame = static_cast<int>((now - pointer_started_) / kPointerFrameMs %
                                           static_cast<uint64_t>(pointer_frames_));
        if (frame != pointer_frame_) {
            pointer_frame_ = frame;
            qv_web_set_cursor(frame);
        }
    }
}

void WebPlatform::dispatch(const Event& e, PlatformEvents& events) {
    switch (e.type) {
        case kPress:
            events.on_mouse_press(e.a, e.b, e.c);
            break;
        case kRelease:
            events.on_mouse_release(e.a, e.b, e.c);
            break;
        case kMotion:
            events.on_mouse_motion(e.a, e.b);
            break;
        case kKeyDown:
        case kKeyUp:
            if (e.a >= 0 && e.a <= static_cast<int>(KeyInput::Redo))
                events.on_key(static_cast<KeyInput>(e.a), e.type == kKeyDown);
            break;
        default:
            return;
    }
    present();
}

void WebPlatform::run(PlatformEvents& events) {
    while (!closed_) {
        fire_due_timers(now_ms(), events);
        if (closed_) break;
        animate(now_ms());
        Event e;
        bool handled = false;
        while (!closed_ && next_event(e)) {
            dispatch(e, events);
            handled = true;
        }
        if (handled && after_event_) after_event_(after_event_data_);
        if (closed_) break;
        const uint64_t now = now_ms();
        int wait = next_due_in(now, true);
        const int pointer_in = next_animation_in(now);
        if (pointer_in >= 0 && (wait < 0 || pointer_in < wait)) wait = pointer_in;
        qv_web_wait_event(wait < 0 ? -1 : (wait > 0 ? wait : 1));
    }
    stop_cue();
    present();
}

}  // namespace qv
