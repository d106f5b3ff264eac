// Label text from the glyph atlas: the boxes SDL_ttf gave the same texts,
// characters outside the atlas drawn as '?', clipping at the bitmap's edges
// and a clear error for a size the atlas was not drawn at. (Pixel equality
// with SDL_ttf is checked by tools/skin/label_atlas.py --check.)
#include <gtest/gtest.h>

#include <cstring>

#include "shell/platform/text.h"

namespace {

qv::TextRenderer& renderer() {
    static qv::TextRenderer r;
    static bool loaded = [] {
        char error[160];
        return r.load(11, error, sizeof error);
    }();
    EXPECT_TRUE(loaded);
    return r;
}

TEST(LabelText, BoxesAsSdlTtfMeasuredThem) {
    // TTF_SizeUTF8 of DejaVu Sans (Oblique) at 11 pixels.
    const struct {
        const char* text;
        qv::FontStyle style;
        int w;
        int h;
    } kCases[] = {
        {"X: 123", qv::FontStyle::Regular, 37, 13},
        {"EarthDate: 12/16/26", qv::FontStyle::Oblique, 114, 13},
        {"AV", qv::FontStyle::Regular, 16, 13},
        {"T", qv::FontStyle::Regular, 8, 13},  // ink left of the pen widens the box
        {"_", qv::FontStyle::Regular, 7, 14},  // and ink below the line deepens it
        {"", qv::FontStyle::Regular, 0, 0},
    };
    for (const auto& c : kCases) {
        const qv::Rect box = renderer().measure(5, 7, c.text, c.style);
        EXPECT_EQ(box.x, 5);
        EXPECT_EQ(box.y, 7);
        EXPECT_EQ(box.w, c.w) << c.text;
        EXPECT_EQ(box.h, c.h) << c.text;
    }
}

TEST(LabelText, CharactersOutsideTheAtlasShowAsQuestionMarks) {
    qv::Bitmap a;
    qv::Bitmap b;
    a.resize(60, 20);
    b.resize(60, 20);
    const qv::Rect drawn = renderer().draw(a, 2, 2, "x\xC3\xA9y\xE2\x82", qv::FontStyle::Regular,
                                           0xFFFF00);
    renderer().draw(b, 2, 2, "x?y?", qv::FontStyle::Regular, 0xFFFF00);
    EXPECT_GT(drawn.w, 0);
    EXPECT_TRUE(a.pixels == b.pixels);
}

TEST(LabelText, DrawsOnlyInsideTheBitmap) {
    qv::Bitmap small;
    small.resize(10, 6);
    const qv::Rect drawn =
        renderer().draw(small, -4, -3, "EarthDate", qv::FontStyle::Oblique, 0xFFFFFF);
    EXPECT_EQ(drawn.x, -4);
    EXPECT_GT(drawn.w, 10);
    bool any = false;
    for (uint32_t p : small.pixels) any = any || p != 0;
    EXPECT_TRUE(any);
}

TEST(LabelText, RefusesAnotherPixelSize) {
    qv::TextRenderer r;
    char error[160] = "";
    EXPECT_FALSE(r.load(12, error, sizeof error));
    EXPECT_NE(std::strstr(error, "11 pixels"), nullptr) << error;
}

}  // namespace
