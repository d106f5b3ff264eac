// The PNG check and decoder: made-up images of known pixels, their rows
// filtered here with every filter type, decode to those pixels; every
// embedded image passes the check and decodes alike in both pixel formats;
// damage is named by the check, or refused by the decoder.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "shell/platform/asset_table.h"
#include "shell/platform/png_crc.h"
#include "shell/platform/png_image.h"

namespace {

// Appends v most significant byte first, the order PNG uses for lengths, sizes and checksums; 13
// becomes 00 00 00 0D.
void put_be32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

// Writes one chunk: length, four-byte type, data, then the CRC-32 that check_png compares.
void put_chunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data,
               size_t length) {
    put_be32(out, static_cast<uint32_t>(length));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + length);
    // The CRC covers type and data but not the length, so it starts at `start`, just past the
    // length bytes, and runs 4 + length bytes; for IEND that is the four type bytes alone.
    put_be32(out, qv::png_crc32(0, out.data() + start, 4 + length));
}

// A zlib stream of stored (uncompressed) blocks: the decompression is the
// library's business, the filters and pixel layout are this test's.
std::vector<unsigned char> zlib_stored(const std::vector<unsigned char>& raw) {
    // The zlib header: deflate with a 32K window, and a flag byte that makes the pair a multiple
    // of 31 (0x7801 = 31 × 991), as zlib requires.
    std::vector<unsigned char> z = {0x78, 0x01};
    size_t at = 0;
    // A do loop, so even empty input gets one final stored block of length 0.
    do {
        // A stored block holds at most 65535 bytes; 70000 raw bytes would give blocks of 65535 and
        // 4465.
        const size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        // Bit 0 marks the final block and the stored type is 00, so the whole header byte is 1 on
        // the last block and 0 before it.
        z.push_back(at + n == raw.size() ? 1 : 0);
        // LEN then its ones' complement NLEN, each little-endian, unlike the big-endian PNG
        // fields.
        for (const size_t v : {n, n ^ 0xFFFF}) {
            z.push_back(static_cast<unsigned char>(v));
            z.push_back(static_cast<unsigned char>(v >> 8));
        }
        z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(at),
                 raw.begin() + static_cast<ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes: a starts at 1, both sums modulo 65521, stored big-endian
    // as b then a.
    uint32_t a = 1;
    uint32_t b = 0;
    for (const unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put_be32(z, (b << 16) | a);
    return z;
}

// Picks whichever of left a, up b or upper-left c is nearest to a + b - c, ties going to a, then
// b; a=10, b=20, c=15 gives p=15, pa=5, pb=5, pc=0, so c.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The PNG of `pixels` (0xAARRGGBB, alpha kept when `alpha`), row y filtered
// with filter y % 5 as an encoder would, its stream split over two IDATs.
std::vector<unsigned char> made_up_png(const std::vector<uint32_t>& pixels, int width,
                                       int height, bool alpha) {
    // Bytes per pixel; the filters look back this many bytes for a byte's left neighbour.
    const int bpp = alpha ? 4 : 3;
    const size_t row_bytes = static_cast<size_t>(width) * bpp;
    std::vector<unsigned char> plain;  // unfiltered bytes, row after row
    for (const uint32_t p : pixels) {
        // 0xAARRGGBB is laid out as R, G, B, then alpha when kept, the byte order PNG stores.
        plain.insert(plain.end(), {static_cast<unsigned char>(p >> 16),
                                   static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p)});
        if (alpha) plain.push_back(static_cast<unsigned char>(p >> 24));
    }
    std::vector<unsigned char> rows;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = plain.data() + y * row_bytes;
        // The first row has nothing above it; the filters then take up and upper-left as 0.
        const unsigned char* up = y > 0 ? row - row_bytes : nullptr;
        // Every case has at least five rows, so None, Sub, Up, Average and Paeth each filter some
        // row.
        const int filter = y % 5;
        rows.push_back(static_cast<unsigned char>(filter));
        for (size_t i = 0; i < row_bytes; ++i) {
            // For the first pixel of a row there is no left neighbour, so left and upper-left
            // count as 0.
            const int a = i >= static_cast<size_t>(bpp) ? row[i - bpp] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= static_cast<size_t>(bpp) ? up[i - bpp] : 0;
            // Average halves a + b with integer division as PNG does: (255 + 254) / 2 = 254.
            const int predicted[5] = {0, a, b, (a + b) / 2, paeth(a, b, c)};
            // The stored byte is the pixel byte minus the prediction, wrapped modulo 256 by the
            // cast; 5 - 200 is stored as 61, and the decoder must add the prediction back.
            rows.push_back(static_cast<unsigned char>(row[i] - predicted[filter]));
        }
    }
    const std::vector<unsigned char> packed = zlib_stored(rows);
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    put_be32(header, static_cast<uint32_t>(width));
    put_be32(header, static_cast<uint32_t>(height));
    // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), then compression, filter and interlace methods
    // 0.
    header.insert(header.end(), {8, static_cast<unsigned char>(alpha ? 6 : 2), 0, 0, 0});
    put_chunk(png, "IHDR", header.data(), header.size());
    // Splitting the zlib stream at its middle means the decoder must join IDAT data before
    // inflating; the cut can fall inside a block.
    const size_t half = packed.size() / 2;
    put_chunk(png, "IDAT", packed.data(), half);
    put_chunk(png, "IDAT", packed.data() + half, packed.size() - half);
    put_chunk(png, "IEND", nullptr, 0);
    return png;
}

// Both decoders on `bytes`; expects `argb` from decode_png_argb and the same
// without alpha from decode_png_rgb.
void expect_decodes_to(const qv::ResourceBytes& bytes, const std::vector<uint32_t>& argb,
                       int width, int height, const std::string& what) {
    char why[128] = {};
    qv::PngInfo info;
    ASSERT_TRUE(qv::check_png(bytes, info, why, sizeof why)) << what << ": " << why;
    EXPECT_EQ(info.width, width) << what;
    EXPECT_EQ(info.height, height) << what;

    // decode_png_argb hands back a buffer that is released with free_png_argb once compared.
    uint32_t* pixels = nullptr;
    int w = 0;
    int h = 0;
    ASSERT_TRUE(qv::decode_png_argb(bytes, pixels, w, h, why, sizeof why)) << what << ": " << why;
    ASSERT_EQ(w, width) << what;
    ASSERT_EQ(h, height) << what;
    // Only argb.size() pixels are compared, which callers pass as width × height.
    EXPECT_EQ(std::vector<uint32_t>(pixels, pixels + argb.size()), argb) << what;
    qv::free_png_argb(pixels);

    qv::Bitmap rgb;
    ASSERT_TRUE(qv::decode_png_rgb(bytes, rgb, why, sizeof why)) << what << ": " << why;
    ASSERT_EQ(rgb.width, width) << what;
    ASSERT_EQ(rgb.height, height) << what;
    std::vector<uint32_t> opaque = argb;
    // The RGB bitmap keeps the low 24 bits only, so the expected pixels lose their alpha byte
    // first.
    for (uint32_t& p : opaque) p &= 0x00FFFFFFu;
    EXPECT_EQ(std::vector<uint32_t>(rgb.pixels.begin(), rgb.pixels.end()), opaque) << what;
}

}  // namespace

TEST(PngImage, EveryRowFilterDecodesToThePixelsEncoded) {
    struct Case {
        int width, height;
        bool alpha;
    } cases[] = {{1, 7, false}, {13, 11, false}, {64, 10, true}, {3, 5, true}, {301, 6, false}};
    // A fixed seed gives the same pixels on every run.
    std::mt19937 random(1);
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels(static_cast<size_t>(c.width) * c.height);
        // Without alpha the top byte is forced to 0xFF: an RGB image must decode as opaque ARGB.
        for (uint32_t& p : pixels) p = c.alpha ? random() : (random() | 0xFF000000u);
        const std::vector<unsigned char> png = made_up_png(pixels, c.width, c.height, c.alpha);
        expect_decodes_to({png.data(), png.size()}, pixels, c.width, c.height,
                          std::to_string(c.width) + "x" + std::to_string(c.height) +
                              (c.alpha ? " RGBA" : " RGB"));
    }
}

TEST(PngImage, EveryEmbeddedImagePassesTheCheckAndDecodesAlikeInBothFormats) {
    int images = 0;
    // The table ends at the entry whose path is null.
    for (const qv::AssetEntry* e = qv::kAssetTable; e->path; ++e) {
        const std::string path = e->path;
        // Paths shorter than four characters are skipped first, so the suffix compare stays in
        // range.
        if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0) continue;
        const qv::ResourceBytes bytes{e->begin, static_cast<size_t>(e->end - e->begin)};
        uint32_t* pixels = nullptr;
        int w = 0;
        int h = 0;
        char why[128] = {};
        // The ARGB decoder's own output is the reference, so the check's sizes and the RGB decoder
        // are held to agree with it rather than to fixed pixels.
        ASSERT_TRUE(qv::decode_png_argb(bytes, pixels, w, h, why, sizeof why)) << path << ": " << why;
        const std::vector<uint32_t> argb(pixels, pixels + static_cast<size_t>(w) * h);
        qv::free_png_argb(pixels);
        expect_decodes_to(bytes, argb, w, h, path);
        ++images;
    }
    // A floor on the count fails the test if the loop finds few or no images.
    EXPECT_GT(images, 90);
}

TEST(PngImage, DamageIsFoundWithoutDecoding) {
    const std::vector<uint32_t> pixels(64, 0xFF336699u);
    const std::vector<unsigned char> good = made_up_png(pixels, 8, 8, false);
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
    // Byte 1 is the signature's 'P'; byte 20 lies in IHDR's height; byte 45 lies in the first
    // IDAT's data (which starts at 41); dropping 20 bytes loses IEND and the second IDAT's CRC and
    // tail; dropping 12 loses exactly IEND.
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes(good.begin(), good.begin() + c.keep);
        // flip 0 means no change, since no case damages byte 0; XOR 0x10 changes one bit.
        if (c.flip) bytes[c.flip] ^= 0x10;
        qv::PngInfo info;
        char why[128] = {};
        EXPECT_FALSE(qv::check_png({bytes.data(), bytes.size()}, info, why, sizeof why)) << c.what;
        EXPECT_STREQ(why, c.why) << c.what;
    }
}

TEST(PngImage, DecoderRefusesBadDataAndEmptiesTheBitmap) {
    const std::vector<uint32_t> pixels(64, 0xFF336699u);
    const std::vector<unsigned char> good = made_up_png(pixels, 8, 8, false);
    // 8 + 25 + 8 = 41: the signature, IHDR as length, type, 13 data bytes and CRC, then the first
    // IDAT's length and type.
    const size_t first_idat_data = 8 + 25 + 8;  // signature, IHDR chunk, IDAT length and type
    struct Case {
        const char* what;
        size_t at;           // byte changed (its CRC is not mended: the decoder never looks)
        unsigned char to;
    } cases[] = {
        {"zlib header", first_idat_data, 0x00},
        {"compression method", first_idat_data, 0x79},
        {"row filter 7", first_idat_data + 2 + 5, 7},  // the first row's filter byte
        {"colour type 5", 8 + 8 + 9, 5},
        {"bit depth 3", 8 + 8 + 8, 3},
    };
    // 0x79 keeps the byte non-zero but puts 9 in the compression-method nibble; +2 + 5 skips the
    // zlib header and the stored block header to row 0's filter byte; 8 + 8 + 8 and 8 + 8 + 9 are
    // IHDR's bit depth and colour type.
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes = good;
        bytes[c.at] = c.to;
        qv::Bitmap out;
        // The bitmap starts 2 × 2, so a failed decode is seen to empty it rather than leave it as
        // it was.
        out.resize(2, 2);
        char why[128] = {};
        EXPECT_FALSE(qv::decode_png_rgb({bytes.data(), bytes.size()}, out, why, sizeof why))
            << c.what;
        EXPECT_NE(why[0], '\0') << c.what;
        EXPECT_EQ(out.width * out.height, 0) << c.what;
    }
    qv::Bitmap out;
    char why[128] = {};
    // Empty input with a null pointer must be refused.
    EXPECT_FALSE(qv::decode_png_rgb({nullptr, 0}, out, why, sizeof why));
}

TEST(PngCrc, MatchesTheStandardCheckValueWholeAndInPieces) {
    const char* check = "123456789";
    const auto* bytes = reinterpret_cast<const unsigned char*>(check);
    // 0xCBF43926 is the standard CRC-32 check value for "123456789".
    EXPECT_EQ(qv::png_crc32(0, bytes, 9), 0xCBF43926u);
    // Passing an earlier result as the first argument continues the CRC, so every split, including
    // 0 and 9, must give the same value.
    for (size_t split = 0; split <= 9; ++split)
        EXPECT_EQ(qv::png_crc32(qv::png_crc32(0, bytes, split), bytes + split, 9 - split),
                  0xCBF43926u)
            << split;
    // Lengths around the eight-byte steps, against the bytewise definition.
    std::vector<unsigned char> data(40);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 37 + 11);
    for (size_t n = 0; n <= data.size(); ++n) {
        // The reference: start with all ones, shift one bit at a time with the reflected
        // polynomial 0xEDB88320, complement at the end; png_crc32 from 0 must equal it.
        uint32_t crc = 0xFFFFFFFFu;
        for (size_t i = 0; i < n; ++i) {
            crc ^= data[i];
            for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        EXPECT_EQ(qv::png_crc32(0, data.data(), n), ~crc) << n;
    }
}
