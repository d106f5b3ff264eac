// Keystrokes as text, the way the manual pages, quorvel.conf and the key
// faces write them: a typed character stands for itself ("s", "%", "?"), a
// named key by its name ("F2", "PageUp", "KP_Enter"), modifiers before it
// ("Shift+F2", "Ctrl+D", "Ctrl+Shift+Z", "Ctrl+1").
#pragma once

#include <cstddef>

#include "shell/platform/key_input.h"

namespace qv {

// Reads `text` (modifier and key names in any case; the key of a Ctrl
// chord is a letter, read as its capital, or a digit; Shift goes with a
// named key or a Ctrl chord only). False for anything else.
bool parse_key_stroke(const char* text, KeyStroke& out);

// Writes the stroke's text to `out` (NUL-terminated, cut to `size`).
void key_stroke_text(KeyStroke stroke, char* out, size_t size);

// The stroke a typed character makes: the character itself, printable
// ASCII but space; 0 for any other.
inline KeyStroke typed_stroke(char c) { return c > ' ' && c < 127 ? c : 0; }

}  // namespace qv
