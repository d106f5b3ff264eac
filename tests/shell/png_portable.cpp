// The PNG decoder as the browser build has it (the program's own inflater,
// no libpng, no libdeflate, compiled here a second time in the namespace
// qv_portable) decodes every embedded image to libpng's pixels, with and
// without alpha, and refuses damaged image data.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

// Redefining qv puts the decoder and inflater in qv_portable, so they cannot clash with the
// program's qv symbols; asset_table.h is included after the #undef and keeps qv.
#define qv qv_portable
#include "shell/platform/inflate.h"
#include "shell/platform/png_image.h"
#undef qv

#include "shell/platform/asset_table.h"

namespace {

// libpng's reading of the bytes as 0xAARRGGBB.
std::vector<uint32_t> libpng_argb(const unsigned char* data, size_t size, int& width,
                                  int& height) {
    // The image struct is zeroed and given its version, as libpng's simplified API requires before
    // any read.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return {};
    // On a little-endian host, BGRA bytes load as 0xAARRGGBB words.
    image.format = PNG_FORMAT_BGRA;
    // PNG_IMAGE_SIZE is in bytes, so dividing by 4 gives one word per pixel.
    std::vector<uint32_t> pixels(PNG_IMAGE_SIZE(image) / 4);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

// PNG stores lengths, sizes and CRCs big-endian.
void put_be32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void put_chunk(std::vector<unsigned char>& out, const char* type,
               const std::vector<unsigned char>& data) {
    put_be32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length, so it starts at the type bytes.
    put_be32(out, qv_portable::crc32(0, out.data() + start, out.size() - start));
}

// A PNG of random filtered rows, row y using filter y % 5 (the embedded
// images never use the average filter); any bytes are valid filtered data.
std::vector<unsigned char> made_up_png(int width, int height, bool alpha, unsigned seed) {
    // Bytes per pixel at bit depth 8: RGBA takes 4 and RGB takes 3.
    const int bpp = alpha ? 4 : 3;
    std::mt19937 random(seed);
    std::vector<unsigned char> rows;
    for (int y = 0; y < height; ++y) {
        // Each row starts with its filter type byte; y % 5 cycles through all five types, so every
        // image of 5 or more rows uses each one.
        rows.push_back(static_cast<unsigned char>(y % 5));
        for (int i = 0; i < width * bpp; ++i) rows.push_back(static_cast<unsigned char>(random()));
    }
    uLongf packed_size = compressBound(rows.size());
    std::vector<unsigned char> packed(packed_size);
    // compress2 writes a zlib stream, which is the format IDAT carries.
    compress2(packed.data(), &packed_size, rows.data(), rows.size(), 6);
    packed.resize(packed_size);
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    put_be32(header, static_cast<uint32_t>(width));
    put_be32(header, static_cast<uint32_t>(height));
    // Bit depth 8, then colour type 6 (RGBA) or 2 (RGB), then compression, filter and interlace
    // methods all 0.
    header.insert(header.end(), {8, static_cast<unsigned char>(alpha ? 6 : 2), 0, 0, 0});
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", packed);
    put_chunk(png, "IEND", {});
    return png;
}

TEST(PngPortable, EveryRowFilterAsLibpng) {
    const struct {
        int width, height;
        bool alpha;
    } kCases[] = {{1, 7, false}, {13, 11, false}, {64, 10, true}, {3, 5, true}};
    unsigned seed = 1;
    char why[128];
    for (const auto& c : kCases) {
        const std::vector<unsigned char> png = made_up_png(c.width, c.height, c.alpha, seed++);
        int width = 0;
        int height = 0;
        std::vector<uint32_t> expected = libpng_argb(png.data(), png.size(), width, height);
        ASSERT_EQ(width, c.width);
        uint32_t* argb = nullptr;
        int w = 0;
        int h = 0;
        ASSERT_TRUE(qv_portable::decode_png_argb({png.data(), png.size()}, argb, w, h, why,
                                                 sizeof why))
            << why;
        EXPECT_EQ(std::vector<uint32_t>(argb, argb + static_cast<size_t>(w) * h), expected)
            << c.width << "x" << c.height;
        qv_portable::free_png_argb(argb);
        qv_portable::Bitmap rgb;
        ASSERT_TRUE(qv_portable::decode_png_rgb({png.data(), png.size()}, rgb, why, sizeof why));
        // decode_png_rgb is expected to leave the top byte zero, so libpng's alpha is masked off
        // before comparing.
        for (uint32_t& p : expected) p &= 0x00FFFFFFu;
        EXPECT_EQ(std::vector<uint32_t>(rgb.pixels.begin(), rgb.pixels.end()), expected);
    }
}

TEST(PngPortable, EveryEmbeddedImageAsLibpng) {
    int images = 0;
    char why[128];
    // The table ends at an entry with a null path.
    for (const qv::AssetEntry* e = qv::kAssetTable; e->path; ++e) {
        const std::string path = e->path;
        if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0) continue;
        const qv_portable::ResourceBytes bytes{e->begin, static_cast<size_t>(e->end - e->begin)};
        int width = 0;
        int height = 0;
        std::vector<uint32_t> expected = libpng_argb(bytes.data, bytes.size, width, height);
        ASSERT_FALSE(expected.empty()) << path;

        uint32_t* argb = nullptr;
        int w = 0;
        int h = 0;
        ASSERT_TRUE(qv_portable::decode_png_argb(bytes, argb, w, h, why, sizeof why))
            << path << ": " << why;
        ASSERT_EQ(w, width);
        ASSERT_EQ(h, height);
        EXPECT_EQ(std::vector<uint32_t>(argb, argb + static_cast<size_t>(w) * h), expected)
            << path;
        qv_portable::free_png_argb(argb);

        qv_portable::Bitmap rgb;
        ASSERT_TRUE(qv_portable::decode_png_rgb(bytes, rgb, why, sizeof why)) << path;
        for (uint32_t& p : expected) p &= 0x00FFFFFFu;
        EXPECT_EQ(std::vector<uint32_t>(rgb.pixels.begin(), rgb.pixels.end()), expected) << path;
        ++images;
    }
    // This bound fails the test if the table or the suffix filter yields almost no images.
    EXPECT_GT(images, 100);
}

TEST(PngPortable, RefusesDamagedImageData) {
    // The first RGB image with its IDAT bytes altered and the CRC mended, so
    // only the inflater can notice.
    for (const qv::AssetEntry* e = qv::kAssetTable; e->path; ++e) {
        // Only the first entry under skin/ is damaged and tried.
        if (std::strncmp(e->path, "skin/", 5) != 0) continue;
        std::vector<unsigned char> bytes(e->begin, e->end);
        // The chunk walk starts after the 8-byte signature; each chunk adds 12 bytes (length,
        // type, CRC) to its data.
        for (size_t at = 8; at + 12 <= bytes.size();) {
            const uint32_t length = (uint32_t{bytes[at]} << 24) | (bytes[at + 1] << 16) |
                                    (bytes[at + 2] << 8) | bytes[at + 3];
            if (std::memcmp(&bytes[at + 4], "IDAT", 4) == 0) {
                // Every third byte of the first IDAT is flipped, starting at its first byte.
                for (uint32_t i = 0; i < length; i += 3) bytes[at + 8 + i] ^= 0x5A;
                // Recomputing the CRC over the type and the altered data lets chunk checks pass,
                // so only the inflater can notice.
                const uint32_t crc = qv_portable::crc32(0, &bytes[at + 4], 4 + length);
                for (int k = 0; k < 4; ++k)
                    bytes[at + 8 + length + k] = static_cast<unsigned char>(crc >> (24 - 8 * k));
                break;
            }
            // The walk steps to the next chunk when this one is not IDAT.
            at += 12 + length;
        }
        const qv_portable::ResourceBytes damaged{bytes.data(), bytes.size()};
        qv_portable::Bitmap out;
        char why[128] = "";
        EXPECT_FALSE(qv_portable::decode_png_rgb(damaged, out, why, sizeof why)) << e->path;
        // A refused decode must leave the bitmap empty.
        EXPECT_EQ(out.width, 0);
        return;
    }
    // This line is reached only when no asset path starts with skin/.
    FAIL() << "no skin image";
}

}  // namespace
