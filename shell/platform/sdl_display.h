// Opening the display: SDL's video on a driver that shows windows.
#pragma once

#include <cstddef>

namespace qv {

// Starts SDL's video. SDL_VIDEODRIVER, when set, names the driver; otherwise
// only X11 and Wayland are tried, in SDL's own order, so that a machine
// without a display never runs on an off-screen driver. False, with one
// line in `error`, when no display could be opened.
bool open_display(char* error, size_t error_size);

// The line for a failed opening: which variables were tried and with what
// values ("no display could be opened (tried DISPLAY=:5; WAYLAND_DISPLAY,
// not set)"). Either value may be null (not set).
void no_display_message(const char* display, const char* wayland_display, char* out,
                        size_t size);

}  // namespace qv
