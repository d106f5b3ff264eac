// The computer keyboard's bindings: which keystroke presses which key of
// the window, or runs one of the keyboard's commands (copy, paste, undo,
// redo, help). A key pressed from the keyboard acts through the hotspot a
// left-button click would hit, so it behaves exactly as the click (its face
// goes down on key-down and up on key-up).
//
// The defaults come with the key catalogue (shell/key_geometry_table.cpp,
// generated from the keys' rows); quorvel.conf may change them with lines
//     key NAME = BINDING        e.g.  key sin = F2,  key sqrt = q
// NAME is a key's readable or control name (as quorvel-keys takes them) or
// a command's; BINDING a keystroke (shell/platform/key_stroke.h). A key
// bound by the user loses its default bindings; the keystroke it takes is
// taken from whatever had it by default, which is left without it. When
// two lines bind one keystroke, the later wins and the earlier is reported.
// The registers' keystrokes (0-9, a-f, the keypad's digits) choose a
// register in the keystroke right after STORE or RECALL armed its mode
// (the window says when); there they come first.
#pragma once

#include <cstddef>
#include <cstdio>

#include "calc/key_catalogue.h"
#include "shell/hotspots.h"
#include "shell/platform/key_input.h"

namespace qv {

// What a keystroke does: a key of the window (its KeyId) or, from
// kKeyCount on, a command.
using KeyTarget = int;
constexpr int kKeyTargetCount = kKeyCount + kKeyCommandCount;
constexpr KeyTarget kNoTarget = -1;
constexpr KeyTarget key_target(KeyId id) { return static_cast<int>(id); }
constexpr KeyTarget key_target(KeyCommand c) { return kKeyCount + static_cast<int>(c); }

struct DefaultBinding {
    KeyTarget target;
    KeyStroke stroke;
    bool after_store;  // chooses a register while STORE or RECALL is armed
};
extern const DefaultBinding kDefaultBindings[];
extern const int kDefaultBindingCount;

// A key's readable name, or a command's.
const char* key_target_name(KeyTarget target);
// The target named `name` (any case; key names as find_hotspot takes
// them), or kNoTarget.
KeyTarget find_key_target(const char* name);

class Keymap {
  public:
    static constexpr int kMaxBindings = 400;

    Keymap();  // the defaults

    // The target of `stroke`; `registers` when it is to choose a register.
    KeyTarget lookup(KeyStroke stroke, bool registers) const;
    // The strokes bound to `target`, in order (up to `capacity`); their number.
    int strokes_of(KeyTarget target, KeyStroke* out, int capacity) const;
    // Whether the registers' strokes are bound to `target` (they choose it
    // only while STORE or RECALL is armed).
    bool after_store(KeyTarget target) const;

    // Applies the `key NAME = BINDING` lines of a configuration text (other
    // settings are skipped); problems go to `messages` as
    // "quorvel: FILE:LINE: ...", naming `file`.
    void apply_config(const char* text, const char* file, std::FILE* messages);
    // One line's name and binding, from line `line` of `file`; false (with
    // a message) when either is unknown.
    bool apply_line(const char* name, const char* binding, const char* file, int line,
                    std::FILE* messages);

  private:
    struct Entry {
        KeyStroke stroke;
        KeyTarget target;
        bool after_store;
        int line;  // the configuration line that made it; 0 for a default
    };
    void remove_at(int i);

    Entry entries_[kMaxBindings];
    int count_ = 0;
    bool user_bound_[kKeyTargetCount] = {};  // a line has bound the target
};

// A key's or command's bindings as the manual pages write them, "sin (F2)",
// "point (. , KP_Decimal)"; "" for none.
void binding_item(const Keymap& keymap, KeyTarget target, char* out, size_t size);
// Every binding, by family in the window's order, then the commands: one
// "  Family: item, item, ..." paragraph each, wrapped at 78 columns.
void print_bindings(const Keymap& keymap, std::FILE* out);

// Reads quorvel.conf at `path` into `keymap` (a missing file changes nothing).
void read_key_config(const char* path, Keymap& keymap, std::FILE* messages);

}  // namespace qv
