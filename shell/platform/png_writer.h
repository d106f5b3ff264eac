// Writing a Bitmap as a PNG file (quorvel-keys --png), with stb_image_write.
#pragma once

#include <cstddef>

#include "shell/platform/bitmap.h"

namespace qv {

// Writes bitmap to `file` as an 8-bit RGB PNG, no metadata, so the same
// pixels always give the same bytes. On failure returns false with a short
// reason in `why` (the system's message when the file cannot be written);
// a partly written file is removed.
bool save_png(const Bitmap& bitmap, const char* file, char* why, size_t why_size);

}  // namespace qv
