#include "shell/platform/png_image.h"

// The desktop decodes with libdeflate, libpng and zlib's CRC and unfilters
// with SSE2; without them (QV_PNG_OWN_INFLATE: the browser build) the
// program's own inflater and a byte-wise decoder of 8-bit RGB and RGBA, all
// the embedded images are, take over.
#if defined(__SSE2__) && !QV_PNG_OWN_INFLATE
#define QV_PNG_SSE2 1
#include <emmintrin.h>
#else
#define QV_PNG_SSE2 0
#endif
#if QV_PNG_OWN_INFLATE
#include "shell/platform/inflate.h"
#else
#include <libdeflate.h>
#include <png.h>
#include <zlib.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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

#if !QV_PNG_OWN_INFLATE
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
#endif

uint32_t chunk_crc(const unsigned char* bytes, size_t size) {
#if QV_PNG_OWN_INFLATE
    return crc32(0, bytes, size);
#else
    return static_cast<uint32_t>(::crc32(::crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(size)));
#endif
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
        if (chunk_crc(type, 4 + length) != read_be32(data + length)) {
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

constexpr size_t kPixelBytes = 3;  // 8-bit RGB

#if QV_PNG_SSE2
// One RGB pixel as 16-bit lanes, and back. Read as four bytes when another
// byte follows it (the fourth lane then holds that byte and is never
// stored), as three for the last pixel of a row.
template <size_t kBytes>
__m128i load_pixel(const unsigned char* p) {
    uint32_t v = 0;
    std::memcpy(&v, p, kBytes);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(v)), _mm_setzero_si128());
}
void store_pixel(unsigned char* p, __m128i lanes) {
    const uint32_t v = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
    std::memcpy(p, &v, kPixelBytes);
}
__m128i abs16(__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x)); }
__m128i select16(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// The Paeth filter on a row of RGB pixels, the three channels of a pixel at
// once: the predictor is the one of left (a), up (b) and up-left (c) nearest
// to a + b - c, preferring a, then b.
struct PaethState {
    __m128i a = _mm_setzero_si128();  // the pixel to the left, as unfiltered
    __m128i c = _mm_setzero_si128();  // the pixel above that one
};

void unpaeth_pixel(PaethState& s, __m128i b, __m128i filtered, unsigned char* out) {
    const __m128i to_a = _mm_sub_epi16(b, s.c);    // p - a
    const __m128i to_b = _mm_sub_epi16(s.a, s.c);  // p - b
    const __m128i pa = abs16(to_a);
    const __m128i pb = abs16(to_b);
    const __m128i pc = abs16(_mm_add_epi16(to_a, to_b));  // p - c
    const __m128i least = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
    const __m128i predicted =
        select16(_mm_cmpeq_epi16(least, pa), s.a, select16(_mm_cmpeq_epi16(least, pb), b, s.c));
    s.a = _mm_and_si128(_mm_add_epi16(filtered, predicted), _mm_set1_epi16(0xFF));
    store_pixel(out, s.a);
    s.c = b;
}

void unpaeth_row(unsigned char* __restrict row, const unsigned char* __restrict prior,
                 size_t length) {
    PaethState s;
    size_t i = 0;
    for (; i + kPixelBytes < length; i += kPixelBytes)
        unpaeth_pixel(s, load_pixel<4>(prior + i), load_pixel<4>(row + i), row + i);
    if (i + kPixelBytes == length)
        unpaeth_pixel(s, load_pixel<kPixelBytes>(prior + i), load_pixel<kPixelBytes>(row + i),
                      row + i);
}
#endif

// The Paeth predictor of one byte: of left (a), up (b) and up-left (c), the
// one nearest to a + b - c, preferring a, then b.
unsigned char paeth(int a, int b, int c) {
    const int pa = b > c ? b - c : c - b;
    const int pb = a > c ? a - c : c - a;
    const int pc = (a + b - 2 * c) > 0 ? a + b - 2 * c : 2 * c - a - b;
    if (pa <= pb && pa <= pc) return static_cast<unsigned char>(a);
    return static_cast<unsigned char>(pb <= pc ? b : c);
}

// Undoes the filter of one row of `bpp`-byte pixels, byte by byte: the
// road where no vector unit helps (RGBA images, a build without SSE2).
[[maybe_unused]] bool unfilter_row_plain(int filter, unsigned char* __restrict row,
                        const unsigned char* __restrict prior, size_t length, size_t bpp) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (size_t i = bpp; i < length; ++i) row[i] += row[i - bpp];
            return true;
        case 2:
            if (prior)
                for (size_t i = 0; i < length; ++i) row[i] += prior[i];
            return true;
        case 3:
            for (size_t i = 0; i < length; ++i) {
                const int left = i >= bpp ? row[i - bpp] : 0;
                row[i] += static_cast<unsigned char>((left + (prior ? prior[i] : 0)) >> 1);
            }
            return true;
        case 4:
            for (size_t i = 0; i < length; ++i) {
                const int left = i >= bpp ? row[i - bpp] : 0;
                const int up = prior ? prior[i] : 0;
                const int up_left = prior && i >= bpp ? prior[i - bpp] : 0;
                row[i] += paeth(left, up, up_left);
            }
            return true;
        default:
            return false;
    }
}

// Undoes the filter of one row of RGB pixels, `length` bytes, in place;
// `prior` is the row above, already unfiltered (null for the first row,
// which the filters see as zeros). The background image spends most of its
// decoding here.
bool unfilter_row(int filter, unsigned char* __restrict row, const unsigned char* __restrict prior,
                  size_t length) {
#if !QV_PNG_SSE2
    return unfilter_row_plain(filter, row, prior, length, kPixelBytes);
#else
    constexpr size_t bpp = kPixelBytes;
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (size_t i = bpp; i < length; ++i) row[i] += row[i - bpp];
            return true;
        case 2: {
            if (!prior) return true;
            size_t i = 0;
            for (; i + 16 <= length; i += 16) {
                const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prior + i));
                const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(here, up));
            }
            for (; i < length; ++i) row[i] += prior[i];
            return true;
        }
        case 3:
            if (!prior) {
                for (size_t i = bpp; i < length; ++i) row[i] += row[i - bpp] >> 1;
                return true;
            }
            for (size_t i = 0; i < bpp; ++i) row[i] += prior[i] >> 1;
            for (size_t i = bpp; i < length; ++i)
                row[i] += static_cast<unsigned char>((row[i - bpp] + prior[i]) >> 1);
            return true;
        case 4:
            if (!prior) {  // the predictor is then the left byte
                for (size_t i = bpp; i < length; ++i) row[i] += row[i - bpp];
                return true;
            }
            unpaeth_row(row, prior, length);
            return true;
        default:
            return false;
    }
#endif
}

// The zlib stream of a PNG, its IDAT chunks joined.
std::vector<unsigned char> image_data(const ResourceBytes& bytes) {
    const unsigned char* p = bytes.data;
    std::vector<unsigned char> stream;
    for (size_t at = 8; at + 12 <= bytes.size;) {
        const uint32_t length = read_be32(p + at);
        if (std::memcmp(p + at + 4, "IDAT", 4) == 0)
            stream.insert(stream.end(), p + at + 8, p + at + 8 + length);
        at += 12 + length;
    }
    return stream;
}

// Inflates the whole stream into out[0, size); false unless it is exactly
// that long and sound.
bool inflate_image(const std::vector<unsigned char>& stream, unsigned char* out, size_t size) {
#if QV_PNG_OWN_INFLATE
    return zlib_inflate(stream.data(), stream.size(), out, size) == InflateResult::Ok;
#else
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater) return false;
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater, stream.data(), stream.size(), out, size, nullptr);
    libdeflate_free_decompressor(inflater);
    return result == LIBDEFLATE_SUCCESS;
#endif
}

// The common case, 8-bit RGB without interlacing, decoded in the bitmap's
// own storage: the zlib stream (1 + 3 x width bytes a row, which fits in the
// 4 x width of a bitmap row) is inflated into it with libdeflate, the rows
// are unfiltered in place, then spread to four bytes a pixel from the last
// pixel back. No other buffer than the concatenated IDAT data.
bool decode_plain_png(const ResourceBytes& bytes, Bitmap& out, char* why, size_t why_size) {
    const unsigned char* p = bytes.data;
    const unsigned char* header = p + 16;
    const int width = static_cast<int>(read_be32(header));
    const int height = static_cast<int>(read_be32(header + 4));
    const std::vector<unsigned char> stream = image_data(bytes);
    const size_t stride = 1 + static_cast<size_t>(width) * kPixelBytes;
    const size_t filtered = stride * height;
    out.resize(width, height);
    auto* raw = reinterpret_cast<unsigned char*>(out.pixels.data());
    if (!inflate_image(stream, raw, filtered)) {
        out.resize(0, 0);
        return fail(why, why_size, "bad compressed data");
    }
    // Each row is unfiltered where it lies, after its filter byte.
    for (int y = 0; y < height; ++y) {
        unsigned char* row = raw + y * stride;
        if (!unfilter_row(row[0], row + 1, y > 0 ? row + 1 - stride : nullptr, stride - 1)) {
            out.resize(0, 0);
            return fail(why, why_size, "bad row filter");
        }
    }
    // Then spread to four bytes a pixel from the last pixel back: every
    // pixel is read before anything is written over it. A pixel but the
    // last of its row is read as four bytes, R G B and one more, which byte
    // swapping turns into 0xRRGGBBxx.
    for (int y = height - 1; y >= 0; --y) {
        const unsigned char* from = raw + y * stride + 1;
        uint32_t* to = out.pixels.data() + static_cast<size_t>(y) * width;
        const unsigned char* last = from + (width - 1) * kPixelBytes;
        to[width - 1] = (uint32_t{last[0]} << 16) | (uint32_t{last[1]} << 8) | last[2];
        for (int x = width - 2; x >= 0; --x) {
            uint32_t v;
            std::memcpy(&v, from + x * kPixelBytes, sizeof v);
            to[x] = __builtin_bswap32(v) >> 8;
        }
    }
    return true;
}

}  // namespace

#if QV_PNG_OWN_INFLATE

namespace {

// Any 8-bit RGB or RGBA image without interlacing, as 0xAARRGGBB pixels
// (opaque for RGB) into `pixels`, which the caller sizes by `prepare`.
template <typename Prepare>
bool decode_rgba(const ResourceBytes& bytes, Prepare prepare, char* why, size_t why_size) {
    PngInfo info;
    if (!check_png(bytes, info, why, why_size)) return false;
    const unsigned char* header = bytes.data + 16;
    const bool rgb = header[9] == 2;
    if (header[8] != 8 || (header[9] != 2 && header[9] != 6) || header[10] != 0 ||
        header[11] != 0 || header[12] != 0)
        return fail(why, why_size, "not 8-bit RGB or RGBA without interlacing");
    const size_t bpp = rgb ? 3 : 4;
    const size_t stride = 1 + static_cast<size_t>(info.width) * bpp;
    std::vector<unsigned char> raw(stride * info.height);
    if (!inflate_image(image_data(bytes), raw.data(), raw.size()))
        return fail(why, why_size, "bad compressed data");
    uint32_t* pixels = prepare(info.width, info.height);
    if (!pixels) return fail(why, why_size, "out of memory");
    for (int y = 0; y < info.height; ++y) {
        unsigned char* row = raw.data() + y * stride;
        if (!unfilter_row_plain(row[0], row + 1, y > 0 ? row + 1 - stride : nullptr, stride - 1,
                                bpp))
            return fail(why, why_size, "bad row filter");
        const unsigned char* from = row + 1;
        uint32_t* to = pixels + static_cast<size_t>(y) * info.width;
        for (int x = 0; x < info.width; ++x, from += bpp) {
            const uint32_t alpha = rgb ? 0xFF : from[3];
            to[x] = (alpha << 24) | (uint32_t{from[0]} << 16) | (uint32_t{from[1]} << 8) | from[2];
        }
    }
    return true;
}

}  // namespace

bool decode_png_rgb(const ResourceBytes& bytes, Bitmap& out, char* why, size_t why_size) {
    PngInfo info;
    if (bytes.size > 33 && check_png(bytes, info, why, why_size)) {
        const unsigned char* header = bytes.data + 16;
        const bool plain = header[8] == 8 && header[9] == 2 && header[10] == 0 && header[11] == 0 &&
                           header[12] == 0;
        if (plain) return decode_plain_png(bytes, out, why, why_size);
    }
    auto prepare = [&out](int width, int height) {
        out.resize(width, height);
        return out.pixels.data();
    };
    if (!decode_rgba(bytes, prepare, why, why_size)) {
        out.resize(0, 0);
        return false;
    }
    for (uint32_t& pixel : out.pixels) pixel &= 0x00FFFFFFu;
    return true;
}

bool decode_png_argb(const ResourceBytes& bytes, uint32_t*& pixels, int& width, int& height,
                     char* why, size_t why_size) {
    uint32_t* made = nullptr;
    auto prepare = [&](int w, int h) {
        width = w;
        height = h;
        made = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(w) * h * 4));
        return made;
    };
    if (!decode_rgba(bytes, prepare, why, why_size)) {
        std::free(made);
        pixels = nullptr;
        return false;
    }
    pixels = made;
    return true;
}

#else

bool decode_png_rgb(const ResourceBytes& bytes, Bitmap& out, char* why, size_t why_size) {
    PngInfo info;
    if (bytes.size > 33 && check_png(bytes, info, why, why_size)) {
        const unsigned char* header = bytes.data + 16;
        const bool plain = header[8] == 8 && header[9] == 2 && header[10] == 0 && header[11] == 0 &&
                           header[12] == 0;
        if (plain) return decode_plain_png(bytes, out, why, why_size);
    }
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

#endif

void free_png_argb(uint32_t* pixels) { std::free(pixels); }

}  // namespace qv
