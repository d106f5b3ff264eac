// The platform layer: the window, its canvas, mouse events, timers, the
// pointer, the logo animation and the sound cues, behind plain types.
//
// Three backends implement it: the SDL window (sdl_platform.cpp), the
// browser page (web_platform.cpp) and a headless one (headless_platform.h)
// with no window or audio device and a virtual clock, used by the key-script
// runner and the tests. Everything is called on the one user-interface
// thread, from the backend's one event loop: no call blocks. Time the
// program must let pass (a cue to its end, an alert on show) is a timer.
// Nothing above this layer includes SDL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "shell/platform/bitmap.h"
#include "shell/platform/key_input.h"
#include "shell/platform/resources.h"

namespace qv {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

// What clipboard_text returns while another program's text is on its way.
constexpr size_t kClipboardPending = std::numeric_limits<size_t>::max();

// The two pointer images of pointer slot 3.
enum class PointerImage { Animated, Blue };

// The computer-keyboard keys the window answers (KeyInput) are generated
// from the keys' rows: shell/platform/key_input.h.


// Receives what the platform delivers while its event loop runs.
class PlatformEvents {
  public:
    virtual ~PlatformEvents() = default;
    // A mouse button (0 left, 1 right, 2 middle) went down or up at (x, y).
    virtual void on_mouse_press(int x, int y, int button) = 0;
    virtual void on_mouse_release(int x, int y, int button) = 0;
    // The pointer moved to (x, y) with no button held... or with one held.
    virtual void on_mouse_motion(int x, int y) = 0;
    // Timer `id` (set with set_timer) came due.
    virtual void on_timer(int id) = 0;
    // The window system asked the program to end (not the close key): a
    // window manager's close, SIGTERM, SIGINT. Answered in every state.
    virtual void on_quit_request() = 0;
    // A keyboard key went down or up; auto-repeat is never delivered.
    virtual void on_key(KeyInput /*key*/, bool /*down*/) {}
    // Whether a left-button drag starting at window point (x, y) moves the
    // window. Asked as the press comes, before on_mouse_press: it must only
    // look, never draw or change state.
    virtual bool is_drag_area(int /*x*/, int /*y*/) { return false; }
    // The clipboard's text that clipboard_text answered kClipboardPending
    // for has come (or will not come): clipboard_text now returns it.
    virtual void on_clipboard_ready() {}
    // True during a busy period: the program waits for one of its timers
    // (a cue to its end, an alert on show) and ignores input meanwhile.
    virtual bool busy() const { return false; }
};

// A decoded sound cue.
struct Cue {
    const char* name = nullptr;
    int duration_ms = 0;
};

// The logo animation: frames of `frame_width` side by side in one strip.
struct Animation {
    Bitmap strip;
    int frame_width = 0;
    int frame_ms = 100;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // The window's own 800 x 600 bitmap that every handler draws on.
    Bitmap& canvas() { return canvas_; }

    // Checks everything the platform itself needs (cues, pointers, icon, the
    // logo strip) and decodes what it uses from the start. On failure writes
    // a message naming the resource into `error` and returns false. Call
    // once, before anything else.
    virtual bool load(char* error, size_t error_size) = 0;

    // Makes the window visible (the headless backend does nothing).
    virtual void show_window() = 0;
    // Shows the rows of the canvas drawn since the last call (nothing while
    // the window is minimised or hidden: they are shown when it is back).
    // The event loop calls it after every handler.
    virtual void present() = 0;

    // Milliseconds since start-up (virtual in the headless backend).
    virtual uint64_t now_ms() = 0;
    // A virtual clock (the headless backend, the page's key scripts) runs on
    // through a busy period of `events` as soon as it begins, firing every
    // timer due on the way at its own time, so that a script's next key
    // finds the program ready, as a user who waits would. A real clock's
    // event loop does that by itself: nothing happens.
    virtual void settle(PlatformEvents& /*events*/) {}

    // Starts a cue by resource name and returns its length in milliseconds
    // (0 for an unknown name, which is ignored like a failed playback). A new
    // cue replaces one still playing. A caller that must wait for its end
    // runs a timer of that length.
    virtual int play_cue(const char* name) = 0;
    // Stops whatever cue plays.
    virtual void stop_cue() = 0;

    // Installs an image in pointer slot 3 and selects it.
    virtual void set_pointer(PointerImage image) = 0;
    // The system pointer's show counter: hidden while below zero.
    virtual void hide_pointer() = 0;
    virtual void show_pointer() = 0;

    // Plays the logo animation looping at (x, y), or stops it on its frame.
    virtual void start_logo(int x, int y) = 0;
    virtual void stop_logo() = 0;

    // (Re)starts timer `id` (0..3) with `interval_ms`, or disables it.
    virtual void set_timer(int id, int interval_ms, bool enabled) = 0;

    // Minimises the window; is_minimised tells its state.
    virtual void minimise() = 0;
    virtual bool is_minimised() = 0;

    // Runs the event loop until close() is called. Sleeps while idle. (The
    // browser's loop is the page's own: run() returns at once and the page
    // drives the program from then on.)
    virtual void run(PlatformEvents& events) = 0;
    // Ends the event loop after the current handler.
    virtual void close() = 0;
    // True when the event loop ended because the window could not be drawn
    // (the reason is on stderr): the program then exits with status 1.
    virtual bool failed() const { return false; }

    // Shows a start-up failure to the user: a message box in the window
    // backend (not when QUORVEL_NO_MESSAGE_BOX is set, as in the tests);
    // the headless backend records it.
    virtual void show_error(const char* message) = 0;

    // Called by the shell each time a help or alert panel is shown (the
    // headless backend records it; the window does nothing).
    virtual void note_panel(const char* /*name*/) {}

    // Called after each journal snapshot written, with the journal's path
    // (the browser offers the file as a download; the others do nothing).
    virtual void journal_written(const char* /*path*/) {}

    // Puts `text` on the system clipboard; false when that failed.
    virtual bool set_clipboard_text(const char* text) = 0;
    // Copies the clipboard's text into `out` (NUL-terminated, cut to
    // size - 1 characters) and returns the text's full length; 0 when the
    // clipboard holds no text. Where another program sends the text through
    // the event loop (Wayland), returns kClipboardPending while it comes:
    // the platform holds back the input that follows, calls
    // PlatformEvents::on_clipboard_ready once the text is there, or once it
    // has waited 2 s for it, and the next call returns it (0 when it did
    // not come whole).
    virtual size_t clipboard_text(char* out, size_t size) = 0;

  protected:
    Bitmap canvas_;
};

}  // namespace qv
