// The pointer's screen position from the X server's own motion events.
//
// While the window follows a drag it moves under the pointer, and SDL's
// motion events, in window coordinates, stop (the pointer does not move
// within the window). The X events SDL passes on as window-system messages
// carry the pointer's position on the screen with every motion.
#pragma once

#include <SDL.h>

namespace qv {

// For an X11 motion event: sets the pointer's screen position and whether
// the left button is held, and returns true. False for any other message.
bool x11_pointer_motion(const SDL_SysWMmsg* msg, int& screen_x, int& screen_y, bool& left_held);

}  // namespace qv
