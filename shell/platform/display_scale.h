// The window's integer scale on high-density displays.
#pragma once

namespace qv {

// Dots per inch from which the window is drawn twice as large.
constexpr float kHighDensityDpi = 192.0f;

// The scale (1 or 2) for a display of `dpi` whose usable area is
// usable_w x usable_h pixels: 2 when the display is high-density and the
// doubled window fits on it. `forced` (the QUORVEL_SCALE environment
// variable, may be null) of exactly "1" or "2" overrides everything.
int choose_display_scale(const char* forced, float dpi, int usable_w, int usable_h);

}  // namespace qv
