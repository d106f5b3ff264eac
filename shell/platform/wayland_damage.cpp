/*
 * Collects damaged canvas rectangles for each screen buffer and copies them into a scaled buffer.
 * add keeps up to kMax rectangles and collapses them into one bounding box on overflow;
 * copy_scaled clips a rectangle to the canvas and repeats each pixel scale times across and down.
 */
#include "shell/platform/wayland_damage.h"

#include <algorithm>
#include <cstring>

namespace qv {

void DamageList::add(const Rect& r) {
    // Empty or negative rectangles are dropped, so add_all(0, h) leaves the list empty.
    if (r.w <= 0 || r.h <= 0) return;
    if (count_ < kMax) {
        rects_[count_++] = r;
        return;
    }
    // The ninth rectangle joins the eight stored ones in their bounding box, leaving one entry;
    // later adds fill slots 1 to 7 again.
    int x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
    for (int i = 0; i < count_; ++i) {
        x0 = std::min(x0, rects_[i].x);
        y0 = std::min(y0, rects_[i].y);
        x1 = std::max(x1, rects_[i].x + rects_[i].w);
        y1 = std::max(y1, rects_[i].y + rects_[i].h);
    }
    rects_[0] = Rect{x0, y0, x1 - x0, y1 - y0};
    count_ = 1;
}

void copy_scaled(const Bitmap& canvas, const Rect& r, int scale, uint32_t* pixels, int stride) {
    const int x0 = std::max(r.x, 0);
    const int y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, canvas.width);
    const int y1 = std::min(r.y + r.h, canvas.height);
    if (x1 <= x0 || y1 <= y0 || scale < 1) return;
    const size_t row_bytes = static_cast<size_t>(x1 - x0) * scale * sizeof(uint32_t);
    for (int y = y0; y < y1; ++y) {
        const uint32_t* from = canvas.pixels.data() + static_cast<size_t>(y) * canvas.width;
        // Canvas row y begins at screen row y * scale.
        uint32_t* to = pixels + static_cast<size_t>(y) * scale * stride;
        if (scale == 1) {
            std::memcpy(to + x0, from + x0, row_bytes);
            continue;
        }
        uint32_t* out = to + static_cast<size_t>(x0) * scale;
        for (int x = x0; x < x1; ++x)
            for (int k = 0; k < scale; ++k) *out++ = from[x];
        // The row's other screen rows are the same pixels.
        for (int k = 1; k < scale; ++k)
            std::memcpy(to + static_cast<size_t>(k) * stride + static_cast<size_t>(x0) * scale,
                        to + static_cast<size_t>(x0) * scale, row_bytes);
    }
}

}  // namespace qv
