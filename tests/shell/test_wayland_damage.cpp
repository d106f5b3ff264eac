// The Wayland window's two buffers kept up to date from the canvas: each
// buffer is brought up to date only with the rectangles it missed while
// the other was shown, and must then hold the whole canvas, every canvas
// pixel a scale x scale square.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "shell/platform/bitmap.h"
#include "shell/platform/wayland_damage.h"

namespace {

struct Buffer {
    std::vector<uint32_t> pixels;
    int stride = 0;
    qv::DamageList behind;
};

// The first pixel where `b` is not the canvas at `scale`; -1 when none.
long first_difference(const qv::Bitmap& canvas, const Buffer& b, int scale) {
    for (int y = 0; y < canvas.height * scale; ++y)
        for (int x = 0; x < canvas.width * scale; ++x)
            if (b.pixels[static_cast<size_t>(y) * b.stride + x] != canvas.at(x / scale, y / scale))
                return static_cast<long>(y) * b.stride + x;
    return -1;
}

}  // namespace

TEST(WaylandDamage, AlternateBuffersHoldTheCanvasAfterEachShow) {
    for (int scale : {1, 2, 3}) {
        qv::Bitmap canvas;
        canvas.resize(97, 61);
        Buffer buffers[2];
        for (Buffer& b : buffers) {
            b.stride = canvas.width * scale;
            b.pixels.assign(static_cast<size_t>(b.stride) * canvas.height * scale, 0xDEADu);
            b.behind.add_all(canvas.width, canvas.height);
        }
        std::mt19937 random(7);
        for (int frame = 0; frame < 60; ++frame) {
            // Up to 12 writes a frame (beyond the list's 8: merged), some
            // reaching past the canvas's edges.
            const int writes = static_cast<int>(random() % 13);
            for (int i = 0; i < writes; ++i) {
                qv::Rect r{static_cast<int>(random() % 110) - 6, static_cast<int>(random() % 70) - 4,
                           1 + static_cast<int>(random() % 30), 1 + static_cast<int>(random() % 20)};
                const uint32_t colour = random() & 0xFFFFFFu;
                for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, canvas.height); ++y)
                    for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, canvas.width); ++x)
                        canvas.pixels[static_cast<size_t>(y) * canvas.width + x] = colour;
                for (Buffer& b : buffers) b.behind.add(r);
            }
            Buffer& shown = buffers[frame % 2];
            for (int i = 0; i < shown.behind.count(); ++i)
                qv::copy_scaled(canvas, shown.behind[i], scale, shown.pixels.data(), shown.stride);
            shown.behind.clear();
            ASSERT_EQ(first_difference(canvas, shown, scale), -1)
                << "scale " << scale << ", frame " << frame;
        }
    }
}

TEST(WaylandDamage, ListMergesIntoItsBoundingBoxWhenFull) {
    qv::DamageList list;
    for (int i = 0; i < qv::DamageList::kMax; ++i) list.add(qv::Rect{10 * i, i, 2, 3});
    EXPECT_EQ(list.count(), qv::DamageList::kMax);
    list.add(qv::Rect{0, 0, 0, 5});  // empty: nothing
    EXPECT_EQ(list.count(), qv::DamageList::kMax);
    list.add(qv::Rect{100, 40, 5, 5});
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list[0].x, 0);
    EXPECT_EQ(list[0].y, 0);
    EXPECT_EQ(list[0].w, 105);
    EXPECT_EQ(list[0].h, 45);
}
