/*
 * Encodes a Bitmap as PNG by wrapping its XRGB pixels in an SDL surface, converting that to RGB24
 * and saving with SDL_image; image_error returns SDL's last error text for any failure.
 */
#include "shell/platform/sdl_image_util.h"

#include <SDL.h>
#include <SDL_image.h>

namespace qv {

bool save_png(const Bitmap& bitmap, const char* file) {
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
        bitmap.width * 4, SDL_PIXELFORMAT_XRGB8888);
    if (!view) return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(view);
    if (!rgb) return false;
    const bool ok = IMG_SavePNG(rgb, file) == 0;
    SDL_FreeSurface(rgb);
    return ok;
}

const char* image_error() { return SDL_GetError(); }

}  // namespace qv
