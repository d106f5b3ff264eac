#include "shell/platform/png_crc.h"


namespace qv {

namespace {

// Eight tables, built at compile time, so that eight bytes are folded in per
// step ("slicing by 8"): every skin image is checked at start-up, about
// 650 KB, and a byte at a time would take several times as long.
struct CrcTables {
    uint32_t t[8][256] = {};
    constexpr CrcTables() {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        for (uint32_t n = 0; n < 256; ++n)
            for (int k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    }
};
constexpr CrcTables kCrc;

uint32_t load_le32(const unsigned char* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

}  // namespace

uint32_t png_crc32(uint32_t crc, const unsigned char* bytes, size_t size) {
    const auto& t = kCrc.t;
    crc = ~crc;
    for (; size >= 8; size -= 8, bytes += 8) {
        const uint32_t lo = load_le32(bytes) ^ crc;
        const uint32_t hi = load_le32(bytes + 4);
        crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
              t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
    }
    for (; size > 0; --size, ++bytes) crc = t[0][(crc ^ *bytes) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

}  // namespace qv
