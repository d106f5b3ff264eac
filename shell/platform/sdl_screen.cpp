/*
 * Picks one of two ways to put the canvas on the window and runs it. make_sdl_screen tries the
 * window surface first and falls back to an accelerated renderer with a streaming texture only
 * when SDL cannot give a surface. SurfaceScreen wraps the canvas pixels in an SDL surface once,
 * blits each changed rectangle scaled by the fixed pixel scale, and then updates just those
 * rectangles of the window. RendererScreen uploads the rectangles into its texture and presents
 * the whole texture at the largest whole scale that fits. Both put failures in the caller's error
 * buffer with SDL's message appended.
 */
#include "shell/platform/sdl_screen.h"

#include <cstdio>

#include "shell/platform/platform.h"

namespace qv {

namespace {

// The most rectangles one show() hands to SDL. The `to` array below is sized by it, and a larger
// count is cut down to it.
constexpr int kMaxRects = 16;

// The driver's own framebuffer: the window surface, updated in rectangles.
class SurfaceScreen : public SdlScreen {
  public:
    SurfaceScreen(SDL_Window* window, int scale) : window_(window), scale_(scale) {}
    ~SurfaceScreen() override {
        if (view_) SDL_FreeSurface(view_);
    }

    bool show(const Bitmap& canvas, const Rect* rects, int count, char* error,
              size_t error_size) override {
        if (count <= 0) return true;
        if (!view_) {
            // The wrapping surface points at the canvas pixels instead of copying them, and it is
            // made only once. Later shows see the current pixels only as long as the canvas buffer
            // has not moved. The pitch is width * 4 bytes of 32-bit pixels.
            view_ = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<uint32_t*>(canvas.pixels.data()), canvas.width, canvas.height, 32,
                canvas.width * 4, SDL_PIXELFORMAT_XRGB8888);
            if (!view_) return fail("cannot wrap the canvas", error, error_size);
        }
        // Null after a resize until SDL makes it again; null for good means
        // the window cannot be drawn.
        SDL_Surface* screen = SDL_GetWindowSurface(window_);
        if (!screen) return fail("no window surface", error, error_size);
        SDL_Rect to[kMaxRects];
        if (count > kMaxRects) count = kMaxRects;
        for (int i = 0; i < count; ++i) {
            const Rect& r = rects[i];
            SDL_Rect area{r.x, r.y, r.w, r.h};
            // The destination is the rectangle scaled by the fixed pixel scale: at scale 2, canvas
            // (5, 5, 10, 10) covers window (10, 10, 20, 20).
            to[i] = SDL_Rect{r.x * scale_, r.y * scale_, r.w * scale_, r.h * scale_};
            // The blit gets a copy, so to[i] keeps the full area for SDL_UpdateWindowSurfaceRects.
            SDL_Rect target = to[i];  // the blit may clip it
            // Whole-number scaling with SDL's nearest-pixel stretch: sharp pixels.
            const int copied = scale_ == 1 ? SDL_BlitSurface(view_, &area, screen, &target)
                                           : SDL_BlitScaled(view_, &area, screen, &target);
            if (copied != 0) return fail("cannot update the window", error, error_size);
        }
        // One call pushes every blitted rectangle to the display, and it runs only after all the
        // blits succeeded.
        if (SDL_UpdateWindowSurfaceRects(window_, to, count) != 0)
            return fail("cannot update the window", error, error_size);
        return true;
    }

    const char* name() const override { return "window surface"; }

  private:
    // Formats "what: SDL's last error" into the caller's buffer and returns false, so each failure
    // path is a single return.
    static bool fail(const char* what, char* error, size_t error_size) {
        std::snprintf(error, error_size, "%s: %s", what, SDL_GetError());
        return false;
    }

    SDL_Window* window_;
    int scale_;
    SDL_Surface* view_ = nullptr;
};

// A renderer with a streaming texture of the canvas. Every show uploads the
// rectangle and presents the whole texture, scaled by the largest whole
// number that fits the window's pixels (2 on a Wayland output at scale 2).
class RendererScreen : public SdlScreen {
  public:
    RendererScreen(SDL_Renderer* renderer, SDL_Texture* texture)
        : renderer_(renderer), texture_(texture) {
        SDL_RendererInfo info{};
        // The name stays "renderer" when SDL cannot report the driver's name.
        if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) name_ = info.name;
    }
    ~RendererScreen() override {
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
    }

    bool show(const Bitmap& canvas, const Rect* rects, int count, char* error,
              size_t error_size) override {
        // After a loss the texture holds nothing: upload all of it.
        const Rect all{0, 0, canvas.width, canvas.height};
        // whole_ starts true, so the first show also uploads the full canvas into the fresh, empty
        // texture.
        if (whole_) {
            rects = &all;
            count = 1;
        }
        whole_ = false;
        if (count <= 0) return true;
        for (int i = 0; i < count; ++i) {
            const Rect& part = rects[i];
            SDL_Rect area{part.x, part.y, part.w, part.h};
            const uint32_t* first =
                canvas.pixels.data() + static_cast<size_t>(part.y) * canvas.width + part.x;
            if (SDL_UpdateTexture(texture_, &area, first, canvas.width * 4) != 0) {
                // A failed upload leaves the texture partly stale, so the next show sends
                // everything.
                whole_ = true;
                return fail("cannot update the window's texture", error, error_size);
            }
        }
        int out_w = 0;
        int out_h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &out_w, &out_h) != 0)
            return fail("cannot size the window", error, error_size);
        // The smaller of the two whole ratios keeps the canvas inside the output. 1600 x 1200 over
        // 800 x 600 gives 2; 1700 x 1000 gives min(2, 1) = 1; an output smaller than the canvas
        // gives 0, which is raised to 1 below.
        int scale = out_w / canvas.width < out_h / canvas.height ? out_w / canvas.width
                                                                 : out_h / canvas.height;
        if (scale < 1) scale = 1;
        SDL_Rect to{0, 0, canvas.width * scale, canvas.height * scale};
        // Clearing first fills the area outside the scaled canvas, which is drawn from the
        // top-left corner.
        if (SDL_RenderClear(renderer_) != 0 || SDL_RenderCopy(renderer_, texture_, nullptr, &to) != 0)
            return fail("cannot draw the window", error, error_size);
        SDL_RenderPresent(renderer_);
        return true;
    }

    void lost() override { whole_ = true; }
    const char* name() const override { return name_; }

  private:
    static bool fail(const char* what, char* error, size_t error_size) {
        std::snprintf(error, error_size, "%s: %s", what, SDL_GetError());
        return false;
    }

    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    const char* name_ = "renderer";
    bool whole_ = true;
};

}  // namespace

std::unique_ptr<SdlScreen> make_sdl_screen(SDL_Window* window, int pixel_scale, char* error,
                                           size_t error_size) {
    // A window surface wins whenever SDL can provide one. That screen then scales by pixel_scale,
    // not by the output size.
    if (SDL_GetWindowSurface(window)) return std::make_unique<SurfaceScreen>(window, pixel_scale);
    char why[160];
    // The surface failure's message is saved now because the renderer attempt replaces SDL's
    // error.
    std::snprintf(why, sizeof why, "%s", SDL_GetError());
    // Only a renderer that draws by itself: the software one would need the
    // window surface that just failed.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The nearest-pixel hint set just above applies to textures created afterwards, so it comes
    // before the renderer and texture are made.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        std::snprintf(error, error_size,
                      "the window cannot be drawn: no window surface (%s) and no renderer (%s)",
                      why, SDL_GetError());
        return nullptr;
    }
    // The texture has the window's size from platform.h, and show() uploads canvas rectangles into
    // it at canvas coordinates.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, kWindowWidth,
                                             kWindowHeight);
    if (!texture) {
        std::snprintf(error, error_size, "the window cannot be drawn: no texture (%s)",
                      SDL_GetError());
        // No screen owns the renderer yet, so it is destroyed here. On success RendererScreen's
        // destructor frees both the renderer and the texture.
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return std::make_unique<RendererScreen>(renderer, texture);
}

}  // namespace qv
