// The window's whole-number scale on high-density displays.
#pragma once

namespace qv {

// Dots per inch from which the window is drawn twice as large.
constexpr float kHighDensityDpi = 192.0f;

// The scale (1 or 2) for a display of `dpi` whose usable area is
// usable_w x usable_h pixels: 2 when the display is high-density and the
// doubled window fits on it. `forced` (the QUORVEL_SCALE environment
// variable, may be null) of exactly "1" or "2" overrides everything.
int choose_display_scale(const char* forced, float dpi, int usable_w, int usable_h);

// The window's size in window units is 800 x 600 times `window`; each canvas
// pixel is `pixels` x `pixels` screen pixels.
struct WindowScale {
    int window = 1;
    int pixels = 1;
};

// Where the compositor scales windows itself (`compositor_scale` > 1, a
// Wayland output at scale 2, or 1.5 rounded up), the window keeps 800 x 600
// units and is drawn at the compositor's scale: sharp, whole pixels (on
// Wayland the drawing then follows the scale of the output the window is
// on, see wayland_presenter.h). Elsewhere (X11, scale 1)
// the program picks the scale with choose_display_scale. Examples:
// (2, "2", ...) -> {1, 2}; (1, "2", ...) -> {2, 2}; (3, null, ...) -> {1, 3}.
WindowScale choose_window_scale(int compositor_scale, const char* forced, float dpi, int usable_w,
                                int usable_h);

}  // namespace qv
