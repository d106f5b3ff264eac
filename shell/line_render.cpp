#include "shell/line_render.h"

#include "engine/bcd.h"

namespace qv {

namespace {
// Columns 0..57 of a line are the mantissa part, 58..63 the exponent part.
constexpr int kMantissaWidth = 580;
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
    copy_rect(font, kGlyphWidth * cell, 0, kGlyphWidth, kLineHeight, colour, kGlyphWidth * column, 0);
    if (white)
      copy_rect(white_font, kGlyphWidth * cell, 0, kGlyphWidth, kLineHeight, *white, kGlyphWidth * column, 0);
    ++p;
    if (p == 58) p = 60;  // the last two mantissa digits are never shown
    ++column;
  }
  return column;
}

void draw_stack_line(Skin& skin, Bitmap& canvas, const char* text, int colour_index, int slot, int left,
                     int top, char* display_text) {
  round_display_text(text, display_text);
  Bitmap& colour = skin.colour_line(slot);
  render_line_cells(skin, display_text, colour_index, colour, &skin.white_line(slot));
  copy_rect(colour, 0, 0, kMantissaWidth, kLineHeight, canvas, left, top);
  copy_rect(colour, kMantissaWidth, 0, kLineWidth - kMantissaWidth, kLineHeight, canvas, left + kMantissaWidth, top);
}

void draw_white_text(const Skin& skin, Bitmap& canvas, const char* text, int left, int top) {
  const Bitmap& font = skin.font(kWhiteFont);
  int x = left;
  for (const char* c = text; *c; ++c, x += kGlyphWidth)
    copy_rect(font, kGlyphWidth * glyph_cell(*c), 0, kGlyphWidth, kLineHeight, canvas, x, top);
}

}  // namespace qv
