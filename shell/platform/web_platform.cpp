/*
 * Implements the browser backend by handing drawing, the cursor, audio, the clipboard and status
 * to the imported JavaScript functions, or, with the virtual clock, keeping its own time and
 * writing cues and panels to the trace stream. run stores the event sink and sets g_running, then
 * each call of the exported qv_web_pump runs pump: it reads the page's state, dispatches the
 * queued events, fires due timers, animates the logo and the pointer, presents the changed
 * rectangles and arms the next timeout. A close is acted on inside pump, where finished_ makes
 * every later pump return at once.
 */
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
void qv_web_schedule(int timeout_ms);  // the next qv_web_pump, -1: none
int qv_web_page_state();               // kPageHidden | kPointerOver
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
// Cursor codes for qv_web_set_cursor: these two negative values pick the hidden and blue pointers,
// and 0 and up pick a frame of the animated strip.
constexpr int kCursorHidden = -2;
constexpr int kCursorBlue = -1;
// Bits of qv_web_page_state's result, tested separately in pump.
constexpr int kPageHidden = 1;
constexpr int kPointerOver = 2;
// The most rectangles one present sends; take_changes is given this limit.
constexpr int kMaxRects = 16;

// Type codes from qv_web_next_event; 0 means the queue is empty.
enum EventType { kPress = 1, kRelease = 2, kMotion = 3, kKeyDown = 4, kKeyUp = 5 };

// Lets the exported qv_web_pump reach the instance; null until run, so pumps before then do
// nothing.
WebPlatform* g_running = nullptr;  // the platform the page's loop drives

// Decodes pointers/<name>.png with its alpha; null with a message on failure.
uint32_t* decode_pointer(const char* name, int& width, int& height, char* error,
                         size_t error_size) {
    ResourceBytes bytes;
    uint32_t* pixels = nullptr;
    // Preset so the message still gives a reason when find_named_asset fails and the decoder never
    // writes one.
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
    // now_ms counts real time from this point.
    started_ms_ = qv_web_now_ms();
    qv_web_init(virtual_ ? 0 : 1);
    // The page's canvas starts black, as the bitmap does.
    present();
    // The virtual clock has no audio and no cursor, so it neither registers cues nor needs the
    // pointer images.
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
    // Both pointers must be 32 pixels high, and the strip at least one 32-pixel frame wide; the
    // count set_pointer_images returns becomes pointer_frames_. Both buffers are freed before a
    // size failure is reported.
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
    // While the page is hidden the changes are not taken, so the first present after it is shown
    // sends them all.
    if (hidden_ || !canvas_.has_changes()) return;
    Rect rects[kMaxRects];
    const int count = canvas_.take_changes(rects, kMaxRects);
    for (int i = 0; i < count; ++i)
        qv_web_blit(canvas_.pixels.data(), rects[i].x, rects[i].y, rects[i].w, rects[i].h);
}

uint64_t WebPlatform::now_ms() {
    if (virtual_) return clock_ms_;
    // Truncates the double difference to whole milliseconds since load.
    return static_cast<uint64_t>(qv_web_now_ms() - started_ms_);
}

void WebPlatform::settle(PlatformEvents& events) {
    if (virtual_) settle_virtual_clock(clock_ms_, closed_, events);
}

bool WebPlatform::next_event(Event& e) {
    int raw[3];
    // All three fields are copied even when the type is 0 and the event is not used.
    e.type = qv_web_next_event(raw);
    e.a = raw[0];
    e.b = raw[1];
    e.c = raw[2];
    return e.type != 0;
}

int WebPlatform::play_cue(const char* name) {
    const DecodedCue* cue = find_cue(name);
    // An unknown cue plays nothing and lasts 0 ms.
    if (!cue) return 0;
    if (virtual_) {
        if (trace_) std::fprintf(trace_, "cue: %s\n", cue->name);
    } else {
        qv_web_play_cue(cue->name);  // silent until the first gesture starts the audio
    }
    return cue->duration_ms;
}

void WebPlatform::stop_cue() {
    if (!virtual_) qv_web_stop_cue();
}

void WebPlatform::set_pointer(PointerImage image) {
    pointer_ = image;
    // Frame -1 and a new start time restart the animation from frame 0.
    pointer_frame_ = -1;
    pointer_started_ = now_ms();
    update_cursor();
}

void WebPlatform::hide_pointer() {
    // Hides and shows nest: after two hides the pointer comes back only after two shows.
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
    // Text plus its terminator must fit in 1024 bytes; longer text is refused and the previous
    // text is kept.
    if (length >= sizeof clipboard_) return false;
    std::memcpy(clipboard_, text, length + 1);
    return true;
}

size_t WebPlatform::clipboard_text(char* out, size_t size) {
    if (!virtual_) return qv_web_pasted_text(out, size);
    const size_t length = std::strlen(clipboard_);
    if (size == 0) return length;
    // Copies what fits and returns the whole length: a 10-character text with size 4 copies 3
    // characters and returns 10; size 0 writes nothing.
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

bool WebPlatform::pointer_animates() const {
    // Only a multi-frame strip, with the pointer shown, over the canvas, on a visible page, needs
    // timed frames.
    return pointer_ == PointerImage::Animated && pointer_frames_ > 1 && pointer_counter_ >= 0 &&
           pointer_over_ && !hidden_;
}

// Milliseconds until the loop has something to do (-1: only events): a
// timer, and the logo's and the pointer's next frames while they are seen.
int WebPlatform::next_wake_in(uint64_t now) const {
    int best = next_timer_in(now);
    // Negative means nothing to wait for; the smallest non-negative wait wins.
    auto consider = [&best](int in) {
        if (in >= 0 && (best < 0 || in < best)) best = in;
    };
    if (!hidden_) consider(next_due_in(now, false));
    if (pointer_animates())
        consider(kPointerFrameMs - static_cast<int>((now - pointer_started_) % kPointerFrameMs));
    return best;
}

void WebPlatform::animate(uint64_t now) {
    if (!hidden_) update_logo(now);
    if (pointer_animates()) {
        const int frame = static_cast<int>((now - pointer_started_) / kPointerFrameMs %
                                           static_cast<uint64_t>(pointer_frames_));
        // The cursor is sent only when the frame actually changes.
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
            // Key events with a code of 0 or less are dropped; unknown types fall to the default
            // and are ignored.
            if (e.a > 0) events.on_key(e.a, e.type == kKeyDown);
            break;
        default:
            return;
    }
}

void WebPlatform::run(PlatformEvents& events) {
    events_ = &events;
    g_running = this;
    // Runs the first turn and returns; later turns come from the page calling qv_web_pump.
    pump();
}

void WebPlatform::pump() {
    if (!events_ || finished_) return;
    PlatformEvents& events = *events_;
    const int state = qv_web_page_state();
    hidden_ = (state & kPageHidden) != 0;
    pointer_over_ = (state & kPointerOver) != 0;
    Event e;
    bool handled = false;
    // Once the program closes, the rest of the queue is left undispatched.
    while (!closed_ && next_event(e)) {
        dispatch(e, events);
        handled = true;
    }
    // The hook runs once per batch, and only if at least one event was dispatched.
    if (handled && after_event_) after_event_(after_event_data_);
    if (!closed_) fire_due_timers(now_ms(), events);
    if (!closed_) animate(now_ms());
    // Presents before the close is handled, so the last frame drawn reaches the canvas.
    present();
    if (closed_) {
        finished_ = true;
        // Cancels any pending timeout and stops the cue before the closed hook runs; finished_
        // keeps it from running twice.
        qv_web_schedule(-1);
        stop_cue();
        if (on_closed_) on_closed_(on_closed_data_);
        return;
    }
    // A hidden page sleeps until it is shown again (its timers then fire,
    // late), unless a busy period is under way: that one goes on.
    qv_web_schedule(hidden_ && !events.busy() ? -1 : next_wake_in(now_ms()));
}

}  // namespace qv

// The page's loop: every browser event the program takes and the timeout
// armed by qv_web_schedule.
extern "C" EMSCRIPTEN_KEEPALIVE void qv_web_pump() {
    if (qv::g_running) qv::g_running->pump();
}
