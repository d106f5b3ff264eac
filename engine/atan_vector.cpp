// The pseudo-division of the arctangent: the vector (1, x) is turned
// clockwise by steps of atan(10^-k) until its second component is used up;
// the angles of the turns add up to atan x.
#include "engine/record.h"
#include "engine/trig_fields.h"
#include "engine/trig_internal.h"
#include "engine/trig_tables.h"

namespace bcd_internal {

namespace {

// Fields (nibble 0 = the high nibble of word 0):
//   X  5 words holding X * 10^k, its units digit at nibble 4; the trial
//      works on nibbles 2..67 (63 decimals).
//   Y  5 words, units digit at nibble 4, 65 decimals (nibbles up to 69).
//   Z  4 words, units digit at nibble 0, 63 decimals: the angle turned.
struct Vector {
    Word x[5];
    Word y[5];
    Word z[4];
};

constexpr int kSteps = 59;       // k = 0..58
constexpr int kTrialLast = 67;   // last nibble of X and of Y in the trial
constexpr int kCopyLast = 65;    // last nibble of X copied into T
constexpr int kYLast = 69;       // last nibble of Y

// X = x with its units digit at nibble 4, Y = 1, Z = 0.
void vector_setup(const BcdNumber& x, Vector& v) {
    v = Vector{};
    field_put_mantissa(v.x, 4 + exponent_magnitude(x), x);
    v.y[0] = Word(1) << 44;  // the digit 1 at nibble 4
}

void vector(Vector& v) {
    Word row[4];
    Word t[5];
    Word y_trial[5];
    Word x_copy[5];
    for (int k = 0; k < kSteps; ++k) {
        load_packed_row(AtanStepTable[k], row);
        for (;;) {
            for (int i = 0; i < 5; ++i) y_trial[i] = v.y[i];
            field_keep(y_trial, 5, kTrialLast);
            if (field_less(v.x, y_trial, 5)) break;  // the turn would make X negative
            // T = X * 10^-k from the X before the turn: its digits up to
            // nibble 65, shifted 2k places, cut at Y's last nibble.
            for (int i = 0; i < 5; ++i) x_copy[i] = v.x[i];
            field_keep(x_copy, 5, kCopyLast);
            field_window(x_copy, 5, -2 * k, t, 5);
            field_keep(t, 5, kYLast);
            field_sub(v.x, y_trial, 5);
            field_add(v.y, t, 5);
            field_add(v.z, row, 4);
        }
        field_shift_up(v.x, 5);
    }
}

}  // namespace

void bcd_vector_atan(const BcdNumber& x, BcdNumber& z) {
    static Vector v;  // engine workspace: no heap, not reentrant
    vector_setup(x, v);
    vector(v);
    field_to_number(v.z, 0, 63, 0, 59, z);
}

}  // namespace bcd_internal
