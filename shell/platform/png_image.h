// PNG resources: a cheap structural check (no pixels decoded, every chunk's
// CRC verified) and decoding with stb_image into the pixel buffers the
// program keeps. The decoder does not look at chunk CRCs: the check does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/platform/bitmap.h"
#include "shell/platform/resources.h"

namespace qv {

// What the header says about a PNG.
struct PngInfo {
    int width = 0;
    int height = 0;
};

// Checks that `bytes` is a whole PNG without decoding its pixels: the
// signature, an IHDR chunk first, every chunk inside the bytes with its CRC
// matching, at least one IDAT, and IEND last. On success fills `info` from
// the header; on failure returns false with a short reason in `why` ("not a
// PNG", "truncated", "checksum mismatch in IDAT", ...).
bool check_png(const ResourceBytes& bytes, PngInfo& info, char* why, size_t why_size);

// Decodes PNG bytes into out as 0x00RRGGBB pixels (alpha dropped). Reuses
// out's storage when it is large enough. False, with the decoder's message
// in `why` and out emptied, when the bytes cannot be decoded.
bool decode_png_rgb(const ResourceBytes& bytes, Bitmap& out, char* why, size_t why_size);

// Decodes PNG bytes with their alpha as 0xAARRGGBB pixels into `pixels`
// (width x height, row after row). Allocates: pointers and the icon.
bool decode_png_argb(const ResourceBytes& bytes, uint32_t*& pixels, int& width, int& height,
                     char* why, size_t why_size);

// Frees what decode_png_argb returned.
void free_png_argb(uint32_t* pixels);

}  // namespace qv
