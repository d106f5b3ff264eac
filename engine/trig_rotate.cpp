// The decimal rotation of the circular functions: the reduced angle is used
// up by subtracting atan(10^-k), and each subtraction turns the vector
// (X, Y) by that angle with shifts and additions only. X / Y is the tangent.
#include "engine/packed_decimal.h"
#include "engine/record.h"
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
    field_put_mantissa(v.z, y, 4, exponent_magnitude(y));
    v.y[0] = Word(1) << 60;
}

// T = X * 10^-k truncated to Y's 62 decimals: X's units digit, at nibble
// 64 - k, lands k places below Y's units digit. T's first k digits are
// zero: with First = k / 16, T's words below First are zero and not formed.
template <int First>
inline void form_t(Rotation& v, int k, Word* t) {
    field_window(t + First, v.x(), 4 - First, 64 - 2 * k + 16 * First);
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
        int n = field_digit(v.z, k);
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

// Z during the trial steps is a binary integer, Z * 10^63 (a Wide): a trial
// is then a plain multiword compare and subtraction. The values are the
// same as those of the decimal field.
constexpr std::uint64_t kTen16 = 10000000000000000ULL;

// The 4-word field f (64 digits, units digit first) as Z * 10^63.
inline Wide wide_from_field(const Word* f) {
    Wide z{};
    for (int i = 0; i < 4; ++i) wide_mul_add(z, kTen16, word_value(f[i]));
    return z;
}

// Back to the 4-word field: four divisions by 10^16.
inline void wide_to_field(Word* f, Wide z) {
    for (int i = 3; i >= 0; --i) f[i] = word_of_value(wide_div(z, kTen16));
}

// Row k (below kExactRows) as a binary integer.
inline Wide wide_row(int k) { return wide_of(AtanStepCounts[k]); }

// Steps k = begin..end-1 (k / 16 = First) by trial subtraction of the rows.
template <int First>
void trial_steps(Rotation& v, Wide& z, int begin, int end) {
    for (int k = begin; k < end; ++k) {
        const Wide row = wide_row(k);
        while (!wide_less(z, row)) {
            wide_sub(z, row);
            turn<First>(v, k);
        }
        shift_x(v, k);
    }
}

void rotate(Rotation& v) {
    static_assert(kExactRows > 16 && kExactRows < 32 && kSteps > 48 && kSteps <= 64);
    Wide z = wide_from_field(v.z);
    trial_steps<0>(v, z, 0, 16);
    trial_steps<1>(v, z, 16, kExactRows);
    wide_to_field(v.z, z);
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
    field_to_number(xn, v.x(), 5, 5 + 61, 0, 59);
    if (field_digit(v.y, 0) == 1)
        yn = kOne;
    else
        field_to_number(yn, v.y, 1, 62, -1, 58);
    bcd_div(xn, yn, t);
}

}  // namespace bcd_internal
