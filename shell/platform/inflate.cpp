/*
 * Decodes zlib streams block by block. zlib_inflate checks the two-byte header, then loops over
 * deflate blocks: stored blocks go to a byte copier, and fixed or dynamic blocks go to
 * inflate_codes with a pair of Huffman tables. Every stage reads through one BitReader and writes
 * through one Output cursor. Reads past the input yield zeros and set overrun, which each stage
 * checks, so a truncated stream ends as BadData. After the last block, the output must be exactly
 * full and the trailing Adler-32 must match.
 */
#include "shell/platform/inflate.h"

namespace qv {

namespace {

constexpr int kMaxBits = 15;

// Reads bits from the least significant end of each byte, as deflate packs
// them. Past the end it reads zeros and marks the stream overrun.
struct BitReader {
    const uint8_t* p;
    const uint8_t* end;
    // take is asked for at most 16 bits, so count stays below 24 and the 64-bit buffer never
    // overflows.
    uint64_t bits = 0;
    int count = 0;
    bool overrun = false;

    void fill(int need) {
        while (count < need) {
            if (p < end) {
                bits |= uint64_t{*p++} << count;
            } else {
                overrun = true;
            }
            count += 8;
        }
    }
    uint32_t take(int n) {
        if (n == 0) return 0;
        fill(n);
        // Example: with bits = 0b1101 and n = 2, the mask is 0b11, v is 1 and bits becomes 0b11.
        const uint32_t v = static_cast<uint32_t>(bits & ((uint64_t{1} << n) - 1));
        bits >>= n;
        count -= n;
        return v;
    }
    void align_to_byte() {
        // The buffer is filled a byte at a time and consumed from the low end, so count % 8 is
        // exactly the unread rest of the partly read byte.
        const int drop = count % 8;
        bits >>= drop;
        count -= drop;
    }
};

// A canonical Huffman code as counts per length and the symbols in code
// order; decoded a bit at a time (the images are small, the desktop path is
// the fast one).
struct Huffman {
    uint16_t count[kMaxBits + 1];
    uint16_t symbol[320];
};

// False for an over-subscribed code set (an incomplete one is allowed: the
// single-distance-code case needs it).
constexpr bool build(Huffman& h, const uint8_t* lengths, int n) {
    for (uint16_t& c : h.count) c = 0;
    for (int i = 0; i < n; ++i) ++h.count[lengths[i]];
    h.count[0] = 0;
    // left counts the codes still free: it doubles with each extra bit and loses one per symbol of
    // that length. Example: lengths {1,1,1} leave 2 - 3 = -1 at length 1, which is
    // over-subscribed.
    int left = 1;
    for (int len = 1; len <= kMaxBits; ++len) {
        left = left * 2 - h.count[len];
        if (left < 0) return false;
    }
    uint16_t offset[kMaxBits + 2] = {};
    // offset[len] is where symbols of length len start in symbol[]. Filling in index order keeps
    // equal lengths sorted by symbol, as canonical codes require.
    for (int len = 1; len <= kMaxBits; ++len) offset[len + 1] = offset[len] + h.count[len];
    for (int i = 0; i < n; ++i)
        if (lengths[i]) h.symbol[offset[lengths[i]]++] = static_cast<uint16_t>(i);
    return true;
}

// The next symbol, or -1 when no code matches.
int decode(BitReader& in, const Huffman& h) {
    int code = 0;   // the bits read so far
    int first = 0;  // the first code of the current length
    int index = 0;  // its position in symbol[]
    // Codes arrive most significant bit first and codes of one length are consecutive. So the code
    // matches once it lies within count of first; otherwise first skips those codes and doubles
    // for the next length. Example: lengths {1,2,2} give codes 0, 10, 11.
    for (int len = 1; len <= kMaxBits; ++len) {
        code |= static_cast<int>(in.take(1));
        const int count = h.count[len];
        if (code - first < count) return h.symbol[index + code - first];
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    return -1;
}

// Base values and extra-bit counts for length symbols 257..285 and distance codes 0..29; the extra
// bits read after a symbol are added to its base.
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                    33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

struct Output {
    uint8_t* base;
    size_t size;
    size_t at = 0;
};

// Decodes one block's symbols until its end-of-block code.
InflateResult inflate_codes(BitReader& in, Output& out, const Huffman& lit, const Huffman& dist) {
    for (;;) {
        const int sym = decode(in, lit);
        // Overrun is checked after decoding, since the zeros read past the end may still decode to
        // a symbol.
        if (sym < 0 || in.overrun) return InflateResult::BadData;
        if (sym < 256) {
            if (out.at == out.size) return InflateResult::ShortOutput;
            out.base[out.at++] = static_cast<uint8_t>(sym);
        } else if (sym == 256) {
            return InflateResult::Ok;
        } else {
            const int li = sym - 257;
            if (li >= 29) return InflateResult::BadData;
            // Example: symbol 266 gives li 9, base 13 plus one extra bit, so a length of 13 or 14.
            const size_t length = kLengthBase[li] + in.take(kLengthExtra[li]);
            const int di = decode(in, dist);
            if (di < 0 || di >= 30) return InflateResult::BadData;
            const size_t distance = kDistBase[di] + in.take(kDistExtra[di]);
            if (in.overrun || distance > out.at) return InflateResult::BadData;
            if (length > out.size - out.at) return InflateResult::ShortOutput;
            // Byte by byte: the copy may overlap what it writes.
            uint8_t* to = out.base + out.at;
            const uint8_t* from = to - distance;
            for (size_t i = 0; i < length; ++i) to[i] = from[i];
            out.at += length;
        }
    }
}

InflateResult inflate_stored(BitReader& in, Output& out) {
    // A stored block starts on a byte boundary after its 3 header bits. LEN and its one's
    // complement NLEN follow as 16-bit little-endian values.
    in.align_to_byte();
    const uint32_t len = in.take(16);
    const uint32_t nlen = in.take(16);
    if (in.overrun || (len ^ 0xFFFF) != nlen) return InflateResult::BadData;
    for (uint32_t i = 0; i < len; ++i) {
        const uint32_t byte = in.take(8);
        if (in.overrun) return InflateResult::BadData;
        if (out.at == out.size) return InflateResult::ShortOutput;
        out.base[out.at++] = static_cast<uint8_t>(byte);
    }
    return InflateResult::Ok;
}

// The fixed codes of block type 1.
struct FixedCodes {
    Huffman lit{};
    Huffman dist{};
    constexpr FixedCodes() {
        uint8_t lengths[288] = {};
        for (int i = 0; i < 288; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        build(lit, lengths, 288);
        for (int i = 0; i < 30; ++i) lengths[i] = 5;
        build(dist, lengths, 30);
    }
};
constexpr FixedCodes kFixed;

InflateResult inflate_fixed(BitReader& in, Output& out) {
    return inflate_codes(in, out, kFixed.lit, kFixed.dist);
}

InflateResult inflate_dynamic(BitReader& in, Output& out) {
    // The three counts come in 5, 5 and 4 bits: 257..288 literal/length lengths, 1..32 distance
    // lengths and 4..19 code-length lengths.
    const int nlen = static_cast<int>(in.take(5)) + 257;
    const int ndist = static_cast<int>(in.take(5)) + 1;
    const int ncode = static_cast<int>(in.take(4)) + 4;
    if (nlen > 286 || ndist > 30) return InflateResult::BadData;
    static constexpr uint8_t kOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                           11, 4,  12, 3, 13, 2, 14, 1, 15};
    // One array holds the literal/length lengths followed by the distance lengths, because they
    // are sent as one run that a repeat may cross.
    uint8_t lengths[320] = {};
    for (int i = 0; i < ncode; ++i) lengths[kOrder[i]] = static_cast<uint8_t>(in.take(3));
    Huffman code_lengths;
    if (!build(code_lengths, lengths, 19)) return InflateResult::BadData;
    int i = 0;
    while (i < nlen + ndist) {
        const int sym = decode(in, code_lengths);
        if (sym < 0 || in.overrun) return InflateResult::BadData;
        if (sym < 16) {
            lengths[i++] = static_cast<uint8_t>(sym);
            continue;
        }
        uint8_t value = 0;
        int repeat = 0;
        if (sym == 16) {
            // Symbol 16 repeats the previous length 3..6 times, so it needs one before it. Symbols
            // 17 and 18 repeat zero 3..10 and 11..138 times.
            if (i == 0) return InflateResult::BadData;
            value = lengths[i - 1];
            repeat = 3 + static_cast<int>(in.take(2));
        } else if (sym == 17) {
            repeat = 3 + static_cast<int>(in.take(3));
        } else {
            repeat = 11 + static_cast<int>(in.take(7));
        }
        if (i + repeat > nlen + ndist) return InflateResult::BadData;
        while (repeat--) lengths[i++] = value;
    }
    if (lengths[256] == 0) return InflateResult::BadData;  // no end-of-block code
    Huffman lit;
    Huffman dist;
    if (!build(lit, lengths, nlen) || !build(dist, lengths + nlen, ndist))
        return InflateResult::BadData;
    return inflate_codes(in, out, lit, dist);
}

uint32_t adler32(const uint8_t* bytes, size_t size) {
    uint32_t a = 1;
    uint32_t b = 0;
    while (size > 0) {
        const size_t run = size < 5552 ? size : 5552;  // no overflow before the modulo
        for (size_t i = 0; i < run; ++i) {
            a += bytes[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
        bytes += run;
        size -= run;
    }
    return (b << 16) | a;
}

}  // namespace

InflateResult zlib_inflate(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size) {
    // Header: deflate with a window of at most 32 KiB, no preset dictionary,
    // the two bytes a multiple of 31.
    if (in_size < 6) return InflateResult::BadData;
    const unsigned cmf = in[0];
    const unsigned flg = in[1];
    // Example: 0x78 0x9C passes: method 8, window field 7, and 0x789C = 30876 = 31 x 996.
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || (flg & 0x20) || (cmf * 256 + flg) % 31 != 0)
        return InflateResult::BadData;
    BitReader reader{in + 2, in + in_size};
    Output output{out, out_size};
    bool last = false;
    while (!last) {
        last = reader.take(1) != 0;
        const uint32_t type = reader.take(2);
        InflateResult r = InflateResult::BadData;
        if (type == 0) r = inflate_stored(reader, output);
        if (type == 1) r = inflate_fixed(reader, output);
        if (type == 2) r = inflate_dynamic(reader, output);
        if (r != InflateResult::Ok) return r;
        if (reader.overrun) return InflateResult::BadData;
    }
    // Too few bytes means the last block ended before out was full. Too many bytes are already
    // caught inside the blocks as ShortOutput.
    if (output.at != out_size) return InflateResult::ShortOutput;
    // The Adler-32 follows at the next byte boundary.
    reader.align_to_byte();
    uint32_t stored = 0;
    // The checksum is stored most significant byte first, unlike deflate's own fields.
    for (int i = 0; i < 4; ++i) stored = (stored << 8) | reader.take(8);
    if (reader.overrun || stored != adler32(out, out_size)) return InflateResult::BadData;
    return InflateResult::Ok;
}

namespace {

// Each entry is the CRC of one byte value, shifted out bit by bit with the reflected polynomial;
// the table is built at compile time.
struct CrcTable {
    uint32_t entry[256] = {};
    constexpr CrcTable() {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entry[n] = c;
        }
    }
};
constexpr CrcTable kCrc;

}  // namespace

uint32_t crc32(uint32_t crc, const uint8_t* bytes, size_t size) {
    // Inverting on entry and exit makes 0 the starting value and lets a CRC be continued:
    // crc32(crc32(0, a), b) is the CRC of a followed by b.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = kCrc.entry[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

}  // namespace qv
