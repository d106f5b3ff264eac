#include "shell/platform/png_writer.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace qv {
namespace {

struct WriteState {
    char* why;
    size_t why_size;
};

// libpng reports errors through this callback and then longjmps back into
// save_png; the message is kept for the caller.
void on_png_error(png_structp png, png_const_charp message) {
    auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
    std::snprintf(state->why, state->why_size, "%s", message);
    png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

// Encodes into an open file; no C++ object with a destructor lives across
// the setjmp.
bool encode(const Bitmap& bitmap, std::FILE* out, unsigned char* row, WriteState& state) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, on_png_error, on_png_warning);
    if (!png) {
        std::snprintf(state.why, state.why_size, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width),
                 static_cast<png_uint_32>(bitmap.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.height; ++y) {
        unsigned char* p = row;
        for (int x = 0; x < bitmap.width; ++x) {
            const uint32_t c = bitmap.at(x, y);  // 0x00RRGGBB
            *p++ = static_cast<unsigned char>(c >> 16);
            *p++ = static_cast<unsigned char>(c >> 8);
            *p++ = static_cast<unsigned char>(c);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool save_png(const Bitmap& bitmap, const char* file, char* why, size_t why_size) {
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        std::snprintf(why, why_size, "the image is empty");
        return false;
    }
    std::FILE* out = std::fopen(file, "wb");
    if (!out) {
        std::snprintf(why, why_size, "%s", std::strerror(errno));
        return false;
    }
    std::vector<unsigned char> row(static_cast<size_t>(bitmap.width) * 3);
    WriteState state{why, why_size};
    bool ok = encode(bitmap, out, row.data(), state);
    if (std::ferror(out) && ok) {
        std::snprintf(why, why_size, "%s", std::strerror(errno ? errno : EIO));
        ok = false;
    }
    if (std::fclose(out) != 0 && ok) {
        std::snprintf(why, why_size, "%s", std::strerror(errno));
        ok = false;
    }
    if (!ok) std::remove(file);
    return ok;
}

}  // namespace qv
