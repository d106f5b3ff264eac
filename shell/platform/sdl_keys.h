// The computer keyboard as the window reads it: which SDL key, with which
// modifiers, stands for which of the calculator's keys.
#pragma once

#include <SDL.h>

#include "shell/platform/platform.h"

namespace qv {

// The calculator key of an SDL key press, or false for a key the window
// ignores. Shifted keys count by what a US layout prints on them (Shift+=
// is "+", Shift+8 is "*"); Ctrl+C and Ctrl+V are the clipboard; any other
// Ctrl, Alt or GUI chord is ignored.
bool map_sdl_key(SDL_Keycode key, Uint16 modifiers, KeyInput& out);

}  // namespace qv
