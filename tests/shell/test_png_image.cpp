// The PNG check and decoder against libpng: every embedded image, and made-up
// images whose rows use every filter type, decode to libpng's pixels.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "shell/platform/asset_table.h"
#include "shell/platform/png_image.h"

namespace {

// libpng's own reading of the bytes as 0x00RRGGBB.
std::vector<uint32_t> libpng_pixels(const qv::ResourceBytes& bytes, int& width, int& height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data, bytes.size)) return {};
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(PNG_IMAGE_SIZE(image) / 4);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    for (uint32_t& p : pixels) p &= 0x00FFFFFFu;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

void expect_same_as_libpng(const qv::ResourceBytes& bytes, const std::string& what) {
    int width = 0;
    int height = 0;
    const std::vector<uint32_t> expected = libpng_pixels(bytes, width, height);
    ASSERT_FALSE(expected.empty()) << what;
    qv::PngInfo info;
    char why[128] = {};
    ASSERT_TRUE(qv::check_png(bytes, info, why, sizeof why)) << what << ": " << why;
    EXPECT_EQ(info.width, width) << what;
    EXPECT_EQ(info.height, height) << what;
    qv::Bitmap decoded;
    ASSERT_TRUE(qv::decode_png_rgb(bytes, decoded, why, sizeof why)) << what << ": " << why;
    ASSERT_EQ(decoded.width, width) << what;
    ASSERT_EQ(decoded.height, height) << what;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), decoded.pixels.begin())) << what;
}

void put_be32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

void put_chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data,
               size_t length) {
    put_be32(out, static_cast<uint32_t>(length));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + length);
    put_be32(out, static_cast<uint32_t>(crc32(0, out.data() + start, 4 + length)));
}

// A PNG of random filtered rows, row y using filter y % 5; any bytes are
// valid filtered data, so every filter's undoing is exercised.
std::vector<unsigned char> made_up_png(int width, int height, bool alpha, unsigned seed) {
    const int bpp = alpha ? 4 : 3;
    std::mt19937 random(seed);
    std::vector<unsigned char> rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(static_cast<unsigned char>(y % 5));
        for (int i = 0; i < width * bpp; ++i) rows.push_back(static_cast<unsigned char>(random()));
    }
    uLongf packed_size = compressBound(rows.size());
    std::vector<unsigned char> packed(packed_size);
    compress2(packed.data(), &packed_size, rows.data(), rows.size(), 6);
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    put_be32(header, static_cast<uint32_t>(width));
    put_be32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, static_cast<unsigned char>(alpha ? 6 : 2), 0, 0, 0});
    put_chunk(png, "IHDR", header.data(), header.size());
    // Two IDAT chunks: the stream is split across them.
    const size_t half = packed_size / 2;
    put_chunk(png, "IDAT", packed.data(), half);
    put_chunk(png, "IDAT", packed.data() + half, packed_size - half);
    put_chunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace

TEST(PngImage, EveryEmbeddedImageDecodesAsLibpngDecodesIt) {
    int images = 0;
    for (const qv::AssetEntry* e = qv::kAssetTable; e->path; ++e) {
        const std::string path = e->path;
        if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0) continue;
        expect_same_as_libpng({e->begin, static_cast<size_t>(e->end - e->begin)}, path);
        ++images;
    }
    EXPECT_GT(images, 90);
}

TEST(PngImage, EveryRowFilterDecodesAsLibpngDecodesIt) {
    struct Case {
        int width, height;
        bool alpha;
    } cases[] = {{1, 7, false}, {13, 11, false}, {64, 10, true}, {3, 5, true}};
    unsigned seed = 1;
    for (const Case& c : cases) {
        const std::vector<unsigned char> png = made_up_png(c.width, c.height, c.alpha, seed++);
        expect_same_as_libpng({png.data(), png.size()}, std::to_string(c.width) + "x" +
                                                            std::to_string(c.height) +
                                                            (c.alpha ? " RGBA" : " RGB"));
    }
}

TEST(PngImage, DamageIsFoundWithoutDecoding) {
    const std::vector<unsigned char> good = made_up_png(8, 8, false, 7);
    struct Case {
        const char* what;
        size_t keep;      // bytes kept from the start
        size_t flip;      // byte changed, or 0
        const char* why;  // the reason given
    } cases[] = {
        {"signature", good.size(), 1, "not a PNG"},
        {"header data", good.size(), 20, "checksum mismatch in IHDR"},
        {"image data", good.size(), 45, "checksum mismatch in IDAT"},
        {"cut short", good.size() - 20, 0, "truncated"},
        {"no end chunk", good.size() - 12, 0, "truncated"},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes(good.begin(), good.begin() + c.keep);
        if (c.flip) bytes[c.flip] ^= 0x10;
        qv::PngInfo info;
        char why[128] = {};
        EXPECT_FALSE(qv::check_png({bytes.data(), bytes.size()}, info, why, sizeof why)) << c.what;
        EXPECT_STREQ(why, c.why) << c.what;
    }
}
