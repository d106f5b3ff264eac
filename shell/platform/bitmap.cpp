#include "shell/platform/bitmap.h"

#include <algorithm>
#include <cstring>

namespace qv {

void Bitmap::resize(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h, 0);
}

void copy_rect_clipped(const Bitmap& src, int sx, int sy, int w, int h, Bitmap& dst, int dx, int dy,
                       const Rect& clip) {
    // Clip the destination rectangle to `clip` and to dst, moving the source
    // origin by the same amount; then clip to src the same way.
    int x0 = std::max({dx, clip.x, 0});
    int y0 = std::max({dy, clip.y, 0});
    int x1 = std::min({dx + w, clip.x + clip.w, dst.width});
    int y1 = std::min({dy + h, clip.y + clip.h, dst.height});
    x0 = std::max(x0, dx - sx);
    y0 = std::max(y0, dy - sy);
    x1 = std::min(x1, dx + (src.width - sx));
    y1 = std::min(y1, dy + (src.height - sy));
    if (x0 >= x1 || y0 >= y1) return;
    const size_t row_bytes = static_cast<size_t>(x1 - x0) * sizeof(uint32_t);
    for (int y = y0; y < y1; ++y) {
        const uint32_t* from =
            &src.pixels[static_cast<size_t>(sy + (y - dy)) * src.width + (sx + (x0 - dx))];
        uint32_t* to = &dst.pixels[static_cast<size_t>(y) * dst.width + x0];
        std::memmove(to, from, row_bytes);
    }
}

void copy_rect(const Bitmap& src, int sx, int sy, int w, int h, Bitmap& dst, int dx, int dy) {
    copy_rect_clipped(src, sx, sy, w, h, dst, dx, dy, Rect{0, 0, dst.width, dst.height});
}

void assign_bitmap(const Bitmap& src, Bitmap& dst) {
    dst.width = src.width;
    dst.height = src.height;
    dst.pixels.assign(src.pixels.begin(), src.pixels.end());
}

bool same_pixels(const Bitmap& a, int ax, int ay, const Bitmap& b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y) {
        const uint32_t* pa = &a.pixels[static_cast<size_t>(ay + y) * a.width + ax];
        const uint32_t* pb = &b.pixels[static_cast<size_t>(by + y) * b.width + bx];
        if (std::memcmp(pa, pb, static_cast<size_t>(w) * sizeof(uint32_t)) != 0) return false;
    }
    return true;
}

}  // namespace qv
