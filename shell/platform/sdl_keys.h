// The computer keyboard as the window reads it, on any layout: SDL's key and
// text events become keystrokes (shell/platform/key_input.h), which the
// window's bindings turn into keys (shell/keyboard.h).
//
// Characters are taken as the layout types them (SDL's text events): a
// German user's "*" is Shift with the "+" key, a French user's digits need
// Shift, and the text says what was meant either way. A letter key of a
// layout that types no Latin letter (Cyrillic, Greek) counts as the Latin
// letter of its place on a US keyboard (its capital with Shift or Caps
// Lock), as do the Ctrl chords' letters; a Ctrl chord's digit is read by
// its key on the top row. The named keys (F1-F12, Page Up/Down, Insert,
// Delete, Home, End, Return, BackSpace, Escape and the keypad's keys) are
// read by key symbol, with Ctrl and Shift. Left Alt and the logo key make
// no keystroke (Alt+F4 is the window system's); right Alt is AltGr on most
// layouts, and the text it types counts.
//
// A typed character belongs to the key whose key-down produced it: the
// keystroke goes down with that text and up with that key's key-up.
// Example: Shift down, "8" key down, text "*" -> "*" down; Shift up
// (nothing); "8" key up -> "*" up. Text with no key behind it (an input
// method's) presses and releases at once.
#pragma once

#include <SDL.h>

#include "shell/platform/platform.h"

namespace qv {

// The keystroke of a key-down that SDL reads by symbol: a named key or a
// Ctrl chord (with its modifiers), or a letter of a non-Latin layout by its
// place; false for a key whose text decides, and for Alt and logo chords.
bool symbol_stroke(SDL_Keycode key, SDL_Scancode code, Uint16 modifiers, KeyStroke& out);

// The KeyName of an SDL key symbol, or -1 (generated from the named keys'
// table: sdl_key_table.cpp).
int sdl_key_name(SDL_Keycode key);

struct KeyEdge {
    KeyStroke key;
    bool down;
};

// Turns SDL's keyboard and text events into keystrokes going down and up.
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
    KeyStroke held_[SDL_NUM_SCANCODES];    // the keystroke each key holds, or 0
};

}  // namespace qv
