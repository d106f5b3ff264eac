#include "shell/platform/sdl_platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shell/platform/display_scale.h"
#include "shell/platform/platform_base.h"
#include "shell/platform/png_image.h"
#include "shell/platform/sdl_display.h"
#include "shell/platform/sdl_keys.h"
#include "shell/platform/sdl_screen.h"
#include "shell/platform/sdl_wayland_clipboard.h"
#include "shell/platform/sdl_x11_motion.h"
#include "shell/platform/shared_file_sweep.h"
#include "shell/platform/wayland_presenter.h"
#include "shell/platform/window_drag.h"

namespace qv {

namespace {

constexpr int kPointerFrameMs = 125;  // 8 frames a second
constexpr int kPointerSize = 32;
constexpr int kPastePollMs = 4;     // how often a paste's pipe is read while its text comes
constexpr int kPasteWaitMs = 2000;  // how long a paste waits for another program's text
constexpr int kSdlRetryMs = 50;     // between SDL's reads of it that found nothing

// Decodes an RGBA PNG (pointers, icon) into an SDL surface; null on failure.
SDL_Surface* load_rgba(const char* folder, const char* name, char* error, size_t error_size) {
    ResourceBytes bytes;
    if (!find_named_asset(folder, name, ".png", bytes)) {
        std::snprintf(error, error_size, "resource \"%s\" not found (%s/%s.png)", name, folder,
                      name);
        return nullptr;
    }
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    char why[128];
    if (!decode_png_argb(bytes, pixels, width, height, why, sizeof why)) {
        std::snprintf(error, error_size, "resource \"%s\" cannot be decoded: %s", name, why);
        return nullptr;
    }
    // A surface of its own, so that the pixels can be freed at once.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* rgba = view ? SDL_DuplicateSurface(view) : nullptr;
    if (view) SDL_FreeSurface(view);
    free_png_argb(pixels);
    if (!rgba)
        std::snprintf(error, error_size, "resource \"%s\" cannot be decoded: %s", name,
                      SDL_GetError());
    return rgba;
}

class SdlPlatform : public PlatformBase {
  public:
    SdlPlatform(SDL_Window* window, int scale, std::unique_ptr<SdlScreen> screen)
        : window_(window), scale_(scale), screen_(std::move(screen)) {
        const char* driver = SDL_GetCurrentVideoDriver();
        on_x11_ = driver && std::strcmp(driver, "x11") == 0;
        // The X server's motion events, for a window that follows a drag.
        if (on_x11_) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        SDL_StartTextInput();  // the characters the keyboard layout types
        wayland_clipboard_ = WaylandClipboard::open(window_);
    }
    ~SdlPlatform() override {
        if (audio_) SDL_CloseAudioDevice(audio_);
        for (SDL_Cursor* c : animated_) SDL_FreeCursor(c);
        if (blue_) SDL_FreeCursor(blue_);
        screen_.reset();
        wayland_clipboard_.reset();
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    bool load(char* error, size_t error_size) override {
        if (!PlatformBase::load(error, error_size)) return false;
        SDL_Surface* icon = load_rgba("skin", "qv_icon", error, error_size);
        if (!icon) return false;
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
        if (!load_pointers(error, error_size)) return false;
        open_audio();
        return true;
    }

    void show_window() override {
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
        hidden_ = false;
        pointer_inside_ = SDL_GetMouseFocus() == window_;
        present_all();
    }

    // Only the rows drawn since the last call; nothing while the window
    // cannot be seen (they wait for it to come back).
    void present() override {
        if (hidden_ || failed_) return;
        if (!canvas_.has_changes() && screen_->show_again_in() != 0) return;
        Rect rects[kMaxRects];
        const int count = canvas_.take_changes(rects, kMaxRects);
        char error[320];
        if (screen_->show(canvas_, rects, count, error, sizeof error)) return;
        std::fprintf(stderr, "quorvel: the window cannot be drawn: %s\n", error);
        failed_ = true;
        closed_ = true;
    }

    uint64_t now_ms() override { return SDL_GetTicks64(); }

    int play_cue(const char* name) override {
        DecodedCue* cue = find_cue(name);
        if (!cue) return 0;
        if (sound_on_ && cue->samples.empty()) {
            char error[256];
            if (!decode_cue(*cue, error, sizeof error))
                std::fprintf(stderr, "quorvel: %s\n", error);  // played silently
        }
        if (sound_on_ && !cue->samples.empty() && !audio_) audio_ = open_device();
        if (audio_ && !cue->samples.empty()) {
            SDL_ClearQueuedAudio(audio_);
            SDL_QueueAudio(audio_, cue->samples.data(), static_cast<Uint32>(cue->samples.size()));
            SDL_PauseAudioDevice(audio_, 0);
            audio_running_ = true;
        }
        return cue->duration_ms;
    }

    void stop_cue() override { close_audio(); }

    void set_pointer(PointerImage image) override {
        pointer_ = image;
        pointer_frame_ = 0;
        pointer_started_ = now_ms();
        // A display without colour cursors has neither image: the system pointer stays.
        SDL_Cursor* cursor = image == PointerImage::Blue ? blue_
                             : animated_.empty()         ? nullptr
                                                         : animated_[0];
        if (cursor) SDL_SetCursor(cursor);
    }
    void hide_pointer() override {
        --pointer_counter_;
        SDL_ShowCursor(pointer_counter_ >= 0 ? SDL_ENABLE : SDL_DISABLE);
    }
    void show_pointer() override {
        ++pointer_counter_;
        SDL_ShowCursor(pointer_counter_ >= 0 ? SDL_ENABLE : SDL_DISABLE);
    }

    void show_error(const char* message) override {
        const char* quiet = std::getenv("QUORVEL_NO_MESSAGE_BOX");
        if (quiet && *quiet) return;
        // Blocks until the user closes it; fails at once without a desktop.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorvel cannot start", message, nullptr);
    }

    void minimise() override { SDL_MinimizeWindow(window_); }
    bool is_minimised() override {
        return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    }
    void close() override { closed_ = true; }

    bool set_clipboard_text(const char* text) override {
        if (wayland_clipboard_) return wayland_clipboard_->set_text(text);
        return SDL_SetClipboardText(text) == 0;
    }

    size_t clipboard_text(char* out, size_t size) override {
        if (size > 0) out[0] = '\0';
        if (wayland_clipboard_) {
            if (paste_ready_) {  // another program's text, read meanwhile
                paste_ready_ = false;
                return copy_text(paste_text_, out, size);
            }
            wayland_clipboard_->dispatch();
            if (const char* own = wayland_clipboard_->own_text()) {
                std::snprintf(out, size, "%s", own);
                return std::strlen(own);
            }
            if (!wayland_clipboard_->start_read(now_ms())) return 0;
            paste_reading_ = true;
            return kClipboardPending;
        }
        std::string text;
        sdl_clipboard_text(text);
        return copy_text(text, out, size);
    }

    bool failed() const override { return failed_; }

    // The one event loop: a paste's text on its way from another program,
    // timers (the window's busy periods among them), the logo and pointer
    // animations while they can be seen, and events, each batch followed by
    // one present of what it drew. Sleeps until the next of these is due.
    void run(PlatformEvents& events) override {
        events_ = &events;
        while (!closed_) {
            if (wayland_clipboard_) wayland_clipboard_->dispatch();  // requests for a copy
            if (paste_reading_) poll_paste(events);
            fire_due_timers(now_ms(), events);
            if (closed_) break;
            animate(now_ms());
            present();
            const int wait = next_wake_in(now_ms());
            SDL_Event e;
            const int got =
                wait < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, wait > 0 ? wait : 1);
            if (!got) continue;
            do dispatch(e, events);
            while (!closed_ && SDL_PollEvent(&e));
            present();
        }
        stop_cue();
        events_ = nullptr;
    }

  private:
    // The clipboard's text as SDL reads it; false when the clipboard holds
    // no text at all.
    static bool sdl_clipboard_text(std::string& out) {
        out.clear();
        if (!SDL_HasClipboardText()) return false;
        char* text = SDL_GetClipboardText();  // SDL's own copy, freed at once
        if (text) out = text;
        SDL_free(text);
        return true;
    }

    // Copies `text` as clipboard_text does; returns its full length.
    static size_t copy_text(const std::string& text, char* out, size_t size) {
        if (size > 0) {
            const size_t kept = text.size() < size - 1 ? text.size() : size - 1;
            std::memcpy(out, text.data(), kept);
            out[kept] = '\0';
        }
        return text.size();
    }

    // Reads what the pipe holds; once the text is whole (or will not come),
    // hands it over and replays the input held back meanwhile.
    void poll_paste(PlatformEvents& events) {
        const uint64_t now = now_ms();
        if (!paste_via_sdl_) {
            bool complete = false;
            const std::string* text = wayland_clipboard_->poll_read(now, complete);
            if (!text) return;
            paste_text_ = *text;
            // A compositor that serves only the newest offer made to a program
            // (weston) closes this one's pipe at once: SDL's offer is the
            // newest. SDL reads it, giving the sender 14 ms; when that finds
            // nothing, it is asked again until the paste's time is up (the
            // offer may also be gone a moment while the keyboard focus
            // moves). A clipboard without text at the first asking is empty.
            if (complete && paste_text_.empty()) {
                paste_via_sdl_ = true;
                sdl_asked_ = false;
                sdl_retry_at_ = now;
                sdl_retry_until_ = now + kPasteWaitMs;
            }
        }
        if (paste_via_sdl_) {
            if (now < sdl_retry_at_) return;
            const bool has_text = sdl_clipboard_text(paste_text_);
            const bool first = !sdl_asked_;
            sdl_asked_ = true;
            if ((has_text || !first) && paste_text_.empty() && now < sdl_retry_until_) {
                sdl_retry_at_ = now + kSdlRetryMs;
                return;
            }
            paste_via_sdl_ = false;
        }
        paste_reading_ = false;
        paste_ready_ = true;
        events.on_clipboard_ready();
        paste_ready_ = false;
        size_t next = 0;
        while (next < held_input_.size() && !paste_reading_ && !closed_)
            dispatch(held_input_[next++], events);
        held_input_.erase(held_input_.begin(), held_input_.begin() + static_cast<long>(next));
        present();
    }

    static bool is_input(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_KEYDOWN:
            case SDL_KEYUP:
            case SDL_TEXTINPUT:
                return true;
            default:
                return false;
        }
    }

    // A left press on the bare background arms a drag (window_drag.h).
    void arm_drag(const SDL_MouseButtonEvent& press, int x, int y, int button,
                  PlatformEvents& events) {
        drag_.press(button, button == 0 && events.is_drag_area(x, y));
        if (!on_x11_ || button != 0) return;
        // Where the pointer was on the screen when pressed (it may have
        // moved on since the event was queued).
        SDL_GetWindowPosition(window_, &drag_window_x_, &drag_window_y_);
        drag_pointer_x_ = drag_window_x_ + press.x;
        drag_pointer_y_ = drag_window_y_ + press.y;
        moved_x_ = drag_window_x_;
        moved_y_ = drag_window_y_;
    }

    // On Wayland the compositor moves the window (for the press's serial,
    // refused once that button is up) and ends the move at the release
    // itself.
    void start_wayland_move() {
        if (wayland_clipboard_) wayland_clipboard_->start_move();
        drag_.cancel();
    }

    // On X11 the window moves itself by the pointer's travel since the
    // press, read from the X server's motion events (sdl_x11_motion.h).
    void follow_x11_motion(const SDL_SysWMmsg* msg) {
        int pointer_x = 0;
        int pointer_y = 0;
        bool left_held = false;
        if (!x11_pointer_motion(msg, pointer_x, pointer_y, left_held)) return;
        if (drag_.motion(left_held) == WindowDrag::Step::None) return;
        const int x = drag_window_x_ + pointer_x - drag_pointer_x_;
        const int y = drag_window_y_ + pointer_y - drag_pointer_y_;
        if (x == moved_x_ && y == moved_y_) return;
        moved_x_ = x;
        moved_y_ = y;
        SDL_SetWindowPosition(window_, x, y);
    }

    bool load_pointers(char* error, size_t error_size) {
        // On Wayland each colour pointer is drawn in a file SDL leaves in
        // $XDG_RUNTIME_DIR: their names go as soon as the pointers exist.
        SharedFileSweep sweep(on_x11_ ? nullptr : std::getenv("XDG_RUNTIME_DIR"), "sdl-shared-");
        const bool loaded = create_pointers(error, error_size);
        sweep.remove_new();
        return loaded;
    }

    bool create_pointers(char* error, size_t error_size) {
        SDL_Surface* strip = load_rgba("pointers", "rc_qvcursor", error, error_size);
        if (!strip) return false;
        for (int x = 0; x + kPointerSize <= strip->w; x += kPointerSize) {
            SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kPointerSize, kPointerSize, 32,
                                                                SDL_PIXELFORMAT_ARGB8888);
            SDL_Rect from{x, 0, kPointerSize, kPointerSize};
            SDL_SetSurfaceBlendMode(strip, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(strip, &from, frame, nullptr);
            SDL_Cursor* cursor = SDL_CreateColorCursor(frame, 0, 0);
            SDL_FreeSurface(frame);
            if (cursor) animated_.push_back(cursor);
        }
        SDL_FreeSurface(strip);
        SDL_Surface* blue = load_rgba("pointers", "rc_qvcurblue", error, error_size);
        if (!blue) return false;
        blue_ = SDL_CreateColorCursor(blue, 0, 0);
        SDL_FreeSurface(blue);
        if (animated_.empty() || !blue_) {
            // A display without colour cursors keeps the system pointer.
            std::fprintf(stderr, "quorvel: colour pointers unavailable: %s\n", SDL_GetError());
        }
        return true;
    }

    // An open device keeps its mixing thread busy, paused or not: it is
    // closed once the queue has played out (closing waits for the buffer
    // that plays, 16 ms at most), and opened again for the next cue.
    void close_audio_when_drained() {
        if (audio_running_ && SDL_GetQueuedAudioSize(audio_) == 0) close_audio();
    }
    void close_audio() {
        if (!audio_) return;
        SDL_ClearQueuedAudio(audio_);
        SDL_CloseAudioDevice(audio_);
        audio_ = 0;
        audio_running_ = false;
    }

    // Opens the default audio device for 8-bit mono at kCueRate, in 16 ms
    // buffers; what the audio libraries print on the way is kept off stderr.
    static SDL_AudioDeviceID open_device() {
        std::fflush(stderr);
        const int saved_stderr = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_stderr >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
        SDL_AudioSpec want{};
        want.freq = kCueRate;
        want.format = AUDIO_U8;
        want.channels = 1;
        want.samples = 128;
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (saved_stderr >= 0) {
            std::fflush(stderr);
            dup2(saved_stderr, STDERR_FILENO);
            ::close(saved_stderr);
        }
        return device;
    }

    // Starts the audio subsystem and tries the default device. Without one
    // the program plays silently and says so in one line; what the audio
    // libraries print on the way (a page of ALSA configuration errors) is
    // kept off stderr.
    void open_audio() {
        std::fflush(stderr);
        const int saved_stderr = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_stderr >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (saved_stderr >= 0) {
            std::fflush(stderr);
            dup2(saved_stderr, STDERR_FILENO);
            ::close(saved_stderr);
        }
        if (started) audio_ = open_device();  // the please-wait cue comes next
        sound_on_ = audio_ != 0;
        if (!sound_on_) std::fprintf(stderr, "quorvel: sound is off (%s)\n", SDL_GetError());
    }

    // The whole canvas again (an expose, a restore, lost drawing resources).
    void present_all() {
        canvas_.mark_changed(0, 0, canvas_.width, canvas_.height);
        present();
    }

    bool pointer_animates() const {
        return pointer_ == PointerImage::Animated && animated_.size() > 1 && pointer_inside_ &&
               !hidden_ && pointer_counter_ >= 0;
    }

    // Milliseconds until the loop has something to do (-1: only events):
    // a paste's pipe to read, a timer, the logo's next frame and the
    // pointer's while they can be seen, a cue that has played out (its
    // device is then paused).
    int next_wake_in(uint64_t now) const {
        int best = next_timer_in(now);
        auto consider = [&best](int in) {
            if (in >= 0 && (best < 0 || in < best)) best = in;
        };
        if (paste_reading_) consider(kPastePollMs);
        if (!hidden_) consider(next_due_in(now, false));
        if (!hidden_) consider(screen_->show_again_in());
        if (pointer_animates())
            consider(kPointerFrameMs -
                     static_cast<int>((now - pointer_started_) % kPointerFrameMs));
        if (audio_running_)
            consider(static_cast<int>(SDL_GetQueuedAudioSize(audio_) * 1000ull / kCueRate) + 1);
        return best;
    }

    void animate(uint64_t now) {
        close_audio_when_drained();
        if (!hidden_) update_logo(now);
        if (pointer_animates()) {
            const size_t frame =
                static_cast<size_t>((now - pointer_started_) / kPointerFrameMs) % animated_.size();
            if (frame != pointer_frame_) {
                pointer_frame_ = frame;
                SDL_SetCursor(animated_[frame]);
            }
        }
    }

    void window_event(Uint8 what) {
        switch (what) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                hidden_ = true;  // nothing is drawn until it is back
                return;
            case SDL_WINDOWEVENT_ENTER:
                pointer_inside_ = true;
                return;
            case SDL_WINDOWEVENT_LEAVE:
                pointer_inside_ = false;
                return;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The canvas is the window as last drawn: show it again.
                hidden_ = false;
                present_all();
                return;
            default:
                return;
        }
    }

    void dispatch(const SDL_Event& e, PlatformEvents& events) {
        if (paste_reading_ && is_input(e)) {
            // What follows a paste acts after it, in order.
            if (held_input_.size() < kMaxHeldInput) held_input_.push_back(e);
            return;
        }
        switch (e.type) {
            case SDL_QUIT:
                events.on_quit_request();
                break;
            case SDL_WINDOWEVENT:
                window_event(e.window.event);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT  ? 1
                                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
                if (button < 0) break;
                const int x = e.button.x / scale_;
                const int y = e.button.y / scale_;
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    arm_drag(e.button, x, y, button, events);
                    events.on_mouse_press(x, y, button);
                } else {
                    drag_.release(button);
                    events.on_mouse_release(x, y, button);
                }
                break;
            }
            case SDL_SYSWMEVENT:
                if (on_x11_) follow_x11_motion(e.syswm.msg);
                break;
            case SDL_MOUSEMOTION: {
                pointer_inside_ = true;
                if (on_x11_) {
                    if (drag_.following()) break;  // the window moves under the pointer
                } else if (drag_.motion((e.motion.state & SDL_BUTTON_LMASK) != 0) ==
                           WindowDrag::Step::Start) {
                    start_wayland_move();
                    break;
                }
                events.on_mouse_motion(e.motion.x / scale_, e.motion.y / scale_);
                break;
            }
            case SDL_KEYDOWN:
                if (is_close_chord(e.key.keysym)) {
                    // A window manager that binds Alt+F4 closes the window
                    // itself; where the compositor passes it on, the window
                    // takes it as the same close request.
                    events.on_quit_request();
                    break;
                }
                dispatch_key(e, events);
                break;
            case SDL_KEYUP:
            case SDL_TEXTINPUT:
                dispatch_key(e, events);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                screen_->lost();
                present_all();
                break;
            default:
                break;
        }
    }

    // Alt+F4, with no other modifier.
    static bool is_close_chord(const SDL_Keysym& key) {
        const Uint16 mods = key.mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_ALT | KMOD_GUI);
        return key.sym == SDLK_F4 && (mods & KMOD_ALT) && !(mods & ~KMOD_ALT);
    }

    // The calculator keys of a keyboard or text event (see sdl_keys.h).
    void dispatch_key(const SDL_Event& e, PlatformEvents& events) {
        KeyEdge edges[KeyReader::kMaxEdges];
        const int count = keys_.read(e, edges);
        for (int i = 0; i < count && !closed_; ++i) events.on_key(edges[i].key, edges[i].down);
    }

    SDL_Window* window_;
    int scale_ = 1;
    PlatformEvents* events_ = nullptr;  // while run() runs
    std::unique_ptr<SdlScreen> screen_;
    std::unique_ptr<WaylandClipboard> wayland_clipboard_;  // on Wayland only
    KeyReader keys_;
    bool on_x11_ = false;
    bool paste_reading_ = false;  // another program's text is on its way
    bool paste_ready_ = false;    // ... and has come: clipboard_text returns it
    bool paste_via_sdl_ = false;  // ... read by SDL, again and again
    bool sdl_asked_ = false;      // ... at least once
    uint64_t sdl_retry_at_ = 0;
    uint64_t sdl_retry_until_ = 0;
    std::string paste_text_;
    std::vector<SDL_Event> held_input_;  // input that came while it was on its way
    static constexpr size_t kMaxHeldInput = 256;
    WindowDrag drag_;
    int drag_window_x_ = 0;  // the window's and the pointer's screen
    int drag_window_y_ = 0;  // positions at the press that armed the drag
    int drag_pointer_x_ = 0;
    int drag_pointer_y_ = 0;
    int moved_x_ = 0;  // where the window was last moved to
    int moved_y_ = 0;
    SDL_AudioDeviceID audio_ = 0;  // open while a cue plays
    bool sound_on_ = false;        // a device could be opened at start-up
    bool audio_running_ = false;
    std::vector<SDL_Cursor*> animated_;
    SDL_Cursor* blue_ = nullptr;
    PointerImage pointer_ = PointerImage::Animated;
    size_t pointer_frame_ = 0;
    uint64_t pointer_started_ = 0;
    int pointer_counter_ = 0;
    bool closed_ = false;
    bool failed_ = false;
    bool hidden_ = true;           // not shown yet, minimised or hidden
    bool pointer_inside_ = false;  // the pointer is over the window
    static constexpr int kMaxRects = 8;
};

}  // namespace

std::unique_ptr<Platform> make_sdl_platform(char* error, size_t error_size) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window surface is updated in small rectangles; the native (shared
    // memory) framebuffer does that without a GPU or software-GL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A borderless window needs no decoration library on Wayland.
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::snprintf(error, error_size, "cannot start SDL: %s", SDL_GetError());
        return nullptr;
    }
    if (!open_display(error, error_size)) {
        SDL_Quit();
        return nullptr;
    }
    // Created at 800 x 600 window units; where the compositor scales
    // windows (Wayland at scale 2) it has more pixels than units. On Wayland
    // the program's own subsurface has those pixels (wayland_presenter.h).
    const bool wayland = WaylandScreen::wanted();
    SDL_Window* window = SDL_CreateWindow(
        "Quorvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth, kWindowHeight,
        SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | (wayland ? 0 : SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        std::snprintf(error, error_size, "cannot create the window: %s", SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<WaylandScreen> wayland_screen;
    int compositor_scale = 1;
    if (wayland) {
        char why[200];
        wayland_screen = WaylandScreen::open(window, why, sizeof why);
        if (!wayland_screen) {
            std::snprintf(error, error_size, "the window cannot be drawn: %s", why);
            SDL_DestroyWindow(window);
            SDL_Quit();
            return nullptr;
        }
        compositor_scale = wayland_screen->compositor_scale();
    } else {
        int pixel_w = 0;
        int pixel_h = 0;
        SDL_GetWindowSizeInPixels(window, &pixel_w, &pixel_h);
        if (pixel_w / kWindowWidth > 1) compositor_scale = pixel_w / kWindowWidth;
    }
    float dpi = 0;
    SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr);  // leaves 0 when unknown
    SDL_Rect usable{0, 0, kWindowWidth, kWindowHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const WindowScale scale = choose_window_scale(compositor_scale, std::getenv("QUORVEL_SCALE"),
                                                  dpi, usable.w, usable.h);
    if (scale.window > 1) {
        SDL_SetWindowSize(window, kWindowWidth * scale.window, kWindowHeight * scale.window);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    std::unique_ptr<SdlScreen> screen;
    if (wayland_screen) {
        wayland_screen->set_window_scale(scale.window);
        screen = std::move(wayland_screen);
    } else {
        screen = make_sdl_screen(window, scale.pixels, error, error_size);
    }
    if (!screen) {
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    return std::make_unique<SdlPlatform>(window, scale.window, std::move(screen));
}

}  // namespace qv
