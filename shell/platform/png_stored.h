// PNG encoding without a compression library: 8-bit RGB rows in stored
// (uncompressed) deflate blocks. Larger files than libpng's, the same pixels;
// for builds without libpng (the headless WebAssembly quorvel-keys).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/platform/bitmap.h"

namespace qv {

// The bitmap's 0x00RRGGBB pixels as a whole PNG file's bytes.
std::vector<uint8_t> encode_png_stored(const Bitmap& bitmap);

// Writes encode_png_stored(bitmap) to `file`; false with the system's
// message in `why` when it cannot be written (a partly written file is
// removed).
bool write_png_stored(const Bitmap& bitmap, const char* file, char* why, size_t why_size);

}  // namespace qv
