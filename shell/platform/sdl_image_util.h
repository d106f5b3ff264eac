// PNG encoding through SDL_image, kept behind plain types.
#pragma once

#include "shell/platform/bitmap.h"

namespace qv {

// Writes bitmap as a 24-bit PNG file. Returns false on failure.
bool save_png(const Bitmap& bitmap, const char* file);

// The last encoding error message.
const char* image_error();

}  // namespace qv
