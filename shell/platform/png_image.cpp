#include "shell/platform/png_image.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kMaxSide = 16384;  // far beyond any skin image

uint32_t read_be32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

bool fail(char* why, size_t why_size, const char* reason) {
    std::snprintf(why, why_size, "%s", reason);
    return false;
}

// Starts a simplified-API read of the bytes; false with libpng's message.
bool begin_read(const ResourceBytes& bytes, png_image& image, char* why, size_t why_size) {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data, bytes.size)) {
        std::snprintf(why, why_size, "%s", image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace

bool check_png(const ResourceBytes& bytes, PngInfo& info, char* why, size_t why_size) {
    const unsigned char* p = bytes.data;
    const size_t size = bytes.size;
    if (!p || size < sizeof kSignature || std::memcmp(p, kSignature, sizeof kSignature) != 0)
        return fail(why, why_size, "not a PNG");
    size_t at = sizeof kSignature;
    bool first = true;
    bool has_data = false;
    for (;;) {
        if (size - at < 12) return fail(why, why_size, "truncated");
        const uint32_t length = read_be32(p + at);
        const unsigned char* type = p + at + 4;
        if (length > size - at - 12) return fail(why, why_size, "truncated");
        const unsigned char* data = type + 4;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, 4 + length);
        if (crc != read_be32(data + length)) {
            std::snprintf(why, why_size, "checksum mismatch in %.4s",
                          reinterpret_cast<const char*>(type));
            return false;
        }
        const bool is_header = std::memcmp(type, "IHDR", 4) == 0;
        if (first != is_header) return fail(why, why_size, "no header chunk first");
        if (is_header) {
            if (length != 13) return fail(why, why_size, "bad header chunk");
            const uint32_t w = read_be32(data);
            const uint32_t h = read_be32(data + 4);
            if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
                return fail(why, why_size, "bad image size");
            info.width = static_cast<int>(w);
            info.height = static_cast<int>(h);
        }
        if (std::memcmp(type, "IDAT", 4) == 0) has_data = true;
        first = false;
        at += 12 + length;
        if (std::memcmp(type, "IEND", 4) == 0) break;
    }
    if (!has_data) return fail(why, why_size, "no image data");
    return true;
}

bool decode_png_rgb(const ResourceBytes& bytes, Bitmap& out, char* why, size_t why_size) {
    png_image image;
    if (!begin_read(bytes, image, why, why_size)) return false;
    // B, G, R, A bytes are the little-endian word 0xAARRGGBB.
    image.format = PNG_FORMAT_BGRA;
    out.resize(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        std::snprintf(why, why_size, "%s", image.message);
        png_image_free(&image);
        out.resize(0, 0);
        return false;
    }
    for (uint32_t& pixel : out.pixels) pixel &= 0x00FFFFFFu;
    return true;
}

bool decode_png_argb(const ResourceBytes& bytes, uint32_t*& pixels, int& width, int& height,
                     char* why, size_t why_size) {
    png_image image;
    if (!begin_read(bytes, image, why, why_size)) return false;
    image.format = PNG_FORMAT_BGRA;
    pixels = static_cast<uint32_t*>(std::malloc(PNG_IMAGE_SIZE(image)));
    if (!pixels) {
        png_image_free(&image);
        return fail(why, why_size, "out of memory");
    }
    if (!png_image_finish_read(&image, nullptr, pixels, 0, nullptr)) {
        std::snprintf(why, why_size, "%s", image.message);
        png_image_free(&image);
        std::free(pixels);
        pixels = nullptr;
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

void free_png_argb(uint32_t* pixels) { std::free(pixels); }

}  // namespace qv
