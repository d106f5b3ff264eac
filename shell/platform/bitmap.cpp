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

void Bitmap::resize(int w, int h) {
    const size_t count = static_cast<size_t>(w) * h;
    width = w;
    height = h;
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
