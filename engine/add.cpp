// Addition and subtraction: the 62-digit alignment frame, truncated to 58
// digits.
//
// A frame is 64 packed digits in four words: two headroom digits that take
// the carry, the 58 mantissa digits, and four guard digits. The operand with
// the larger exponent sits unshifted in the first frame, the other is shifted
// right by the exponent difference into the second; digits pushed past the
// last guard digit are lost. Same signs add the frames, different signs
// subtract them; the result is renormalised and its guard digits dropped.
//
// The work is done on the records as four big-endian words held in
// registers: the operands are read once and the result written once.
#include <cstring>
#include <utility>

#include "engine/bcd.h"
#include "engine/packed_decimal.h"
#include "engine/record.h"

namespace bcd_internal {
namespace {

constexpr int kFrameWords = 4;
constexpr int kFirstDigit = 2;  // frame position of d0, after the carry byte
constexpr int kFrameDigits = 62;
static_assert(kFirstDigit + kFrameDigits == 16 * kFrameWords);

// Fields of a record held as words (word 0 = bytes 0-7).
inline unsigned flags_of(const Word* w) { return unsigned(w[0] >> 56); }
inline unsigned byte3_of(const Word* w) { return unsigned(w[0] >> 32) & 0xFF; }
inline int magnitude_of(const Word* w) {
    const unsigned x = unsigned(w[0] >> 40) & 0xFFFF;
    return int((x >> 12) * 1000 + ((x >> 8) & 15) * 100 + ((x >> 4) & 15) * 10 + (x & 15));
}

// The mantissa in a frame: carry byte zero, d0..d57, four zero guards.
inline void frame_of(const Word* w, Word* f) {
    f[0] = ((w[0] << 16) | (w[1] >> 48)) & 0x00FFFFFFFFFFFFFFULL;
    f[1] = (w[1] << 16) | (w[2] >> 48);
    f[2] = (w[2] << 16) | (w[3] >> 48);
    f[3] = w[3] << 16;
}

// The top word of a funnel shift left by s bits (0..63) of hi:lo.
inline Word funnel(Word hi, Word lo, int s) { return (hi << s) | ((lo >> 1) >> (63 - s)); }

// x0..x3 = the frame f moved left by q whole words (0..3), zeros entering.
inline void move_words_left(const Word* f, int q, Word& x0, Word& x1, Word& x2, Word& x3) {
    x0 = q == 0 ? f[0] : q == 1 ? f[1] : q == 2 ? f[2] : f[3];
    x1 = q == 0 ? f[1] : q == 1 ? f[2] : q == 2 ? f[3] : 0;
    x2 = q == 0 ? f[2] : q == 1 ? f[3] : 0;
    x3 = q == 0 ? f[3] : 0;
}

// out = the record with flag byte and exponent bytes head (24 bits) and the
// 58 digits of f from position start (1..63) on, zeros past the frame.
inline void record_from(const Word* f, int start, Word head, Word* out) {
    Word x0, x1, x2, x3;
    move_words_left(f, start >> 4, x0, x1, x2, x3);
    const int s = (start & 15) * 4;
    const Word h0 = funnel(x0, x1, s), h1 = funnel(x1, x2, s), h2 = funnel(x2, x3, s);
    const Word h3 = x3 << s;
    out[0] = (head << 40) | (h0 >> 24);
    out[1] = (h0 << 40) | (h1 >> 24);
    out[2] = (h1 << 40) | (h2 >> 24);
    out[3] = (h2 << 40) | (h3 >> 24);
}

// r = the frame f shifted right by k digits (0..57); digits past the end
// are lost.
inline void shift_frame_right(const Word* f, int k, Word* r) {
    const int q = k >> 4;
    const int s = (k & 15) * 4;
    const Word x0 = q == 0 ? f[0] : 0;
    const Word x1 = q == 0 ? f[1] : q == 1 ? f[0] : 0;
    const Word x2 = q == 0 ? f[2] : q == 1 ? f[1] : q == 2 ? f[0] : 0;
    const Word x3 = q == 0 ? f[3] : q == 1 ? f[2] : q == 2 ? f[1] : f[0];
    r[0] = x0 >> s;
    r[1] = (x1 >> s) | ((x0 << 1) << (63 - s));
    r[2] = (x2 >> s) | ((x1 << 1) << (63 - s));
    r[3] = (x3 >> s) | ((x2 << 1) << (63 - s));
}

// The 24-bit head of a record: flag byte and exponent magnitude 0..9999.
inline Word head_of(unsigned flags, int magnitude) {
    const unsigned hi = unsigned(magnitude) / 100, lo = unsigned(magnitude) % 100;
    return (Word(flags) << 16) | (Word(((hi / 10) << 4) | (hi % 10)) << 8) |
           Word(((lo / 10) << 4) | (lo % 10));
}

inline void copy_words(const Word* a, Word* r) {
    for (int i = 0; i < kFrameWords; ++i) r[i] = a[i];
}
inline void zero_words(Word* r) {
    for (int i = 0; i < kFrameWords; ++i) r[i] = 0;
}

// The frames of a and b, b's shifted right by diff digits.
inline void build_frames(const Word* a, const Word* b, int diff, Word* fa, Word* fb) {
    frame_of(a, fa);
    if (diff == 0) {
        frame_of(b, fb);
        return;
    }
    Word t[kFrameWords];
    frame_of(b, t);
    shift_frame_right(t, diff, fb);
}

// The head of a record whose signed exponent is that of head + 1, worked
// on the packed exponent digits; false when it passes +9999.
inline bool head_plus_one(Word head, Word& out) {
    Word x = head & 0xFFFF;
    bool negative = (head >> 16) & BCD_EXPNEG;
    if (negative && x == 0) negative = false;  // -0 reads as +0
    unsigned carry = 0;
    if (negative) {
        x = word_sub(x, 1, carry);
        negative = x != 0;  // exponent zero is positive
    } else {
        x = word_add(x, 1, carry);
        if (x > 0x9999) return false;
    }
    const Word flags = ((head >> 16) & ~Word(BCD_EXPNEG)) | (negative ? BCD_EXPNEG : 0);
    out = (flags << 16) | x;
    return true;
}

// The exponent bits of word 0: BCD_EXPNEG and the four exponent digits.
constexpr Word kExponentBits = (Word(BCD_EXPNEG) << 56) | (Word(0xFFFF) << 40);

// r = x + y on records held as words. The operands and frames trade roles
// by pointer, never by moving their words.
void add_words(const Word* x, const Word* y, Word* r) {
    const Word* a = x;
    const Word* b = y;
    if (!byte3_of(a)) {
        copy_words(b, r);
        return;
    }
    if (!byte3_of(b)) {
        copy_words(a, r);
        return;
    }

    // The operand with the larger signed exponent goes first. Equal
    // negative exponents are exchanged, equal positive ones are not.
    const bool na = flags_of(a) & BCD_EXPNEG;
    const bool nb = flags_of(b) & BCD_EXPNEG;
    bool exchange;
    int diff;
    if (((a[0] ^ b[0]) & kExponentBits) == 0) {  // the same exponent field
        exchange = na;
        diff = 0;
    } else if (const int ma = magnitude_of(a), mb = magnitude_of(b); na != nb) {
        exchange = na;
        diff = ma + mb;
    } else {
        exchange = na ? ma >= mb : ma < mb;
        diff = ma > mb ? ma - mb : mb - ma;
    }
    if (exchange) std::swap(a, b);
    if (diff >= kBcdDigits) {
        copy_words(a, r);
        return;
    }

    Word frame1[kFrameWords], frame2[kFrameWords];
    Word* fa = frame1;
    Word* fb = frame2;
    build_frames(a, b, diff, fa, fb);

    if (((flags_of(a) ^ flags_of(b)) & BCD_NEG) == 0) {
        field_add(fa, fb, kFrameWords);
        if (((fa[0] >> 56) & 0xF) == 0) {  // no carry into the headroom
            record_from(fa, kFirstDigit, (a[0] >> 40) & 0xFFFFFF, r);
        } else {
            Word head;
            if (!head_plus_one((a[0] >> 40) & 0xFFFFFF, head)) {
                Word m[kFrameWords];
                record_load(m, (flags_of(a) & BCD_NEG) ? kMaxNeg : kMaxPos);
                copy_words(m, r);
                return;
            }
            record_from(fa, kFirstDigit - 1, head, r);
        }
    } else {
        // |b| > |a| (equal exponents only) would borrow: the operands are
        // exchanged and the frames, both unshifted, trade places.
        if (diff == 0 && field_less(fa, fb, kFrameWords)) {
            std::swap(a, b);
            std::swap(fa, fb);
        }
        if (field_sub(fa, fb, kFrameWords)) {
            // Only a record with a leading zero digit gets here: exchange,
            // rebuild and subtract again.
            std::swap(a, b);
            build_frames(a, b, diff, fa, fb);
            field_sub(fa, fb, kFrameWords);
        }
        int count = 16 * kFrameWords;
        for (int i = 0; i < kFrameWords; ++i)
            if (fa[i]) {
                count = 16 * i + (__builtin_clzll(fa[i]) >> 2);
                break;
            }
        count -= kFirstDigit;
        const int e = ((flags_of(a) & BCD_EXPNEG) ? -magnitude_of(a) : magnitude_of(a)) - count;
        if (count >= kBcdDigits || e < -9999) {
            zero_words(r);
            return;
        }
        const unsigned flags = (flags_of(a) & ~unsigned(BCD_EXPNEG)) | (e < 0 ? BCD_EXPNEG : 0);
        record_from(fa, kFirstDigit + count, head_of(flags, e < 0 ? -e : e), r);
    }
    if (!byte3_of(r)) zero_words(r);
}

// The whole operation: the operands read once, the result written once.
inline void add_records(const BcdNumber& x, const BcdNumber& y, bool negate_y, BcdNumber& result) {
    Word a[kFrameWords], b[kFrameWords], r[kFrameWords];
    record_load(a, x);
    record_load(b, y);
    if (negate_y && byte3_of(b)) b[0] ^= Word(BCD_NEG) << 56;
    add_words(a, b, r);
    record_store(result, r);
}

}  // namespace
}  // namespace bcd_internal

// ---------------------------------------------------------------------------
// Entries
// ---------------------------------------------------------------------------

void bcd_add(const BcdNumber& a, const BcdNumber& b, BcdNumber& r) {
    bcd_internal::add_records(a, b, false, r);
}

// A zero b keeps its flag byte: 0 - 0 is the record b.
void bcd_sub(const BcdNumber& a, const BcdNumber& b, BcdNumber& r) {
    bcd_internal::add_records(a, b, true, r);
}
