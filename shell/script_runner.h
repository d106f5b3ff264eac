// Runs a key script as quorvel-keys does, on a backend with a virtual clock:
// the one driver of the quorvel-keys command and of the page's #keys= and
// #batch= hooks. A run loads and starts a window, lets the start-up timer
// fire, plays the keys with cues and panels traced, prints the calculator's
// state, and presents the canvas once at the end (a script's picture is its
// last frame, so nothing is shown per key). quorvel-keys adds its files
// (the kept state read before the keys and saved after, --png) through
// ScriptFiles.
//
//   KeyScript script;
//   script.add("2"); script.add("enter"); script.add("3"); script.add("+");
//   ScriptRun run;  // seed 0, output to stdout, errors to stderr
//   HeadlessPlatform platform;
//   run_key_script(platform, script, run);  // prints "X: +5.000...E+0000 00" ...
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "shell/key_script.h"
#include "shell/main_window.h"

namespace qv {

// The actions of a script, parsed up front so that a bad token stops the
// run before any key is played.
class KeyScript {
  public:
    // Appends the actions of one token (see parse_key_token); false, with
    // nothing appended, for a token that is neither a number nor a key.
    bool add(const char* token);
    const KeyAction* actions() const { return actions_.data(); }
    int count() const { return static_cast<int>(actions_.size()); }

  private:
    std::vector<KeyAction> actions_;
};

// What a run keeps in files: quorvel-keys's kept state and picture (the
// page keeps none, so none of that is linked into it).
class ScriptFiles {
  public:
    // After start-up, before the start-up timer and the keys.
    virtual void before_keys(MainWindow& window) = 0;
    // After the keys; false when a file cannot be written (reported).
    virtual bool after_keys(MainWindow& window) = 0;

  protected:
    ~ScriptFiles() = default;
};

// How a script runs and where its text goes.
struct ScriptRun {
    const char* program = "quorvel-keys";  // names the error messages
    uint32_t seed = 0;
    ScriptFiles* files = nullptr;
    std::FILE* out = stdout;  // the trace and the printed state
    std::FILE* err = stderr;
};

// The steps of a run that do not depend on the backend (script_runner.cpp).
// Loads and starts the window, then the files' before_keys; false (after
// reporting) when the window cannot start.
bool begin_script(MainWindow& window, const ScriptRun& run);
// Prints the state, presents the canvas, then the files' after_keys;
// returns the exit status.
int end_script(MainWindow& window, const ScriptRun& run);

// Runs `script` on `platform`, a backend with a virtual clock (advance) and a
// trace stream (set_trace): HeadlessPlatform or the page's WebPlatform.
// Returns the exit status: 0, or 1 when the window cannot start or a file
// cannot be written.
template <class VirtualPlatform>
int run_key_script(VirtualPlatform& platform, const KeyScript& script, const ScriptRun& run) {
    auto window = std::make_unique<MainWindow>(platform);
    if (!begin_script(*window, run)) return 1;
    platform.advance(kStartupTimerMs, *window);  // the start-up timer: ready
    platform.set_trace(run.out);
    play_key_actions(*window, script.actions(), script.count());
    platform.set_trace(nullptr);
    return end_script(*window, run);
}

}  // namespace qv
