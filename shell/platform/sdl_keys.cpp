#include "shell/platform/sdl_keys.h"

namespace qv {

bool map_sdl_key(SDL_Keycode key, Uint16 modifiers, KeyInput& out) {
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    if (modifiers & (KMOD_ALT | KMOD_GUI)) return false;
    if (modifiers & KMOD_CTRL) {
        if (shift) {
            if (key != SDLK_z) return false;
            out = KeyInput::Redo;  // Ctrl+Shift+Z
            return true;
        }
        if (key == SDLK_c)
            out = KeyInput::Copy;
        else if (key == SDLK_v)
            out = KeyInput::Paste;
        else if (key == SDLK_z)
            out = KeyInput::Undo;
        else if (key == SDLK_y)
            out = KeyInput::Redo;
        else
            return false;
        return true;
    }
    if (key >= SDLK_0 && key <= SDLK_9 && !shift) {
        out = static_cast<KeyInput>(static_cast<int>(KeyInput::Digit0) + (key - SDLK_0));
        return true;
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {  // SDL orders the keypad 1..9, 0
        out = static_cast<KeyInput>(static_cast<int>(KeyInput::Digit1) + (key - SDLK_KP_1));
        return true;
    }
    switch (key) {
        case SDLK_KP_0:
            out = KeyInput::Digit0;
            return true;
        case SDLK_e:
            out = KeyInput::Exponent;
            return true;
        case SDLK_n:
            out = KeyInput::Sign;
            return true;
        case SDLK_BACKSPACE:
            out = KeyInput::Backspace;
            return true;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            out = KeyInput::Enter;
            return true;
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
            out = KeyInput::Add;
            return true;
        case SDLK_ASTERISK:
        case SDLK_KP_MULTIPLY:
            out = KeyInput::Multiply;
            return true;
        case SDLK_KP_MINUS:
            out = KeyInput::Subtract;
            return true;
        case SDLK_KP_DIVIDE:
            out = KeyInput::Divide;
            return true;
        case SDLK_KP_PERIOD:
            out = KeyInput::Point;
            return true;
        case SDLK_ESCAPE:
            out = KeyInput::Clear;
            return true;
        default:
            break;
    }
    // The keys whose shifted character is another symbol.
    if (shift) {
        if (key == SDLK_EQUALS)
            out = KeyInput::Add;
        else if (key == SDLK_8)
            out = KeyInput::Multiply;
        else
            return false;
        return true;
    }
    switch (key) {
        case SDLK_PERIOD:
            out = KeyInput::Point;
            return true;
        case SDLK_MINUS:
            out = KeyInput::Subtract;
            return true;
        case SDLK_SLASH:
            out = KeyInput::Divide;
            return true;
        default:
            return false;
    }
}

}  // namespace qv
