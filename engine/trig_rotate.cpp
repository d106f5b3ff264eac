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

// One turn by atan(10^-k): T = X * 10^-k truncated to Y's 62 decimals (X's
// units digit, at nibble 64 - k, lands k places below Y's units digit);
// X = X + Y * 10^-k exactly; Y = Y - T. The two word chains run together,
// low word first, each word of Y read for X before T is taken from it.
// T's first k digits are zero, so Y's words above T's first nonzero word
// only take the borrow.
inline void turn(Rotation& v, int k) {
    Word t[4];
    field_window(v.x(), 64 - 2 * k, t, 4);
    t[3] &= ~Word(15);
    Word* x = v.x();
    unsigned carry = 0, borrow = 0;
    int first = k >> 4;
#pragma GCC unroll 4
    for (int i = 3; i >= 0; --i) {
        x[4 + i] = word_add(x[4 + i], v.y[i], carry);
        if (i >= first) v.y[i] = word_sub(v.y[i], t[i], borrow);
    }
    field_borrow(v.y, first, borrow);
    field_carry(x, 4, carry);
}

void rotate(Rotation& v) {
    Word row[4];
    for (int k = 0; k < kExactRows; ++k) {
        load_packed_row(AtanStepTable[k], row);
        while (!field_less(v.z, row, 4)) {
            field_sub(v.z, row, 4);
            turn(v, k);
        }
        field_shift_up(v.x(), kXWords);
    }
    // Z is now below 10^-20 and the rows are exact powers of ten: the number
    // of turns at step k is Z's digit k, and taking them clears that digit.
    for (int k = kExactRows; k < kSteps; ++k) {
        for (int n = field_nibble(v.z, k); n > 0; --n) turn(v, k);
        field_shift_up(v.x(), kXWords);
    }
}

}  // namespace

void bcd_rotate_tangent(const BcdNumber& y, BcdNumber& t) {
    static Rotation v;  // engine workspace: no heap, not reentrant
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
