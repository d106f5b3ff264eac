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

// Decodes the skin bitmap `name` (skin/<name>.png) into out as 24-bit pixels.
// Returns false, with a message naming the resource in `error`, when it is
// missing or cannot be decoded. Allocates: call at start-up only.
bool load_skin_bitmap(const char* name, Bitmap& out, char* error, size_t error_size);

// Number of embedded files (for diagnostics and tests).
int asset_count();

}  // namespace qv
