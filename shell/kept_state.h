// A session kept between runs, when the user asks for it: off by default;
// on with "keep-state = true" in quorvel.conf or --keep-state, off again for
// one run with --no-keep-state. The calculator's state is saved to
// $XDG_STATE_HOME/quorvel/state (a temporary file, flushed, then renamed
// over it) and read back at start-up. A file that is damaged, cut short or
// written by a newer version is never trusted: the calculator starts from
// zero, the file is renamed to state.bad (state.bad.1, .2, ... when that is
// taken, so nothing is lost) and one line on standard error says so. With
// two programs running, the last to write wins. Undo history is not kept.
//
// Example: quorvel-keys --keep-state 2 enter 3, then quorvel-keys
// --keep-state + prints 5 in X.
#pragma once

#include <cstdint>
#include <cstdio>

#include "calc/calc_state.h"
#include "shell/main_window.h"

namespace qv {

// Whether quorvel.conf at `path` asks for a kept session ("keep-state =
// true"; "false" or no such line: no). A line it cannot read is reported on
// `err` and ignored; a missing file is no setting.
bool config_keeps_state(const char* path, std::FILE* err);

enum class KeptStateLoad {
    Missing,  // no file: start from zero
    Loaded,   // `out` holds the kept state
    SetAside, // damaged, cut short or newer: renamed to a state.bad name, reported
    Unreadable,  // exists but cannot be read: reported, left where it is
};

// Reads the kept state at `path` into out (untouched unless Loaded).
KeptStateLoad load_kept_state(const char* path, CalcState& out, const char* program,
                              std::FILE* err);

// Writes `state` to `path` through a temporary file beside it; false (and
// `path` as it was) when that fails.
bool save_kept_state(const char* path, const CalcState& state);

// The path of the kept state ($XDG_STATE_HOME/quorvel/state), its directory
// made; false when there is no state directory.
bool kept_state_path(char* out, size_t size);

// Keeps a window's session: forwards every event to the window, and saves
// the state when it has changed, at most once a second, from a timer of
// its own (never while a key is handled), and at the end.
class SessionKeeper : public PlatformEvents {
  public:
    // Saves to `path`; `window` already shows the loaded state.
    SessionKeeper(MainWindow& window, const char* path);
    // Starts the save timer.
    void start();
    // Saves now if the state differs from the one last saved; false when
    // the write failed (reported once on standard error).
    bool save_if_changed();

    void on_mouse_press(int x, int y, int button) override { window_.on_mouse_press(x, y, button); }
    void on_mouse_release(int x, int y, int button) override {
        window_.on_mouse_release(x, y, button);
    }
    void on_mouse_motion(int x, int y) override { window_.on_mouse_motion(x, y); }
    void on_timer(int id) override;
    void on_quit_request() override { window_.on_quit_request(); }
    void on_key(KeyInput key, bool down) override { window_.on_key(key, down); }
    bool is_drag_area(int x, int y) override { return window_.is_drag_area(x, y); }
    void on_clipboard_ready() override { window_.on_clipboard_ready(); }

  private:
    MainWindow& window_;
    char path_[4096];
    CalcState saved_;
    bool failure_reported_ = false;
};

// The timer the keeper saves from, and its interval.
constexpr int kSaveTimer = 2;
constexpr int kSaveIntervalMs = 1000;

}  // namespace qv
