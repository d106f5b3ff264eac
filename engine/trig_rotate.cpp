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
//      Y * 10^-k is always added at nibble 64 (words 4..7). Kept exact.
struct Rotation {
    Word z[4];
    Word y[4];
    Word x[8];
};

constexpr int kSteps = 59;  // k = 0..58

// Z = y (d0 stands |e| places below the units digit), X = 0, Y = 1.
void rotate_setup(const BcdNumber& y, Rotation& v) {
    v = Rotation{};
    field_put_mantissa(v.z, exponent_magnitude(y), y);
    v.y[0] = Word(1) << 60;
}

void rotate(Rotation& v) {
    Word row[4];
    Word t[4];
    for (int k = 0; k < kSteps; ++k) {
        load_packed_row(AtanStepTable[k], row);
        while (!field_less(v.z, row, 4)) {
            field_sub(v.z, row, 4);
            // T = X * 10^-k truncated to Y's 62 decimals: X's units digit,
            // at nibble 64 - k, lands k places below Y's units digit.
            field_window(v.x, 8, 64 - 2 * k, t, 4);
            t[3] &= ~Word(15);
            // X = X + Y * 10^-k (exact), then Y = Y - T with the old X.
            field_carry(v.x, 4, field_add(v.x + 4, v.y, 4));
            field_sub(v.y, t, 4);
        }
        field_shift_up(v.x, 8);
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
    field_to_number(v.x, 5, 5 + 61, 0, 59, xn);
    if (field_nibble(v.y, 0) == 1)
        yn = kOne;
    else
        field_to_number(v.y, 1, 62, -1, 58, yn);
    bcd_div(xn, yn, t);
}

}  // namespace bcd_internal
