// Display lines drawn glyph by glyph with the digit fonts: a line is 64
// cells of 10 x 28 pixels. Pure rectangle copies; no allocation.
#pragma once

#include "shell/platform/bitmap.h"
#include "shell/skin.h"

namespace qv {

// The cell of character c in the glyph order "0123456789E+-. "; characters
// outside it get the blank cell 14.
int glyph_cell(char c);

// Renders a display text (the 66-character form; positions 58 and 59 are
// skipped, so 64 cells) into `colour` with font `colour_index` and, when
// given, into `white` with the white font. Returns the number of cells drawn.
int render_line_cells(const Skin& skin, const char* display_text, int colour_index, Bitmap& colour,
                      Bitmap* white);

// Renders a typed entry: every character of `text` in its own cell, up to
// the line's 64 cells (positions 58 and 59 are drawn like any other).
// Returns the number of cells drawn.
int render_typed_cells(const Skin& skin, const char* text, int colour_index, Bitmap& colour);

// The renderer of one stack line: `display_text` (at least 67 chars) gets
// the display rounding of `text`; both line images of `slot` are rendered
// from it; the colour image is shown on the canvas at (left, top) in two
// copies, the mantissa part (x 0..580) and the exponent part (x 580..640).
void draw_stack_line(Skin& skin, Bitmap& canvas, const char* text, int colour_index, int slot,
                     int left, int top, char* display_text);

// Writes `text` straight onto the canvas in the white font, one cell per
// character from (left, top), skipping nothing and clearing nothing.
void draw_white_text(const Skin& skin, Bitmap& canvas, const char* text, int left, int top);

}  // namespace qv
