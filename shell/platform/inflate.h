// A small inflater for zlib streams (RFC 1950/1951: stored, fixed and
// dynamic Huffman blocks) into a buffer of known size, and the CRC-32 of
// PNG chunks: what PNG decoding needs where no zlib library is at hand (the
// browser build). The desktop decodes with libdeflate and zlib.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

enum class InflateResult { Ok, BadData, ShortOutput };

// Inflates the zlib stream in[0, in_size) into out, which must take exactly
// out_size bytes: BadData for a damaged stream or a wrong Adler-32,
// ShortOutput when the stream holds more or fewer bytes than out_size.
InflateResult zlib_inflate(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size);

// The CRC-32 (polynomial 0xEDB88320) of bytes, continuing from `crc` (0 to
// start): crc32(0, "123456789", 9) is 0xCBF43926.
uint32_t crc32(uint32_t crc, const uint8_t* bytes, size_t size);

}  // namespace qv
