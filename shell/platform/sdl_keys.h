// The computer keyboard as the window reads it, on any layout.
//
// Characters are taken as the layout types them (SDL's text events): the
// digits, "." and "," (both the decimal point), "+ - * /", "e"/"E" (exponent)
// and "n"/"N" (sign). A German user's "*" is Shift with the "+" key, a French
// user's digits need Shift: the text says what was meant either way.
// Return, BackSpace, Escape and the keypad are read by key symbol, and so are
// the Ctrl shortcuts (C copy, V paste, Z undo, Shift+Z and Y redo), which
// fall back to the physical key where the layout types no Latin letter there
// (Cyrillic, Greek).
//
// A typed character belongs to the key whose key-down produced it: the
// calculator key goes down with that text and up with that key's key-up.
// Example: Shift down, "8" key down, text "*" -> Multiply down; Shift up
// (nothing); "8" key up -> Multiply up. Text with no key behind it (an input
// method's) presses and releases at once.
#pragma once

#include <SDL.h>

#include "shell/platform/platform.h"

namespace qv {

// The calculator key a key symbol stands for (keys read by symbol only:
// Return, BackSpace, Escape, the keypad, the Ctrl shortcuts); false for
// every other key, whose text decides instead.
bool map_symbol_key(SDL_Keycode key, SDL_Scancode code, Uint16 modifiers, KeyInput& out);

// The calculator key of one typed character; false for any other character.
// Generated from the keys' rows (sdl_key_table.cpp), as is:
bool map_typed_char(char c, KeyInput& out);
// The calculator key an unmodified key symbol stands for.
bool map_key_symbol(SDL_Keycode key, KeyInput& out);

struct KeyEdge {
    KeyInput key;
    bool down;
};

// Turns SDL's keyboard and text events into calculator key downs and ups.
class KeyReader {
  public:
    static constexpr int kMaxEdges = 2 * SDL_TEXTINPUTEVENT_TEXT_SIZE;

    KeyReader();
    // Reads one event (others are ignored); writes the key edges it makes
    // to `out` (room for kMaxEdges) and returns their number.
    int read(const SDL_Event& e, KeyEdge* out);

  private:
    int key_down(const SDL_KeyboardEvent& k, KeyEdge* out);
    int key_up(const SDL_KeyboardEvent& k, KeyEdge* out);
    int text(const char* text, KeyEdge* out);

    // What the next text is: typed by key `text_key_`, to be dropped (the
    // keypad's and the shortcuts' text, auto-repeat), or typed with no key
    // behind it.
    enum class TextMode { Free, Owned, Dropped };
    TextMode text_mode_ = TextMode::Free;
    int text_key_ = -1;                    // the scancode that set text_mode_
    signed char held_[SDL_NUM_SCANCODES];  // the calculator key each key holds, or -1
};

}  // namespace qv
