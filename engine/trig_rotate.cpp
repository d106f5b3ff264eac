// The decimal rotation of the circular functions: the reduced angle is used
// up by subtracting atan(10^-k), and each subtraction turns the vector
// (X, Y) by that angle with shifts and additions only. X / Y is the tangent.
#include "engine/record.h"
#include "engine/trig_fields.h"
#include "engine/trig_internal.h"
#include "engine/trig_tables.h"

namespace bcd_internal {

namespace {

// Fields (nibble 0 = the high nibble of word 0):
//   Z  4 words, units digit at nibble 0, 63 decimals: the angle still to turn.
//   Y  4 words, units digit at nibble 0, 62 decimals (nibble 63 stays 0).
//   X  8 words holding X * 10^k: X's units digit at nibble 64 - k, so that
//      Y * 10^-k is always added at nibble 64 (words 4..7). Kept exact. It
//      sits between zero words so that shifted reads need no bounds checks.
constexpr int kPadBefore = 4, kXWords = 8, kPadAfter = 1;

struct Rotation {
    Word z[4];
    Word y[4];
    Word x_padded[kPadBefore + kXWords + kPadAfter];
    Word* x() { return x_padded + kPadBefore; }
};

constexpr int kSteps = 59;      // k = 0..58
constexpr int kExactRows = 21;  // from here on row k is exactly 10^-k

// Z = y (d0 stands |e| places below the units digit), X = 0, Y = 1.
void rotate_setup(const BcdNumber& y, Rotation& v) {
    v = Rotation{};
    field_put_mantissa(v.z, 4, exponent_magnitude(y), y);
    v.y[0] = Word(1) << 60;
}

// T = X * 10^-k truncated to Y's 62 decimals: X's units digit, at nibble
// 64 - k, lands k places below Y's units digit. T's first k digits are
// zero: with First = k / 16, T's words below First are zero and not formed.
template <int First>
inline void form_t(Rotation& v, int k, Word* t) {
    field_window(v.x(), 64 - 2 * k + 16 * First, t + First, 4 - First);
    t[3] &= ~Word(15);
}

// One turn by atan(10^-k) with T formed: X = X + Y * 10^-k exactly; Y = Y - T.
// The two word chains run together, low word first, each word of Y read for
// X before T is taken from it; Y's words above T's first nonzero word only
// take the borrow. True when a carry reached X's words before word 4.
template <int First>
inline bool turn_with(Rotation& v, const Word* t) {
    Word* x = v.x();
    unsigned carry = 0, borrow = 0;
#pragma GCC unroll 4
    for (int i = 3; i >= 0; --i) {
        x[4 + i] = word_add(x[4 + i], v.y[i], carry);
        if (i >= First) v.y[i] = word_sub(v.y[i], t[i], borrow);
    }
    field_borrow(v.y, First, borrow);
    bool carried = carry != 0;
    field_carry(x, 4, carry);
    return carried;
}

template <int First>
inline void turn(Rotation& v, int k) {
    Word t[4];
    form_t<First>(v, k, t);
    turn_with<First>(v, t);
}

// X = X * 10 after step k. X stays below 10 (|X i + Y| grows by less than
// a factor 2.2 over all the turns), so nibbles before X's units digit at
// 64 - k are zero: the words before word (64 - k) / 16 - 1 are zero and
// receive only zero digits.
inline void shift_x(Rotation& v, int k) {
    int from = (64 - k) / 16 - 1;
    if (from < 0) from = 0;
    field_shift_up(v.x() + from, kXWords - from);
}

// Steps k = begin..end-1, all with k / 16 = First, for rows that are exact
// powers of ten: the number of turns at step k is Z's digit k.
// From k = 32 on, T is read from X's words 0..3 alone (nibbles up to
// 127 - 2k), which a turn changes only by a carry out of word 4: T is formed
// again only then.
template <int First>
void exact_steps(Rotation& v, int begin, int end) {
    for (int k = begin; k < end; ++k) {
        int n = field_nibble(v.z, k);
        if constexpr (First >= 2) {
            if (n > 0) {
                Word t[4];
                form_t<First>(v, k, t);
                for (; n > 0; --n)
                    if (turn_with<First>(v, t)) form_t<First>(v, k, t);
            }
        } else {
            for (; n > 0; --n) turn<First>(v, k);
        }
        shift_x(v, k);
    }
}

// Z during the trial steps as a binary integer, Z * 10^63, in four limbs
// (least significant first): a trial is then a plain multiword compare and
// subtraction. The values are the same as those of the decimal field.
struct WideZ {
    std::uint64_t limb[4];
};

constexpr std::uint64_t kTen16 = 10000000000000000ULL;

// The binary value of sixteen packed decimal digits.
inline std::uint64_t word_value(Word w) {
    w = ((w >> 4) & 0x0F0F0F0F0F0F0F0FULL) * 10 + (w & 0x0F0F0F0F0F0F0F0FULL);
    w = ((w >> 8) & 0x00FF00FF00FF00FFULL) * 100 + (w & 0x00FF00FF00FF00FFULL);
    w = ((w >> 16) & 0x0000FFFF0000FFFFULL) * 10000 + (w & 0x0000FFFF0000FFFFULL);
    return (w >> 32) * 100000000ULL + (w & 0xFFFFFFFFULL);
}

// Sixteen packed decimal digits of v < 10^16, the two halves of eight
// digits side by side.
inline Word packed_word(std::uint64_t v) {
    std::uint32_t high = std::uint32_t(v / 100000000), low = std::uint32_t(v % 100000000);
    Word w = 0;
    for (int i = 0; i < 8; ++i) {
        w |= (Word(high % 10) << (4 * i + 32)) | (Word(low % 10) << (4 * i));
        high /= 10;
        low /= 10;
    }
    return w;
}

// The 4-word field f (64 digits, units digit first) as Z * 10^63.
inline WideZ wide_from_field(const Word* f) {
    WideZ z{};
    for (int i = 0; i < 4; ++i) {
        unsigned __int128 carry = word_value(f[i]);
        for (int j = 0; j < 4; ++j) {
            unsigned __int128 p = (unsigned __int128)z.limb[j] * kTen16 + carry;
            z.limb[j] = std::uint64_t(p);
            carry = p >> 64;
        }
    }
    return z;
}

// Back to the 4-word field: four divisions by 10^16, each skipping the
// zero limbs at the top.
inline void wide_to_field(WideZ z, Word* f) {
    for (int i = 3; i >= 0; --i) {
        std::uint64_t rem = 0;
        for (int j = 3; j >= 0; --j) {
            if (rem == 0 && z.limb[j] == 0) continue;
            unsigned __int128 cur = ((unsigned __int128)rem << 64) | z.limb[j];
            z.limb[j] = std::uint64_t(cur / kTen16);
            rem = std::uint64_t(cur % kTen16);
        }
        f[i] = packed_word(rem);
    }
}

inline bool wide_less(const WideZ& a, const WideZ& b) {
    for (int j = 3; j >= 0; --j)
        if (a.limb[j] != b.limb[j]) return a.limb[j] < b.limb[j];
    return false;
}

inline void wide_sub(WideZ& a, const WideZ& b) {
    unsigned borrow = 0;
    for (int j = 0; j < 4; ++j) {
        Word d;
        borrow = sub_with_borrow(a.limb[j], b.limb[j], borrow, d);
        a.limb[j] = d;
    }
}

// Row k (below kExactRows) as a binary integer.
inline WideZ wide_row(int k) {
    const std::uint64_t* w = AtanStepCounts[k];
    return WideZ{{w[0], w[1], w[2], w[3]}};
}

// Steps k = begin..end-1 (k / 16 = First) by trial subtraction of the rows.
template <int First>
void trial_steps(Rotation& v, WideZ& z, int begin, int end) {
    for (int k = begin; k < end; ++k) {
        const WideZ row = wide_row(k);
        while (!wide_less(z, row)) {
            wide_sub(z, row);
            turn<First>(v, k);
        }
        shift_x(v, k);
    }
}

void rotate(Rotation& v) {
    static_assert(kExactRows > 16 && kExactRows < 32 && kSteps > 48 && kSteps <= 64);
    WideZ z = wide_from_field(v.z);
    trial_steps<0>(v, z, 0, 16);
    trial_steps<1>(v, z, 16, kExactRows);
    wide_to_field(z, v.z);
    // Z is now below 10^-20 and the rows are exact powers of ten: taking the
    // turns of step k clears Z's digit k.
    exact_steps<1>(v, kExactRows, 32);
    exact_steps<2>(v, 32, 48);
    exact_steps<3>(v, 48, kSteps);
}

}  // namespace

void bcd_rotate_tangent(const BcdNumber& y, BcdNumber& t) {
    Rotation v;
    rotate_setup(y, v);
    rotate(v);
    // After 59 shifts X's units digit is nibble 5; the quotient reads the
    // units digit and 61 decimals of X, and Y's 62 decimals.
    BcdNumber xn, yn;
    field_to_number(v.x(), 5, 5 + 61, 0, 59, xn);
    if (field_nibble(v.y, 0) == 1)
        yn = kOne;
    else
        field_to_number(v.y, 1, 62, -1, 58, yn);
    bcd_div(xn, yn, t);
}

}  // namespace bcd_internal
