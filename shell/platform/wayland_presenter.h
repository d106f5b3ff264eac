// The window's drawing on Wayland, without an SDL renderer.
//
// SDL 2.26 has no framebuffer of its own on Wayland: its renderer would
// draw through OpenGL (Mesa's llvmpipe where there is no GPU), tens of
// megabytes and a few per cent of CPU for a window that changes a few rows
// at a time. Here the canvas goes into two shared-memory (wl_shm) buffers
// of a subsurface the program owns, placed over the SDL window's surface:
// only the rows that changed are copied and damaged. The window's own
// surface holds a blank buffer of the window's size that is never drawn:
// it maps the window and takes the pointer (the subsurface lets every
// event through), so SDL's input handling stays as it is.
//
// The window keeps its size in window units on every output. Each canvas
// pixel is a whole square of buffer pixels: the output's scale as the
// compositor gives it (a whole number, rounded up from a fractional 1.5),
// and the compositor scales that down where the output's own scale is
// fractional. Moving to an output of another scale draws the window again
// at that scale.
//
// It also asks the compositor for a fixed-size, undecorated window: the
// same minimum and maximum size, and client-side decoration (a tiling
// compositor such as sway then floats the window, with no title bar).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>

#include "shell/platform/sdl_screen.h"

namespace qv {

class WaylandScreen : public SdlScreen {
  public:
    // True when windows open on Wayland and this build can draw them this
    // way (then the window is made without SDL_WINDOW_ALLOW_HIGHDPI: SDL
    // leaves its surface's scale at 1 and gives pointer positions in window
    // units).
    static bool wanted();
    // Prepares the drawing of the hidden `window`. Null, with the reason in
    // `error`, when the compositor lacks what it needs.
    static std::unique_ptr<WaylandScreen> open(SDL_Window* window, char* error,
                                               size_t error_size);
    // The largest scale among the compositor's outputs (1 when none says).
    virtual int compositor_scale() const = 0;
    // The window is 800 x 600 times `window_scale` window units (2 where
    // the program doubles the window itself); call before the first show().
    virtual void set_window_scale(int window_scale) = 0;
};

}  // namespace qv
