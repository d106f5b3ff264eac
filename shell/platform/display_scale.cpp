/*
 * Picks the whole-number window scale: an exact forced "1" or "2" wins, otherwise 2 needs both a
 * high-density display and room for the doubled window, and a compositor scale above 1 sets only
 * the pixel scale.
 */
#include "shell/platform/display_scale.h"

#include <cstring>

#include "shell/platform/platform.h"

namespace qv {

int choose_display_scale(const char* forced, float dpi, int usable_w, int usable_h) {
    if (forced && std::strcmp(forced, "1") == 0) return 1;
    if (forced && std::strcmp(forced, "2") == 0) return 2;
    // For example, the doubled 800 x 600 window fits only in at least 1600 x 1200 usable pixels.
    const bool fits = usable_w >= 2 * kWindowWidth && usable_h >= 2 * kWindowHeight;
    return dpi >= kHighDensityDpi && fits ? 2 : 1;
}

WindowScale choose_window_scale(int compositor_scale, const char* forced, float dpi, int usable_w,
                                int usable_h) {
    WindowScale s;
    if (compositor_scale > 1) {
        s.pixels = compositor_scale;
        return s;
    }
    s.window = choose_display_scale(forced, dpi, usable_w, usable_h);
    s.pixels = s.window;
    return s;
}

}  // namespace qv
