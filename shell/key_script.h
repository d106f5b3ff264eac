// The key scripts of quorvel-keys: tokens parsed into key actions up front
// (so a bad token stops the run before any key), then played on a window.
#pragma once

#include <cstdio>

#include "shell/hotspots.h"
#include "shell/main_window.h"

namespace qv {

// What a script step does: a mouse action, a keystroke, or undo or redo.
enum class ScriptCommand { Mouse, Keystroke, Undo, Redo };

// One mouse action on one hotspot (or an undo or redo, with no hotspot).
struct KeyAction {
    const Hotspot* hotspot = nullptr;
    int button = 0;
    bool press = true;
    bool release = true;
    ScriptCommand command = ScriptCommand::Mouse;
    KeyStroke stroke = 0;  // a keystroke's, going down (press) and up (release)
};

// Appends the actions of `token` to `out` (up to `capacity` in all; `count`
// is updated). A number ("12.5", "-3", ".5", "6.02E23", "1E-5") is typed
// on the keypad; NAME, right:NAME, middle:NAME, down:NAME, up:NAME,
// rdown:NAME and rup:NAME act on the hotspot named; key:STROKE, kdown:STROKE
// and kup:STROKE press and release, press or release a keystroke through
// the window's bindings ("key:F2", "kdown:F1", "key:Ctrl+D"); `undo` and
// `redo` (in any case) undo and redo as Ctrl+Z and Ctrl+Y do. Returns false
// for a token that is neither.
bool parse_key_token(const char* token, KeyAction* out, int capacity, int& count);

// Plays the actions on the window, in order, stopping if it closes. The
// canvas is not presented between keys: the caller shows the end result.
void play_key_actions(MainWindow& window, const KeyAction* actions, int count);

// Writes the stack, the angle mode, the entry and the registers in use.
void print_calculator_state(const Calculator& calc, std::FILE* out);

}  // namespace qv
