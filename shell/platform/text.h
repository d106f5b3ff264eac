// Label text in DejaVu Sans from a glyph atlas rendered at build time
// (tools/skin/label_atlas.py: assets/fonts/labels_*.png and labels.txt).
// Used for the window's three labels only; the numbers use the digit fonts.
// A text is laid out as the atlas tool's SDL_ttf laid it out: pens at the
// sum of the advances, the glyphs' coverage combined with OR.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/platform/bitmap.h"

namespace qv {

enum class FontStyle { Regular, Oblique };

class TextRenderer {
  public:
    // The atlas holds printable ASCII, U+0020 to U+007E; any other character
    // is drawn as '?'.
    static constexpr int kFirstChar = 32;
    static constexpr int kCharCount = 95;

    // Loads the embedded atlas, which is drawn at 11 pixels; false with a
    // message naming the resource on failure or for another pixel size.
    bool load(int pixel_size, char* error, size_t error_size);

    // Blends `text` (UTF-8) in colour 0x00RRGGBB onto dst with its top-left
    // at (x, y); returns the drawn rectangle (empty for an empty text).
    Rect draw(Bitmap& dst, int x, int y, const char* text, FontStyle style, uint32_t rgb);
    // The size the text would take.
    Rect measure(int x, int y, const char* text, FontStyle style);

  private:
    struct Glyph {
        int x = 0;  // in the strip
        int width = 0;
        int height = 0;
        int min_x = 0;  // ink extent from the pen
        int max_x = 0;
        int advance = 0;
    };
    struct Face {
        Bitmap strip;  // grey coverage, R = G = B
        Glyph glyphs[kCharCount];
    };
    // Lays `text` out into layout_ (glyph, pen) and returns its box, at 0, 0.
    Rect lay_out(const char* text, const Face& face);

    Face faces_[2];
    struct Placed {
        const Glyph* glyph;
        int pen;
    };
    std::vector<Placed> layout_;
    std::vector<uint8_t> coverage_;
};

}  // namespace qv
