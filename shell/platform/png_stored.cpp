/*
 * Turns a bitmap into a PNG with no compression and writes it to a file. encode_png_stored builds
 * the filtered rows, wraps them in zlib stored blocks with an Adler-32 trailer, and emits IHDR,
 * IDAT and IEND chunks. write_png_stored then puts those bytes into the file.
 */
#include "shell/platform/png_stored.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "shell/platform/inflate.h"

namespace qv {

namespace {

void put_be32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts only the data, but the CRC covers the type and the data. `start` marks where
// the type begins.
void put_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put_be32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put_be32(out, crc32(0, out.data() + start, out.size() - start));
}

}  // namespace

std::vector<uint8_t> encode_png_stored(const Bitmap& bitmap) {
    // The filtered image: filter byte 0, then R, G, B per pixel.
    std::vector<uint8_t> raw;
    // Each row is one filter byte plus three bytes per pixel, so a 100 x 10 image needs 10 x 301 =
    // 3010 bytes.
    raw.reserve(static_cast<size_t>(bitmap.height) * (1 + 3 * static_cast<size_t>(bitmap.width)));
    for (int y = 0; y < bitmap.height; ++y) {
        raw.push_back(0);
        const uint32_t* row = bitmap.pixels.data() + static_cast<size_t>(y) * bitmap.width;
        for (int x = 0; x < bitmap.width; ++x) {
            raw.push_back(static_cast<uint8_t>(row[x] >> 16));
            raw.push_back(static_cast<uint8_t>(row[x] >> 8));
            raw.push_back(static_cast<uint8_t>(row[x]));
        }
    }
    // zlib: header, stored blocks of at most 65535 bytes, Adler-32.
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t at = 0;
    // A do-while, so an empty image still gets one final, empty block.
    do {
        // A 3010-byte image makes one block with n = 3010. A 70000-byte image makes 65535 bytes,
        // then a final block of 4465.
        const size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        // The block header is BFINAL, set only on the last block, with BTYPE 00 for stored. LEN
        // and NLEN follow, little-endian.
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(at),
                 raw.begin() + static_cast<ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put_be32(z, (b << 16) | a);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put_be32(header, static_cast<uint32_t>(bitmap.width));
    put_be32(header, static_cast<uint32_t>(bitmap.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlacing
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", z);
    put_chunk(png, "IEND", {});
    return png;
}

bool write_png_stored(const Bitmap& bitmap, const char* file, char* why, size_t why_size) {
    const std::vector<uint8_t> png = encode_png_stored(bitmap);
    std::FILE* f = std::fopen(file, "wb");
    if (!f) {
        std::snprintf(why, why_size, "%s", std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Saved before fclose can overwrite errno. The message then comes from fwrite's failure, or
    // from fclose's when the write succeeded.
    const int saved = errno;
    if (std::fclose(f) != 0 || !written) {
        std::snprintf(why, why_size, "%s", std::strerror(written ? errno : saved));
        std::remove(file);
        return false;
    }
    return true;
}

}  // namespace qv
