#include "shell/line_render.h"

#include <cstring>

#include "engine/bcd.h"

namespace qv {

namespace {
// Columns 0..57 of a line are the mantissa part, 58..63 the exponent part.
constexpr int kMantissaWidth = 580;

// Copies glyph `cell` of a font strip into cell `column` of a line image.
// Every line is drawn glyph by glyph on each key press, so this is the hot
// path of rendering: the cell size is fixed, which lets the compiler unroll
// the row copy. Falls back to the clipped copy for images of another size.
void blit_glyph(const Bitmap& font, int cell, Bitmap& line, int column) {
    if (font.height < kLineHeight || line.height < kLineHeight ||
        font.width < kGlyphWidth * (cell + 1) || line.width < kGlyphWidth * (column + 1)) {
        copy_rect(font, kGlyphWidth * cell, 0, kGlyphWidth, kLineHeight, line, kGlyphWidth * column,
                  0);
        return;
    }
    const uint32_t* from = font.pixels.data() + kGlyphWidth * cell;
    uint32_t* to = line.pixels.data() + kGlyphWidth * column;
    for (int y = 0; y < kLineHeight; ++y, from += font.width, to += line.width)
        std::memcpy(to, from, kGlyphWidth * sizeof(uint32_t));  // fixed size: inlined
}
}  // namespace

int glyph_cell(char c) {
    for (int i = 0; kGlyphOrder[i]; ++i) {
        if (kGlyphOrder[i] == c) return i;
    }
    return 14;
}

int render_line_cells(const Skin& skin, const char* display_text, int colour_index, Bitmap& colour,
                      Bitmap* white) {
    const Bitmap& font = skin.font(colour_index);
    const Bitmap& white_font = skin.font(kWhiteFont);
    int column = 0;
    for (int p = 0; display_text[p] != '\0' && column < 64;) {
        const int cell = glyph_cell(display_text[p]);
        blit_glyph(font, cell, colour, column);
        if (white) blit_glyph(white_font, cell, *white, column);
        ++p;
        ++column;
        if (p == 58) {  // the last two mantissa digits are never shown ...
            if (display_text[58] == '\0' || display_text[59] == '\0') break;
            p = 60;  // ... and a text that ends there ends the line
        }
    }
    return column;
}

int render_typed_cells(const Skin& skin, const char* text, int colour_index, Bitmap& colour) {
    const Bitmap& font = skin.font(colour_index);
    int column = 0;
    for (; text[column] != '\0' && column < 64; ++column)
        blit_glyph(font, glyph_cell(text[column]), colour, column);
    return column;
}

void draw_stack_line(Skin& skin, Bitmap& canvas, const char* text, int colour_index, int slot,
                     int left, int top, char* display_text) {
    round_display_text(text, display_text);  // always a whole NumberText: 64 cells
    skin.begin_line_overwrite(slot);
    Bitmap& colour = skin.colour_line(slot);
    render_line_cells(skin, display_text, colour_index, colour, &skin.white_line(slot));
    copy_rect(colour, 0, 0, kMantissaWidth, kLineHeight, canvas, left, top);
    copy_rect(colour, kMantissaWidth, 0, kLineWidth - kMantissaWidth, kLineHeight, canvas,
              left + kMantissaWidth, top);
}

void draw_white_text(const Skin& skin, Bitmap& canvas, const char* text, int left, int top) {
    const Bitmap& font = skin.font(kWhiteFont);
    int x = left;
    for (const char* c = text; *c; ++c, x += kGlyphWidth)
        copy_rect(font, kGlyphWidth * glyph_cell(*c), 0, kGlyphWidth, kLineHeight, canvas, x, top);
}

}  // namespace qv
