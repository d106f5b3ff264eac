/*
 * Looks up resources embedded in the executable by case-blind path and checks and decodes skin
 * PNGs. find_asset scans kAssetTable up to its null-path entry. load_skin_bitmap finds
 * skin/<name>.png, verifies it with check_skin_png, and only then decodes it. The order matters
 * because the decoder does not check chunk CRCs.
 */
#include "shell/platform/resources.h"

#include <cstdio>
#include <cstring>

#include "shell/platform/asset_table.h"
#include "shell/platform/png_image.h"

namespace qv {

namespace {

// Resource paths are ASCII: folding A-Z is all the case-blindness needed,
// without a locale lookup per character.
char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_ignoring_case(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (fold(*a) != fold(*b)) return false;
    }
    // Both strings must end together, so "skin/a" does not match "skin/ab".
    return *a == *b;
}

}  // namespace

bool find_asset(const char* path, ResourceBytes& out) {
    // A linear scan in which the first case-blind match wins.
    for (const AssetEntry* e = kAssetTable; e->path; ++e) {
        if (same_ignoring_case(e->path, path)) {
            out.data = e->begin;
            out.size = static_cast<size_t>(e->end - e->begin);
            return true;
        }
    }
    return false;
}

bool find_named_asset(const char* folder, const char* name, const char* suffix,
                      ResourceBytes& out) {
    char path[256];
    // A path longer than 255 characters is cut short and looked up as it stands.
    std::snprintf(path, sizeof path, "%s/%s%s", folder, name, suffix);
    return find_asset(path, out);
}

bool check_skin_png(const char* name, const ResourceBytes& bytes, int width, int height,
                    int& found_width, int& found_height, char* error, size_t error_size) {
    PngInfo info;
    char why[96];
    if (!check_png(bytes, info, why, sizeof why)) {
        std::snprintf(error, error_size, "resource \"%s\" is damaged: %s", name, why);
        return false;
    }
    // The layout copies fixed rectangles out of every image: one of another
    // size would draw wrong faces and glyphs, so it is refused here.
    if (width != 0 && (info.width != width || info.height != height)) {
        std::snprintf(error, error_size, "resource \"%s\" is %d x %d, expected %d x %d", name,
                      info.width, info.height, width, height);
        return false;
    }
    found_width = info.width;
    found_height = info.height;
    return true;
}

bool decode_skin_png(const char* name, const ResourceBytes& bytes, Bitmap& out, char* error,
                     size_t error_size) {
    char why[128];
    if (!decode_png_rgb(bytes, out, why, sizeof why)) {
        std::snprintf(error, error_size, "resource \"%s\" cannot be decoded: %s", name, why);
        return false;
    }
    return true;
}

bool load_skin_bitmap(const char* name, Bitmap& out, char* error, size_t error_size) {
    ResourceBytes bytes;
    if (!find_named_asset("skin", name, ".png", bytes)) {
        std::snprintf(error, error_size, "resource \"%s\" not found (skin/%s.png)", name, name);
        return false;
    }
    int width = 0;
    int height = 0;
    // Passing 0 x 0 accepts any size. The check runs first, so a damaged file is refused before
    // stb decodes it.
    return check_skin_png(name, bytes, 0, 0, width, height, error, error_size) &&
           decode_skin_png(name, bytes, out, error, error_size);
}

int asset_count() {
    int n = 0;
    // Counts entries up to the null-path terminator.
    for (const AssetEntry* e = kAssetTable; e->path; ++e) ++n;
    return n;
}

}  // namespace qv
