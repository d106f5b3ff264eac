#include "shell/platform/sdl_keys.h"

#include <cstring>

#include "shell/platform/key_stroke.h"

namespace qv {

namespace {

bool is_keypad(SDL_Scancode code) {
    return (code >= SDL_SCANCODE_KP_DIVIDE && code <= SDL_SCANCODE_KP_PERIOD) ||
           code == SDL_SCANCODE_KP_EQUALS || code == SDL_SCANCODE_KP_COMMA ||
           code == SDL_SCANCODE_KP_EQUALSAS400 ||
           (code >= SDL_SCANCODE_KP_00 && code <= SDL_SCANCODE_KP_HEXADECIMAL);
}

// The Latin letter of a letter key: the one the layout types, or, where it
// types none (a Cyrillic or Greek layout), the one of the physical key on a
// US keyboard; 0 for any other key. `latin_typed` says which.
char latin_letter(SDL_Keycode key, SDL_Scancode code, bool& latin_typed) {
    latin_typed = key >= SDLK_a && key <= SDLK_z;
    if (latin_typed) return static_cast<char>(key);
    const bool non_latin_character = key >= 0x80 && !(key & SDLK_SCANCODE_MASK);
    if (non_latin_character && code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<char>('a' + (code - SDL_SCANCODE_A));
    return 0;
}

// The digit of a key of the top row, by its place (a French layout's
// unshifted top row types punctuation); 0 for any other key.
char top_row_digit(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<char>('1' + (code - SDL_SCANCODE_1));
    return code == SDL_SCANCODE_0 ? '0' : 0;
}

}  // namespace

bool symbol_stroke(SDL_Keycode key, SDL_Scancode code, Uint16 modifiers, KeyStroke& out) {
    if (modifiers & (KMOD_LALT | KMOD_GUI)) return false;
    if ((modifiers & KMOD_RALT) && (modifiers & KMOD_CTRL)) return false;  // AltGr as Ctrl+Alt
    const int shift = (modifiers & KMOD_SHIFT) ? kStrokeShift : 0;
    const int ctrl = (modifiers & KMOD_CTRL) ? kStrokeCtrl : 0;
    const int name = sdl_key_name(key);
    if (name >= 0) {
        out = named_stroke(static_cast<KeyName>(name)) | ctrl | shift;
        return true;
    }
    bool latin_typed = false;
    const char letter = latin_letter(key, code, latin_typed);
    if (ctrl) {
        const char c = letter ? static_cast<char>(letter - 'a' + 'A') : top_row_digit(code);
        if (c == 0) return false;
        out = c | ctrl | shift;
        return true;
    }
    if (letter && !latin_typed && !(modifiers & KMOD_RALT)) {  // a non-Latin layout's letter
        const bool capital = ((modifiers & KMOD_SHIFT) != 0) != ((modifiers & KMOD_CAPS) != 0);
        out = capital ? letter - 'a' + 'A' : letter;
        return true;
    }
    return false;
}

KeyReader::KeyReader() { std::memset(held_, 0, sizeof held_); }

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
    if (k.repeat || held_[code] != 0) return 0;
    const Uint16 mod = k.keysym.mod;
    KeyStroke key = 0;
    if (symbol_stroke(k.keysym.sym, code, mod, key)) {
        held_[code] = key;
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
    if (held_[code] == 0) return 0;
    out[0] = {held_[code], false};
    held_[code] = 0;
    return 1;
}

int KeyReader::text(const char* text, KeyEdge* out) {
    if (text_mode_ == TextMode::Dropped) return 0;
    int n = 0;
    for (const char* p = text; *p && n + 2 <= kMaxEdges; ++p) {
        const KeyStroke key = typed_stroke(*p);
        if (key == 0) continue;  // also every byte of a non-ASCII character
        out[n++] = {key, true};
        if (text_mode_ == TextMode::Owned) {  // up with its key's key-up
            held_[text_key_] = key;
            text_mode_ = TextMode::Dropped;
        } else {
            out[n++] = {key, false};
        }
    }
    return n;
}

}  // namespace qv
