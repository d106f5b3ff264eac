#include "shell/platform/sdl_image_util.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace qv {

bool decode_png_rgb(const ResourceBytes& bytes, Bitmap& out) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size));
    if (!rw) return false;
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!loaded) return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return false;
    out.resize(rgb->w, rgb->h);
    SDL_LockSurface(rgb);
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch);
        for (int x = 0; x < rgb->w; ++x)
            out.pixels[static_cast<size_t>(y) * rgb->w + x] = row[x] & 0x00FFFFFFu;
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    return true;
}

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
