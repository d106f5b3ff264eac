#include "shell/platform/resources.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "shell/platform/asset_table.h"
#include "shell/platform/sdl_image_util.h"

namespace qv {

namespace {

bool same_ignoring_case(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    return *a == *b;
}

}  // namespace

bool find_asset(const char* path, ResourceBytes& out) {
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
    std::snprintf(path, sizeof path, "%s/%s%s", folder, name, suffix);
    return find_asset(path, out);
}

bool load_skin_bitmap(const char* name, Bitmap& out, char* error, size_t error_size) {
    ResourceBytes bytes;
    if (!find_named_asset("skin", name, ".png", bytes)) {
        std::snprintf(error, error_size, "resource \"%s\" not found (skin/%s.png)", name, name);
        return false;
    }
    if (!decode_png_rgb(bytes, out)) {
        std::snprintf(error, error_size, "resource \"%s\" cannot be decoded: %s", name,
                      image_error());
        return false;
    }
    return true;
}

int asset_count() {
    int n = 0;
    for (const AssetEntry* e = kAssetTable; e->path; ++e) ++n;
    return n;
}

}  // namespace qv
