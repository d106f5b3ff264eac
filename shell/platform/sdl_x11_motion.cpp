/*
 * Reads the pointer's root-window position and left-button state from an X11 MotionNotify event
 * that SDL passes on; built without SDL's X11 driver, every message gives false.
 */
#include "shell/platform/sdl_x11_motion.h"

#include <SDL_syswm.h>

namespace qv {

bool x11_pointer_motion(const SDL_SysWMmsg* msg, int& screen_x, int& screen_y, bool& left_held) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!msg || msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& event = msg->msg.x11.event;
    if (event.type != MotionNotify) return false;
    screen_x = event.xmotion.x_root;
    screen_y = event.xmotion.y_root;
    left_held = (event.xmotion.state & Button1Mask) != 0;
    return true;
#else
    (void)msg;
    (void)screen_x;
    (void)screen_y;
    (void)left_held;
    return false;
#endif
}

}  // namespace qv
