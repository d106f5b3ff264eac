// Bitmap storage: a resized bitmap is black, whether its storage is new
// (calloc, or whole huge pages for a window-sized image) or reused, and
// window-sized storage is given back and taken again without harm.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/platform/bitmap.h"

namespace {

bool all_black(const qv::Bitmap& b) {
    return static_cast<int>(b.pixels.size()) == b.width * b.height &&
           std::all_of(b.pixels.begin(), b.pixels.end(), [](uint32_t p) { return p == 0; });
}

}  // namespace

TEST(Bitmap, ResizeGivesBlackPixelsFromNewAndReusedStorage) {
    struct Size {
        int w, h;
    } sizes[] = {{1, 1}, {60, 24}, {640, 28}, {800, 600}, {364, 256}, {800, 600}, {1600, 1200}};
    qv::Bitmap b;
    for (const Size& s : sizes) {
        b.resize(s.w, s.h);
        EXPECT_EQ(b.width, s.w);
        EXPECT_EQ(b.height, s.h);
        EXPECT_TRUE(all_black(b)) << s.w << " x " << s.h;
        std::fill(b.pixels.begin(), b.pixels.end(), 0xFFFFFFu);  // dirty it for the next size
    }
    for (int round = 0; round < 3; ++round) {  // window-sized storage freed and taken again
        qv::Bitmap window;
        window.resize(800, 600);
        EXPECT_TRUE(all_black(window));
        std::fill(window.pixels.begin(), window.pixels.end(), 0x123456u);
        qv::Bitmap copy;
        qv::assign_bitmap(window, copy);
        EXPECT_TRUE(qv::same_pixels(window, 0, 0, copy, 0, 0, 800, 600));
    }
}
