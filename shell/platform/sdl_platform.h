// The window backend on SDL2: a borderless, centred 800 x 600 window titled
// "Quorvel" with its icon, the canvas shown through the window surface,
// SDL audio for the cues and SDL colour cursors for the pointers.
#pragma once

#include <memory>

#include "shell/platform/platform.h"

namespace qv {

// Starts SDL's video (and, when available, audio) and creates the hidden
// window. Returns null with a message in `error` when there is no display.
std::unique_ptr<Platform> make_sdl_platform(char* error, size_t error_size);

}  // namespace qv
