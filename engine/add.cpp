// Addition and subtraction: the 62-digit alignment frame, truncated to 58
// digits.
//
// A frame is 64 packed digits in four words: two headroom digits that take
// the carry, the 58 mantissa digits, and four guard digits. The operand with
// the larger exponent sits unshifted in the first frame, the other is shifted
// right by the exponent difference into the second; digits pushed past the
// last guard digit are lost. Same signs add the frames, different signs
// subtract them; the result is renormalised and its guard digits dropped.
#include <cstring>
#include <utility>

#include "engine/bcd.h"
#include "engine/decimal_limbs.h"
#include "engine/record.h"
#include "engine/workspace.h"

namespace bcd_internal {
namespace {

constexpr int kFrameWords = 4;
constexpr int kFirstDigit = 2;  // frame position of d0, after the carry byte
constexpr int kFrameDigits = 62;

// The mantissa of a in a frame: carry byte zero, d0..d57, four zero guards.
void load_frame(const BcdNumber& a, Word* f) {
    Word m[kFrameWords];
    load_mantissa(a, m);
    f[0] = m[0] >> 8;
    for (int i = 1; i < kFrameWords; ++i) f[i] = (m[i - 1] << 56) | (m[i] >> 8);
}

// r = flag byte and exponent bytes given, mantissa the 58 digits of f from
// position start on (zeros past the frame's end).
void store_from(const Word* f, int start, BcdNumber& r, std::uint8_t flags, std::uint8_t exp_hi,
                std::uint8_t exp_lo) {
    const int q = start >> 4;
    const int s = (start & 15) * 4;
    Word m[kFrameWords];
    for (int i = 0; i < kFrameWords; ++i) {
        const int j = i + q;
        Word v = 0;
        if (j < kFrameWords) {
            v = s ? (f[j] << s) : f[j];
            if (s && j + 1 < kFrameWords) v |= f[j + 1] >> (64 - s);
        }
        m[i] = v;
    }
    store_record(r, flags, exp_hi, exp_lo, m);
}

// The same with a signed exponent e (|e| <= 9999).
void store_exponent_from(const Word* f, int start, BcdNumber& r, std::uint8_t flags, int e) {
    const int m = e < 0 ? -e : e;
    const int hi = m / 100, lo = m % 100;
    store_from(f, start, r, flags, std::uint8_t(((hi / 10) << 4) | (hi % 10)),
               std::uint8_t(((lo / 10) << 4) | (lo % 10)));
}

// Number of leading zero digits of a frame.
int leading_zero_digits(const Word* f) {
    for (int i = 0; i < kFrameWords; ++i)
        if (f[i]) return 16 * i + (__builtin_clzll(f[i]) >> 2);
    return 16 * kFrameWords;
}

// The two frames of RegA and RegB, RegB shifted right by diff digits.
void build_frames(const Workspace& w, int diff, Word* fa, Word* fb) {
    Word b[kFrameWords];
    load_frame(w.RegA, fa);
    load_frame(w.RegB, b);
    packed_shift_right<kFrameWords>(b, diff, fb);
}

void set_zero(BcdNumber& r) { std::memset(&r, 0, sizeof r); }

}  // namespace

void bcd_add_core() {
    Workspace& w = workspace;
    if (is_zero(w.RegA)) {
        w.RegR = w.RegB;
        return;
    }
    if (is_zero(w.RegB)) {
        w.RegR = w.RegA;
        return;
    }

    // The operand with the larger signed exponent goes to RegA. Equal
    // negative exponents are exchanged, equal positive ones are not.
    const int ma = exponent_magnitude(w.RegA);
    const int mb = exponent_magnitude(w.RegB);
    const bool na = w.RegA.flags & BCD_EXPNEG;
    const bool nb = w.RegB.flags & BCD_EXPNEG;
    bool exchange;
    int diff;
    if (na != nb) {
        exchange = na;
        diff = ma + mb;
    } else {
        exchange = na ? ma >= mb : ma < mb;
        diff = ma > mb ? ma - mb : mb - ma;
    }
    if (exchange) std::swap(w.RegA, w.RegB);
    if (diff >= kBcdDigits) {
        w.RegR = w.RegA;
        return;
    }

    Word fa[kFrameWords], fb[kFrameWords];
    build_frames(w, diff, fa, fb);
    BcdNumber& r = w.RegR;

    if (((w.RegA.flags ^ w.RegB.flags) & BCD_NEG) == 0) {
        packed_add<kFrameWords>(fa, fb);
        const bool carry = packed_digit(fa, kFirstDigit - 1) != 0;
        if (!carry) {
            store_from(fa, kFirstDigit, r, w.RegA.flags, w.RegA.exp_hi, w.RegA.exp_lo);
        } else {
            const int e = signed_exponent(w.RegA) + 1;
            if (e > 9999) {
                r = (w.RegA.flags & BCD_NEG) ? kMaxNeg : kMaxPos;
                return;
            }
            const std::uint8_t flags =
                std::uint8_t((w.RegA.flags & ~BCD_EXPNEG) | (e < 0 ? BCD_EXPNEG : 0));
            store_exponent_from(fa, kFirstDigit - 1, r, flags, e);
        }
    } else {
        // |RegB| > |RegA| (equal exponents only) would borrow: the operands
        // are exchanged and the frames, both unshifted, trade places.
        if (diff == 0 && packed_less<kFrameWords>(fa, fb)) {
            std::swap(w.RegA, w.RegB);
            for (int i = 0; i < kFrameWords; ++i) std::swap(fa[i], fb[i]);
        }
        if (packed_sub<kFrameWords>(fa, fb)) {
            // Only a record with a leading zero digit gets here: exchange,
            // rebuild and subtract again.
            std::swap(w.RegA, w.RegB);
            build_frames(w, diff, fa, fb);
            packed_sub<kFrameWords>(fa, fb);
        }
        int count = leading_zero_digits(fa) - kFirstDigit;
        if (count >= kBcdDigits) {
            set_zero(r);
            return;
        }
        const int e = signed_exponent(w.RegA) - count;
        if (e < -9999) {
            set_zero(r);
            return;
        }
        const std::uint8_t flags =
            std::uint8_t((w.RegA.flags & ~BCD_EXPNEG) | (e < 0 ? BCD_EXPNEG : 0));
        store_exponent_from(fa, kFirstDigit + count, r, flags, e);
    }
    if (is_zero(r)) set_zero(r);
    static_assert(kFirstDigit + kFrameDigits == 16 * kFrameWords);
}

}  // namespace bcd_internal

// ---------------------------------------------------------------------------
// Entries
// ---------------------------------------------------------------------------

void bcd_add(const BcdNumber& a, const BcdNumber& b, BcdNumber& r) {
    bcd_internal::Workspace& w = bcd_internal::workspace;
    w.RegA = a;
    w.RegB = b;
    bcd_internal::bcd_add_core();
    r = w.RegR;
}

// A zero b keeps its flag byte: 0 - 0 is the record b.
void bcd_sub(const BcdNumber& a, const BcdNumber& b, BcdNumber& r) {
    bcd_internal::Workspace& w = bcd_internal::workspace;
    w.RegA = a;
    w.RegB = b;
    if (!bcd_internal::is_zero(w.RegB)) w.RegB.flags ^= BCD_NEG;
    bcd_internal::bcd_add_core();
    r = w.RegR;
}
