// Label text in DejaVu Sans, drawn into a Bitmap with SDL_ttf.
// Used for the window's three labels only; the numbers use the digit fonts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/platform/bitmap.h"

namespace qv {

enum class FontStyle { Regular, Oblique };

class TextRenderer {
  public:
    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Opens the embedded fonts at `pixel_size`; false with a message naming
    // the font file on failure.
    bool load(int pixel_size, char* error, size_t error_size);

    // Blends `text` in colour 0x00RRGGBB onto dst with its top-left at (x, y);
    // returns the drawn rectangle (empty for an empty text).
    Rect draw(Bitmap& dst, int x, int y, const char* text, FontStyle style, uint32_t rgb);
    // The size the text would take.
    Rect measure(int x, int y, const char* text, FontStyle style);

  private:
    void* regular_ = nullptr;  // TTF_Font*
    void* oblique_ = nullptr;
};

}  // namespace qv
