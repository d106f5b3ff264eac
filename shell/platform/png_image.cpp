#include "shell/platform/png_image.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/platform/png_crc.h"
#include "shell/platform/png_stb.h"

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
        if (png_crc32(0, type, 4 + length) != read_be32(data + length)) {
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

namespace {

// The pixels stb decoded, in the image's own channels (gray, gray and
// alpha, RGB or RGBA, 8 bits each), in a buffer that stb_free releases.
// Asking stb for the image's own layout keeps it on its fastest unfiltering
// loop; the conversion to 0xAARRGGBB words is done once, here.
struct Decoded {
    unsigned char* bytes = nullptr;
    int width = 0;
    int height = 0;
    int channels = 0;

    // Pixel i as 0xAARRGGBB (opaque when the image has no alpha).
    uint32_t argb(size_t i) const {
        const unsigned char* p = bytes + i * static_cast<size_t>(channels);
        switch (channels) {
            case 1:
                return 0xFF000000u | (uint32_t{p[0]} * 0x010101u);
            case 2:
                return (uint32_t{p[1]} << 24) | (uint32_t{p[0]} * 0x010101u);
            case 3:
                return 0xFF000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
            default:
                return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) |
                       p[2];
        }
    }
};

// Decodes any PNG stb reads (every colour type and bit depth; 16-bit
// channels are reduced to 8); false with stb's reason in `why`.
bool decode(const ResourceBytes& bytes, Decoded& out, char* why, size_t why_size) {
    if (!bytes.data || bytes.size > INT_MAX) return fail(why, why_size, "not a PNG");
    const char* reason = "";
    out.bytes = stb_decode_png(bytes.data, static_cast<int>(bytes.size), out.width, out.height,
                               out.channels, reason);
    return out.bytes || fail(why, why_size, reason);
}

}  // namespace

bool decode_png_rgb(const ResourceBytes& bytes, Bitmap& out, char* why, size_t why_size) {
    Decoded image;
    if (!decode(bytes, image, why, why_size)) {
        out.resize(0, 0);
        return false;
    }
    out.resize(image.width, image.height);
    const size_t count = out.pixels.size();
    if (image.channels == 3) {
        // The skin's images, the background among them. Each pixel but the
        // last is read as four bytes, R G B and the next one, which byte
        // swapping turns into 0xRRGGBBxx.
        const unsigned char* p = image.bytes;
        uint32_t* to = out.pixels.data();
        for (size_t i = 0; i + 1 < count; ++i, p += 3) {
            uint32_t v;
            std::memcpy(&v, p, sizeof v);
            to[i] = __builtin_bswap32(v) >> 8;
        }
        to[count - 1] = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    } else {
        for (size_t i = 0; i < count; ++i) out.pixels[i] = image.argb(i) & 0x00FFFFFFu;
    }
    stb_free(image.bytes);
    return true;
}

bool decode_png_argb(const ResourceBytes& bytes, uint32_t*& pixels, int& width, int& height,
                     char* why, size_t why_size) {
    pixels = nullptr;
    Decoded image;
    if (!decode(bytes, image, why, why_size)) return false;
    const size_t count = static_cast<size_t>(image.width) * image.height;
    pixels = static_cast<uint32_t*>(std::malloc(count * sizeof(uint32_t)));
    if (pixels)
        for (size_t i = 0; i < count; ++i) pixels[i] = image.argb(i);
    stb_free(image.bytes);
    if (!pixels) return fail(why, why_size, "out of memory");
    width = image.width;
    height = image.height;
    return true;
}

void free_png_argb(uint32_t* pixels) { std::free(pixels); }

}  // namespace qv
