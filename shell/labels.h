// The window's three text labels: pointer x, pointer y and the date line.
// A label redraws itself over the background whenever its text changes.
#pragma once

#include "shell/platform/bitmap.h"
#include "shell/platform/text.h"
#include "shell/skin.h"

namespace qv {

class Label {
  public:
    Label(int x, int y, FontStyle style, uint32_t rgb, const char* caption);

    // Sets the caption and redraws it on the canvas: the background comes back
    // over the old text, then the new text is drawn.
    void set_text(const char* text, TextRenderer& renderer, const Skin& skin, Bitmap& canvas);
    void draw(TextRenderer& renderer, const Skin& skin, Bitmap& canvas);
    const char* text() const { return text_; }
    // The area the caption covers (where a click reaches the label).
    bool contains(int x, int y) const;

  private:
    int x_;
    int y_;
    FontStyle style_;
    uint32_t rgb_;
    char text_[96] = {};
    Rect drawn_{};
};

}  // namespace qv
