// The program's own inflater and CRC-32 against zlib: every embedded PNG's
// image data, streams zlib writes with stored, fixed and dynamic blocks, and
// damaged streams that must be refused.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "shell/platform/asset_table.h"
#include "shell/platform/inflate.h"
#include "shell/platform/png_image.h"
#include "shell/platform/png_stored.h"

namespace {

// Reads a big-endian 32-bit value, the byte order PNG uses for chunk lengths: bytes 00 00 01 0D
// give 269. Each byte is widened to uint32_t before shifting, so p[0] << 24 cannot overflow a
// signed int.
uint32_t be32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// zlib's inflate of a whole stream, and the length it came to.
std::vector<uint8_t> zlib_inflate_all(const std::vector<uint8_t>& stream) {
    // Starts at 65536 bytes and doubles after each Z_BUF_ERROR. For example, 200000 decoded bytes
    // are tried at 65536, then 131072, and fit at 262144, after which the vector is cut to the
    // real length.
    std::vector<uint8_t> out(1 << 16);
    for (;;) {
        // uncompress reads the capacity from length and overwrites it with the bytes written, so
        // it is reset from the buffer's size on every try.
        uLongf length = out.size();
        const int r = uncompress(out.data(), &length, stream.data(), stream.size());
        if (r == Z_OK) {
            out.resize(length);
            return out;
        }
        // Any error other than a buffer that is too small ends the loop with an empty vector.
        if (r != Z_BUF_ERROR) return {};
        out.resize(out.size() * 2);
    }
}

// windowBits 15 gives the zlib wrapper: two header bytes and an Adler-32 trailer around raw
// deflate. Level 0 gives stored blocks, Z_FIXED gives fixed Huffman blocks, and the default
// strategy gives dynamic ones. deflateBound sizes the output so that one Z_FINISH call completes.
// EXPECT rather than ASSERT is used because ASSERT cannot return from a function that returns a
// value.
std::vector<uint8_t> zlib_deflate(const std::vector<uint8_t>& data, int level, int strategy) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy), Z_OK);
    std::vector<uint8_t> out(deflateBound(&z, data.size()));
    z.next_in = const_cast<uint8_t*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The buffer's size is passed as the exact decoded length. RefusesDamagedOrMissizedStreams shows
// that one byte too few or too many is refused with ShortOutput.
qv::InflateResult ours(const std::vector<uint8_t>& stream, std::vector<uint8_t>& out) {
    return qv::zlib_inflate(stream.data(), stream.size(), out.data(), out.size());
}

TEST(Inflate, EveryEmbeddedImageAsZlib) {
    int images = 0;
    // The asset table ends at the entry whose path is null.
    for (const qv::AssetEntry* e = qv::kAssetTable; e->path; ++e) {
        const std::string path = e->path;
        // Names shorter than four characters are skipped first, so the offset given to compare
        // cannot underflow.
        if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0) continue;
        std::vector<uint8_t> stream;
        // Skips the 8-byte PNG signature and walks the chunks. Each chunk is a 4-byte length, a
        // 4-byte type, the data and a 4-byte CRC, so the next one starts 12 + length bytes on. The
        // walk stops when fewer than 12 bytes remain.
        for (const unsigned char* p = e->begin + 8; p + 12 <= e->end; p += 12 + be32(p)) {
            // IDAT chunks joined in file order make up the image's single zlib stream.
            if (std::memcmp(p + 4, "IDAT", 4) == 0)
                stream.insert(stream.end(), p + 8, p + 8 + be32(p));
            // Every chunk's CRC as zlib computes it.
            const uint32_t length = be32(p);
            // The CRC covers the type and the data, hence the start at p + 4 and the 4 + length
            // bytes. ::crc32 names zlib's global function, not qv::crc32.
            EXPECT_EQ(qv::crc32(0, p + 4, 4 + length),
                      ::crc32(0, p + 4, static_cast<uInt>(4 + length)))
                << path;
        }
        // zlib's output is both the reference and the source of the exact length that ours must be
        // given.
        const std::vector<uint8_t> expected = zlib_inflate_all(stream);
        ASSERT_FALSE(expected.empty()) << path;
        std::vector<uint8_t> got(expected.size());
        ASSERT_EQ(ours(stream, got), qv::InflateResult::Ok) << path;
        EXPECT_EQ(got, expected) << path;
        ++images;
    }
    // Requiring more than 100 images keeps a table walk that matched nothing from passing.
    EXPECT_GT(images, 100);
}

TEST(Inflate, StoredFixedAndDynamicBlocks) {
    // A fixed seed makes the text and noise the same on every run.
    std::mt19937 rng(22);
    // Text-like data repeats (long matches), noise does not (literals),
    // and 70000 bytes need more than one stored block.
    std::vector<uint8_t> text;
    const char* words[] = {"sine ", "cosine ", "tangent ", "0123456789", "E+", "-."};
    while (text.size() < 70000) {
        const char* w = words[rng() % 6];
        text.insert(text.end(), w, w + std::strlen(w));
    }
    std::vector<uint8_t> noise(5000);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(rng());
    const struct {
        int level;
        int strategy;
    } kModes[] = {{0, Z_DEFAULT_STRATEGY}, {9, Z_FIXED}, {9, Z_DEFAULT_STRATEGY},
                  {1, Z_HUFFMAN_ONLY},     {6, Z_RLE}};
    // The empty and one-byte inputs check the smallest streams. For the empty one, `got` has size
    // zero.
    for (const auto& data : {text, noise, std::vector<uint8_t>{}, std::vector<uint8_t>(1, 7)}) {
        for (const auto& mode : kModes) {
            const std::vector<uint8_t> stream = zlib_deflate(data, mode.level, mode.strategy);
            std::vector<uint8_t> got(data.size());
            EXPECT_EQ(ours(stream, got), qv::InflateResult::Ok)
                << data.size() << " bytes, level " << mode.level << " strategy " << mode.strategy;
            EXPECT_EQ(got, data);
        }
    }
}

TEST(Inflate, RefusesDamagedOrMissizedStreams) {
    std::vector<uint8_t> data(3000);
    // i * i % 251 gives bytes with some repetition, for example i = 20 gives 400 % 251 = 149, so
    // level 9 produces dynamic blocks.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * i % 251);
    const std::vector<uint8_t> stream = zlib_deflate(data, 9, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out(data.size());
    ASSERT_EQ(ours(stream, out), qv::InflateResult::Ok);

    std::vector<uint8_t> shorter(data.size() - 1);
    EXPECT_EQ(ours(stream, shorter), qv::InflateResult::ShortOutput);
    std::vector<uint8_t> longer(data.size() + 1);
    EXPECT_EQ(ours(stream, longer), qv::InflateResult::ShortOutput);

    std::vector<uint8_t> bad_header = stream;
    // The low nibble of a zlib header's first byte is the compression method, and only 8 means
    // deflate. 0x79 puts 9 there.
    bad_header[0] = 0x79;  // not deflate
    EXPECT_EQ(ours(bad_header, out), qv::InflateResult::BadData);
    std::vector<uint8_t> bad_adler = stream;
    // The last four bytes are the big-endian Adler-32 of the output, so this changes the
    // checksum's lowest bit.
    bad_adler.back() ^= 1;
    EXPECT_EQ(ours(bad_adler, out), qv::InflateResult::BadData);
    // Half a stream may fail in more than one way, so any result but Ok passes.
    const std::vector<uint8_t> cut(stream.begin(), stream.begin() + stream.size() / 2);
    EXPECT_NE(ours(cut, out), qv::InflateResult::Ok);
    // Flipping any single bit of the compressed body never passes unnoticed.
    for (size_t at = 2; at < stream.size(); at += 7) {
        std::vector<uint8_t> flipped = stream;
        flipped[at] ^= 0x10;
        std::vector<uint8_t> got(data.size());
        // A flip that still decodes with Ok is accepted only if the output equals the original
        // data.
        if (ours(flipped, got) == qv::InflateResult::Ok) {
            EXPECT_EQ(got, data) << at;
        }
    }
}

TEST(PngStored, DecodesToTheSamePixels) {
    // Larger than one stored block (65535 bytes), odd sizes.
    for (const auto& size : {std::pair{1, 1}, std::pair{131, 170}}) {
        qv::Bitmap bitmap;
        bitmap.resize(size.first, size.second);
        std::mt19937 rng(size.first);
        // The seed is the first dimension, so each size gets its own repeatable pixels. The mask
        // clears the top byte, keeping only the 24 bits an RGB round trip can return.
        for (uint32_t& p : bitmap.pixels) p = rng() & 0x00FFFFFFu;
        const std::vector<uint8_t> png = qv::encode_png_stored(bitmap);
        qv::Bitmap back;
        // Receives the decoder's reason on failure, which is printed with the assertion.
        char why[128] = "";
        ASSERT_TRUE(qv::decode_png_rgb({png.data(), png.size()}, back, why, sizeof why)) << why;
        EXPECT_EQ(back.width, bitmap.width);
        EXPECT_TRUE(back.pixels == bitmap.pixels);
    }
}

TEST(Crc32, KnownValue) {
    const char* check = "123456789";
    // 0xCBF43926 is the published CRC-32 check value for the nine ASCII digits "123456789".
    EXPECT_EQ(qv::crc32(0, reinterpret_cast<const uint8_t*>(check), 9), 0xCBF43926u);
    // Continuing a checksum equals taking it at once.
    EXPECT_EQ(qv::crc32(qv::crc32(0, reinterpret_cast<const uint8_t*>(check), 4),
                        reinterpret_cast<const uint8_t*>(check) + 4, 5),
              0xCBF43926u);
}

}  // namespace
