/*
 * Draws a caption on the canvas and records the rectangle it covered, so each redraw first copies
 * the skin's background over the old rectangle, and contains() hit-tests the current one.
 */
#include "shell/labels.h"

#include <cstdio>

namespace qv {

Label::Label(int x, int y, FontStyle style, uint32_t rgb, const char* caption)
    : x_(x), y_(y), style_(style), rgb_(rgb) {
    // The caption is cut to 95 characters.
    std::snprintf(text_, sizeof text_, "%s", caption);
}

void Label::set_text(const char* text, TextRenderer& renderer, const Skin& skin, Bitmap& canvas) {
    std::snprintf(text_, sizeof text_, "%s", text);
    draw(renderer, skin, canvas);
}

void Label::draw(TextRenderer& renderer, const Skin& skin, Bitmap& canvas) {
    copy_rect(skin.background(), drawn_.x, drawn_.y, drawn_.w, drawn_.h, canvas, drawn_.x,
              drawn_.y);
    drawn_ = renderer.draw(canvas, x_, y_, text_, style_, rgb_);
    // When drawing reports no height, the measured rectangle is kept instead, so contains() can
    // still reach the caption.
    if (drawn_.h == 0) drawn_ = renderer.measure(x_, y_, text_, style_);
}

bool Label::contains(int x, int y) const {
    return x >= drawn_.x && x < drawn_.x + drawn_.w && y >= drawn_.y && y < drawn_.y + drawn_.h;
}

}  // namespace qv
