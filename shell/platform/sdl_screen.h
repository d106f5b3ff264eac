// How the canvas reaches the window. Where the display driver has a
// framebuffer of its own (X11's shared memory, SDL's dummy driver) the
// canvas is copied into the window surface, only the rectangles that changed;
// on Wayland into shared-memory buffers of the program's own (see
// wayland_presenter.h); elsewhere through a renderer and a streaming texture.
// Either way each canvas pixel becomes a whole square of screen pixels.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>

#include "shell/platform/bitmap.h"

namespace qv {

class SdlScreen {
  public:
    virtual ~SdlScreen() = default;
    // Shows the `count` rectangles of the canvas (the canvas must stay where
    // it is between calls) in one update of the window. False, with the
    // reason in `error`, when the window cannot be drawn.
    virtual bool show(const Bitmap& canvas, const Rect* rects, int count, char* error,
                      size_t error_size) = 0;
    // The window's drawing resources were lost (SDL_RENDER_*_RESET): the
    // next show() draws everything again.
    virtual void lost() {}
    // Milliseconds until show() is wanted again even if the canvas has not
    // changed: 0 now (the window moved to an output of another scale, or a
    // change that could not be shown yet can be now), more to try again
    // later, -1 never.
    virtual int show_again_in() { return -1; }
    // What draws: "window surface" or the renderer's name.
    virtual const char* name() const = 0;
};

// Prepares the drawing of a hidden window whose canvas pixels are
// `pixel_scale` screen pixels wide. Null, with the reason in `error`, when
// the window can be drawn neither way.
std::unique_ptr<SdlScreen> make_sdl_screen(SDL_Window* window, int pixel_scale, char* error,
                                           size_t error_size);

}  // namespace qv
