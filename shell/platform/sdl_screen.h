// How the canvas reaches the window. Where the display driver has a
// framebuffer of its own (X11's shared memory, SDL's dummy driver) the
// canvas is copied into the window surface, only the rectangles that changed;
// where it has none (Wayland in SDL 2.26) through a renderer and a streaming
// texture.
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
    // What draws: "window surface" or the renderer's name.
    virtual const char* name() const = 0;
};

// Prepares the drawing of a hidden window whose canvas pixels are
// `pixel_scale` screen pixels wide. Null, with the reason in `error`, when
// the window can be drawn neither way.
std::unique_ptr<SdlScreen> make_sdl_screen(SDL_Window* window, int pixel_scale, char* error,
                                           size_t error_size);

}  // namespace qv
