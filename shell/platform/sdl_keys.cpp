#include "shell/platform/sdl_keys.h"

#include <cstring>

namespace qv {

namespace {

bool is_keypad(SDL_Scancode code) {
    return (code >= SDL_SCANCODE_KP_DIVIDE && code <= SDL_SCANCODE_KP_PERIOD) ||
           code == SDL_SCANCODE_KP_EQUALS || code == SDL_SCANCODE_KP_COMMA ||
           code == SDL_SCANCODE_KP_EQUALSAS400 ||
           (code >= SDL_SCANCODE_KP_00 && code <= SDL_SCANCODE_KP_HEXADECIMAL);
}

// The Latin letter of a Ctrl chord: the one the layout types, or, where it
// types none (a Cyrillic or Greek layout), the one of the physical key on a
// US keyboard. 0 for any other key.
char shortcut_letter(SDL_Keycode key, SDL_Scancode code) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<char>(key);
    const bool non_latin_character = key >= 0x80 && !(key & SDLK_SCANCODE_MASK);
    if (non_latin_character && code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<char>('a' + (code - SDL_SCANCODE_A));
    return 0;
}

bool map_shortcut(SDL_Keycode key, SDL_Scancode code, bool shift, KeyInput& out) {
    switch (shortcut_letter(key, code)) {
        case 'c':
            out = KeyInput::Copy;
            return !shift;
        case 'v':
            out = KeyInput::Paste;
            return !shift;
        case 'z':
            out = shift ? KeyInput::Redo : KeyInput::Undo;
            return true;
        case 'y':
            out = KeyInput::Redo;
            return !shift;
        default:
            return false;
    }
}

}  // namespace

bool map_symbol_key(SDL_Keycode key, SDL_Scancode code, Uint16 modifiers, KeyInput& out) {
    if (modifiers & (KMOD_ALT | KMOD_GUI)) return false;
    if (modifiers & KMOD_CTRL) return map_shortcut(key, code, (modifiers & KMOD_SHIFT) != 0, out);
    return map_key_symbol(key, out);
}

KeyReader::KeyReader() { std::memset(held_, -1, sizeof held_); }

int KeyReader::read(const SDL_Event& e, KeyEdge* out) {
    switch (e.type) {
        case SDL_KEYDOWN:
            return key_down(e.key, out);
        case SDL_KEYUP:
            return key_up(e.key, out);
        case SDL_TEXTINPUT:
            return text(e.text.text, out);
        default:
            return 0;
    }
}

int KeyReader::key_down(const SDL_KeyboardEvent& k, KeyEdge* out) {
    const SDL_Scancode code = k.keysym.scancode;
    if (code < 0 || code >= SDL_NUM_SCANCODES) return 0;
    text_key_ = code;
    text_mode_ = TextMode::Dropped;
    if (k.repeat || held_[code] >= 0) return 0;
    const Uint16 mod = k.keysym.mod;
    KeyInput key;
    if (map_symbol_key(k.keysym.sym, code, mod, key)) {
        held_[code] = static_cast<signed char>(key);
        out[0] = {key, true};
        return 1;
    }
    // Right Alt is AltGr on most layouts: the text it types counts.
    const bool chord = (mod & (KMOD_CTRL | KMOD_LALT | KMOD_GUI)) != 0;
    if (!chord && !is_keypad(code)) text_mode_ = TextMode::Owned;
    return 0;
}

int KeyReader::key_up(const SDL_KeyboardEvent& k, KeyEdge* out) {
    const SDL_Scancode code = k.keysym.scancode;
    if (code < 0 || code >= SDL_NUM_SCANCODES) return 0;
    if (text_key_ == code) {
        text_key_ = -1;
        text_mode_ = TextMode::Free;
    }
    if (held_[code] < 0) return 0;
    out[0] = {static_cast<KeyInput>(held_[code]), false};
    held_[code] = -1;
    return 1;
}

int KeyReader::text(const char* text, KeyEdge* out) {
    if (text_mode_ == TextMode::Dropped) return 0;
    int n = 0;
    for (const char* p = text; *p && n + 2 <= kMaxEdges; ++p) {
        KeyInput key;
        if (!map_typed_char(*p, key)) continue;  // also every byte of a non-ASCII character
        out[n++] = {key, true};
        if (text_mode_ == TextMode::Owned) {  // up with its key's key-up
            held_[text_key_] = static_cast<signed char>(key);
            text_mode_ = TextMode::Dropped;
        } else {
            out[n++] = {key, false};
        }
    }
    return n;
}

}  // namespace qv
