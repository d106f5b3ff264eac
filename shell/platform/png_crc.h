// The CRC-32 of PNG chunks (polynomial 0xEDB88320), which the start-up check
// of the embedded images verifies: the decoder itself does not.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

// The CRC-32 of bytes, continuing from `crc` (0 to start):
// png_crc32(0, "123456789", 9) is 0xCBF43926.
uint32_t png_crc32(uint32_t crc, const unsigned char* bytes, size_t size);

}  // namespace qv
