// PNG decoding and encoding through SDL_image, kept behind plain types.
#pragma once

#include "shell/platform/bitmap.h"
#include "shell/platform/resources.h"

namespace qv {

// Decodes PNG bytes into out as 0x00RRGGBB pixels (alpha dropped).
bool decode_png_rgb(const ResourceBytes& bytes, Bitmap& out);

// Writes bitmap as a 24-bit PNG file. Returns false on failure.
bool save_png(const Bitmap& bitmap, const char* file);

// The last decoding or encoding error message.
const char* image_error();

}  // namespace qv
