#include "shell/platform/bitmap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace qv {

namespace {

// Maps in every page of a new, large pixel buffer with one call. Touching
// them one by one costs a page fault each, which on a virtual machine is
// the larger part of filling an 800 x 600 image. Best effort: kernels
// without MADV_POPULATE_WRITE fault the pages in as before.
void populate_pages(void* data, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(data) & ~(page - 1);
    const auto end = reinterpret_cast<uintptr_t>(data) + bytes;
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

constexpr size_t kPopulateFrom = 64 * 1024;  // bytes; smaller buffers fault in a few pages

constexpr size_t kHugePage = size_t{2} << 20;
// Images this large (the 800 x 600 window and background) use whole huge
// pages; the rounding up then wastes under 10 %.
constexpr size_t kHugeFrom = kHugePage - kHugePage / 10;

size_t huge_size(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void* allocate_pixel_memory(size_t bytes) {
    if (bytes < kHugeFrom) {
        void* p = std::calloc(bytes ? bytes : 1, 1);
        if (!p) throw std::bad_alloc();
        return p;
    }
    // Map a huge page's worth more, keep the aligned part and give back the
    // rest; the kernel then may back it with huge pages (madvise mode).
    const size_t size = huge_size(bytes);
    void* raw =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto first = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t start = (first + kHugePage - 1) & ~(uintptr_t{kHugePage} - 1);
    if (start > first) munmap(raw, start - first);
    const uintptr_t tail = first + size + kHugePage - (start + size);
    if (tail > 0) munmap(reinterpret_cast<void*>(start + size), tail);
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(start);
}

void free_pixel_memory(void* p, size_t bytes) {
    if (!p) return;
    if (bytes < kHugeFrom)
        std::free(p);
    else
        munmap(p, huge_size(bytes));
}

void Bitmap::track_changes() {
    span_left_.assign(static_cast<size_t>(height), width);
    span_right_.assign(static_cast<size_t>(height), 0);
    changed_top_ = changed_bottom_ = 0;
    mark_changed(0, 0, width, height);
}

void Bitmap::mark_changed(int x0, int y0, int x1, int y1) {
    if (span_left_.empty() || span_left_.size() != static_cast<size_t>(height)) return;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    if (x0 >= x1 || y0 >= y1) return;
    for (int y = y0; y < y1; ++y) {
        int& left = span_left_[static_cast<size_t>(y)];
        int& right = span_right_[static_cast<size_t>(y)];
        if (x0 < left) left = x0;
        if (x1 > right) right = x1;
    }
    if (changed_bottom_ <= changed_top_) {
        changed_top_ = y0;
        changed_bottom_ = y1;
    } else {
        changed_top_ = std::min(changed_top_, y0);
        changed_bottom_ = std::max(changed_bottom_, y1);
    }
}

int Bitmap::take_changes(Rect* out, int max) {
    int count = 0;
    int y = changed_top_;
    while (y < changed_bottom_ && count < max) {
        const size_t row = static_cast<size_t>(y);
        if (span_right_[row] <= span_left_[row]) {
            ++y;
            continue;
        }
        // A run of written rows: up to the next unwritten one, or to the end
        // for the last rectangle allowed.
        const int top = y;
        int left = width;
        int right = 0;
        for (; y < changed_bottom_; ++y) {
            const size_t r = static_cast<size_t>(y);
            if (span_right_[r] <= span_left_[r]) {
                if (count + 1 < max) break;
                continue;
            }
            left = std::min(left, span_left_[r]);
            right = std::max(right, span_right_[r]);
            span_left_[r] = width;
            span_right_[r] = 0;
        }
        out[count++] = Rect{left, top, right - left, y - top};
    }
    changed_top_ = changed_bottom_ = 0;
    return count;
}

void Bitmap::resize(int w, int h) {
    const size_t count = static_cast<size_t>(w) * h;
    width = w;
    height = h;
    span_left_.clear();  // a new size: tracking starts again with track_changes
    span_right_.clear();
    changed_top_ = changed_bottom_ = 0;
    if (count <= pixels.capacity()) {
        pixels.assign(count, 0);  // reused storage: clear it
        return;
    }
    // New storage is zero as allocated (see PixelAllocator).
    decltype(pixels)().swap(pixels);
    pixels.resize(count);
    if (count * sizeof(uint32_t) >= kPopulateFrom)
        populate_pages(pixels.data(), count * sizeof(uint32_t));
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
    dst.mark_changed(x0, y0, x1, y1);
}

void copy_rect(const Bitmap& src, int sx, int sy, int w, int h, Bitmap& dst, int dx, int dy) {
    copy_rect_clipped(src, sx, sy, w, h, dst, dx, dy, Rect{0, 0, dst.width, dst.height});
}

void assign_bitmap(const Bitmap& src, Bitmap& dst) {
    dst.width = src.width;
    dst.height = src.height;
    dst.pixels.assign(src.pixels.begin(), src.pixels.end());
    dst.mark_changed(0, 0, dst.width, dst.height);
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
