// In-memory 24-bit images and clipped rectangle copies between them.
// A Bitmap is the only pixel container the shell uses: the window's canvas,
// the skin's strips, the line images and the panel image are all Bitmaps.
// It knows nothing of files or of the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace qv {

// Zeroed memory for pixels, and its release (`bytes` as allocated). A
// window-sized image gets whole 2 MiB pages of its own, which the kernel can
// back with one huge page instead of ~470 small ones; smaller ones come from
// calloc. Throws std::bad_alloc when there is no memory.
void* allocate_pixel_memory(size_t bytes);
void free_pixel_memory(void* p, size_t bytes);

// Pixel storage is zero as allocated (fresh pages are, without a write), and
// new elements are left as allocated: a new image is black without a pass
// over its memory.
template <class T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(allocate_pixel_memory(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { free_pixel_memory(p, n * sizeof(T)); }
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

// An axis-aligned rectangle in some bitmap's pixel coordinates.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Pixels are 0x00RRGGBB, row after row, `width` pixels per row.
//
// A bitmap can keep track of the rows written since they were last taken,
// each with the span of columns written (the window's canvas does, so that
// only what changed goes to the screen). Every write goes through
// copy_rect, copy_rect_clipped, resize or mark_changed.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t, PixelAllocator<uint32_t>> pixels;

    // Sets the size and fills with black; allocates only when the new size
    // exceeds the capacity already held. Called at start-up, not per key.
    void resize(int w, int h);
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    // Starts keeping track of the rows written (all of them count as
    // written). Allocates once; call after resize.
    void track_changes();
    // Marks the columns [x0, x1) of the rows [y0, y1) as written (clipped to
    // the bitmap; nothing when changes are not tracked).
    void mark_changed(int x0, int y0, int x1, int y1);
    // Takes the written rows as up to `max` rectangles, one per run of
    // written rows, as wide as the writes in it (the last takes what is
    // left when there are more runs), and forgets them. Returns how many.
    int take_changes(Rect* out, int max);
    bool has_changes() const { return changed_bottom_ > changed_top_; }

  private:
    std::vector<int> span_left_;   // per row: first written column, or width
    std::vector<int> span_right_;  // per row: one past the last written column, or 0
    int changed_top_ = 0;          // rows [top, bottom) may hold writes
    int changed_bottom_ = 0;
};

// Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of dst, clipped
// to both bitmaps (pixels outside either are skipped). No allocation.
void copy_rect(const Bitmap& src, int sx, int sy, int w, int h, Bitmap& dst, int dx, int dy);

// The same copy, further clipped to `clip` (in dst coordinates).
void copy_rect_clipped(const Bitmap& src, int sx, int sy, int w, int h, Bitmap& dst, int dx, int dy,
                       const Rect& clip);

// dst := src, size and pixels; reuses dst's storage when it is large enough.
void assign_bitmap(const Bitmap& src, Bitmap& dst);

// True when the w x h rectangles at (ax, ay) of a and (bx, by) of b hold the
// same pixels (both rectangles must lie inside their bitmaps).
bool same_pixels(const Bitmap& a, int ax, int ay, const Bitmap& b, int bx, int by, int w, int h);

}  // namespace qv
