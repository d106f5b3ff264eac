// The pseudo-division of the arctangent: the vector (1, x) is turned
// clockwise by steps of atan(10^-k) until its second component is used up;
// the angles of the turns add up to atan x.
#include "engine/packed_decimal.h"
#include "engine/record.h"
#include "engine/trig_internal.h"
#include "engine/trig_tables.h"

namespace bcd_internal {

namespace {

// Fields (nibble 0 = the high nibble of word 0):
//   X  5 words holding X * 10^k, its units digit at nibble 4; the trial
//      works on nibbles 2..67 (63 decimals).
//   Y  5 words, units digit at nibble 4, 65 decimals (nibbles up to 69).
//   Z  4 words, units digit at nibble 0, 63 decimals: the angle turned.
constexpr int kPadBefore = 5, kXWords = 5;

struct Vector {
    Word x_padded[kPadBefore + kXWords + 1];  // zero words around X for shifted reads
    Word y[5];
    Word z[4];
    Word exact_turns[4];  // turns of the steps k >= 21, digit k at nibble k
    Word* x() { return x_padded + kPadBefore; }
};

constexpr int kSteps = 59;      // k = 0..58
constexpr int kExactRows = 21;  // from here on row k is exactly 10^-k
constexpr int kTrialLast = 67;  // last nibble of X and of Y in the trial
constexpr int kCopyLast = 65;   // last nibble of X copied into T
constexpr int kYLast = 69;      // last nibble of Y
constexpr int kNoCopy = 34;     // X * 10^-k has no digit up to nibble 69

// X = x with its units digit at nibble 4, Y = 1, Z = 0.
void vector_setup(const BcdNumber& x, Vector& v) {
    v = Vector{};
    field_put_mantissa(v.x(), x, kXWords, 4 + exponent_magnitude(x));
    v.y[0] = Word(1) << 44;  // the digit 1 at nibble 4
}

// Y as the trial subtracts it: nibbles 68 and 69 (in word 4) dropped.
inline void trial_copy(const Word* y, Word* y_trial) {
    for (int i = 0; i < 5; ++i) y_trial[i] = y[i];
    field_keep(y_trial + 4, 1, kTrialLast - 64);
}

// The turns of step k while X >= Y * 10^-k; returns how many were made.
int turns(Vector& v, int k, Word* y_trial) {
    Word t[5];
    int made = 0;
    while (!field_less(v.x(), y_trial, 5)) {
        // From k = 34 on X's digits all fall past Y's last nibble: T = 0.
        if (k >= kNoCopy) {
            field_sub(v.x(), y_trial, 5);
            ++made;
            continue;
        }
        // T = X * 10^-k from the X before the turn: its digits up to nibble
        // 65, shifted 2k places, cut at Y's last nibble.
        field_window(t, v.x(), 5, -2 * k);
        if (k < 2) field_keep(t, 5, kCopyLast + 2 * k);
        field_keep(t + 4, 1, kYLast - 64);
        field_sub(v.x(), y_trial, 5);
        field_add(v.y, t, 5);
        trial_copy(v.y, y_trial);
        ++made;
    }
    return made;
}

void vector(Vector& v) {
    Word row[4];
    Word y_trial[5];
    trial_copy(v.y, y_trial);
    for (int k = 0; k < kExactRows; ++k) {
        field_load(row, AtanStepTable[k], 4);
        for (int n = turns(v, k, y_trial); n > 0; --n) field_add(v.z, row, 4);
        field_shift_up(v.x(), kXWords);
    }
    // Rows 21..58 are 10^-k: their turns are counted as digits and added at
    // the end in one pass.
    for (int k = kExactRows; k < kSteps; ++k) {
        field_set_digit(v.exact_turns, k, turns(v, k, y_trial));
        field_shift_up(v.x(), kXWords);
    }
    field_add(v.z, v.exact_turns, 4);
}

}  // namespace

void bcd_vector_atan(const BcdNumber& x, BcdNumber& z) {
    Vector v;
    vector_setup(x, v);
    vector(v);
    field_to_number(z, v.z, 0, 63, 0, 59);
}

}  // namespace bcd_internal
