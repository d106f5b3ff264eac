// Resources carried in the executable, found by name without regard to case.
// Resource names are those the program asks for ("RC_trigh", "rc_TRIGH");
// they map to files under assets/: bitmaps in skin/<name>.png, pointers in
// pointers/<name>.png, cues in cues/<name>.wav, fonts in fonts/<file>.
#pragma once

#include <cstddef>

#include "shell/platform/bitmap.h"

namespace qv {

// The bytes of one embedded file.
struct ResourceBytes {
    const unsigned char* data = nullptr;
    size_t size = 0;
};

// Looks up an embedded file by its path under assets/, ignoring case.
// Returns false when there is none.
bool find_asset(const char* path, ResourceBytes& out);

// Looks up "<folder>/<name><suffix>" ignoring case, e.g. ("skin", "RC_trigh", ".png").
bool find_named_asset(const char* folder, const char* name, const char* suffix, ResourceBytes& out);

// Checks the PNG bytes of resource `name` without decoding them: a whole PNG
// with matching checksums (check_png) and, when width is not 0, of exactly
// width x height. Sets found_width x found_height from its header. False
// with a message naming the resource in `error`.
bool check_skin_png(const char* name, const ResourceBytes& bytes, int width, int height,
                    int& found_width, int& found_height, char* error, size_t error_size);

// Decodes the checked PNG bytes of resource `name` into out as 24-bit pixels,
// reusing out's storage when it is large enough. False with a message naming
// the resource when they cannot be decoded.
bool decode_skin_png(const char* name, const ResourceBytes& bytes, Bitmap& out, char* error,
                     size_t error_size);

// Finds, checks and decodes the skin bitmap `name` (skin/<name>.png).
bool load_skin_bitmap(const char* name, Bitmap& out, char* error, size_t error_size);

// Number of embedded files (for diagnostics and tests).
int asset_count();

}  // namespace qv
