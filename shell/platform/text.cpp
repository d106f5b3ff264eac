#include "shell/platform/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "shell/platform/resources.h"

namespace qv {

namespace {

TTF_Font* open_font(const char* file, int pixel_size, char* error, size_t error_size) {
    ResourceBytes bytes;
    if (!find_named_asset("fonts", file, "", bytes)) {
        std::snprintf(error, error_size, "resource \"fonts/%s\" not found", file);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixel_size) : nullptr;
    if (!font)
        std::snprintf(error, error_size, "resource \"fonts/%s\" cannot be decoded: %s", file,
                      TTF_GetError());
    return font;
}

}  // namespace

TextRenderer::~TextRenderer() {
    if (regular_) TTF_CloseFont(static_cast<TTF_Font*>(regular_));
    if (oblique_) TTF_CloseFont(static_cast<TTF_Font*>(oblique_));
}

bool TextRenderer::load(int pixel_size, char* error, size_t error_size) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::snprintf(error, error_size, "the font renderer cannot start: %s", TTF_GetError());
        return false;
    }
    regular_ = open_font("DejaVuSans.ttf", pixel_size, error, error_size);
    if (!regular_) return false;
    oblique_ = open_font("DejaVuSans-Oblique.ttf", pixel_size, error, error_size);
    return oblique_ != nullptr;
}

Rect TextRenderer::measure(int x, int y, const char* text, FontStyle style) {
    TTF_Font* font = static_cast<TTF_Font*>(style == FontStyle::Oblique ? oblique_ : regular_);
    int w = 0;
    int h = 0;
    if (!font || !*text || TTF_SizeUTF8(font, text, &w, &h) != 0) return Rect{x, y, 0, 0};
    return Rect{x, y, w, h};
}

Rect TextRenderer::draw(Bitmap& dst, int x, int y, const char* text, FontStyle style,
                        uint32_t rgb) {
    TTF_Font* font = static_cast<TTF_Font*>(style == FontStyle::Oblique ? oblique_ : regular_);
    if (!font || !*text) return Rect{x, y, 0, 0};
    const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text, colour);
    if (!rendered) return Rect{x, y, 0, 0};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return Rect{x, y, 0, 0};
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= dst.height) continue;
        const auto* src = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
        for (int col = 0; col < argb->w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= dst.width) continue;
            const uint32_t s = src[col];
            const uint32_t a = s >> 24;
            if (a == 0) continue;
            uint32_t& d = dst.pixels[static_cast<size_t>(ty) * dst.width + tx];
            uint32_t out = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t sc = (s >> shift) & 0xFF;
                const uint32_t dc = (d >> shift) & 0xFF;
                out |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
            }
            d = out;
        }
    }
    const Rect drawn{x, y, argb->w, argb->h};
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return drawn;
}

}  // namespace qv
