// What a screen buffer still lacks of the canvas, and the scaled copy that
// brings it up to date. Each buffer a compositor shows has its own list:
// while one is on screen the other falls behind by every change drawn
// meanwhile, and catches up with all of them before it is shown next.
#pragma once

#include <cstdint>

#include "shell/platform/bitmap.h"

namespace qv {

// Up to kMax rectangles of canvas pixels; one more than that merges them all
// into their bounding box (still exact for what it covers: the copy is from
// the canvas, which holds every pixel as last drawn).
class DamageList {
  public:
    static constexpr int kMax = 8;
    void add(const Rect& r);
    void add_all(int width, int height) {
        clear();
        add(Rect{0, 0, width, height});
    }
    void clear() { count_ = 0; }
    bool empty() const { return count_ == 0; }
    int count() const { return count_; }
    const Rect& operator[](int i) const { return rects_[i]; }

  private:
    Rect rects_[kMax];
    int count_ = 0;
};

// Copies the rectangle `r` of `canvas` (0x00RRGGBB) into `pixels`, a buffer
// of `stride` pixels a row holding the canvas at `scale` x `scale` pixels
// per canvas pixel (XRGB8888 in memory order is the same word). `r` is
// clipped to the canvas.
void copy_scaled(const Bitmap& canvas, const Rect& r, int scale, uint32_t* pixels, int stride);

}  // namespace qv
