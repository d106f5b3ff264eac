// One displayed value: a stack level, a scratch record or a memory register.
#pragma once

#include "engine/bcd.h"

// Size of every text buffer of the calculator core (entry and line texts).
constexpr int kTextSize = 80;

// The text of a zero value, the starting point of every line.
inline constexpr char kZeroText[] =
    "+0.000000000000000000000000000000000000000000000000000000000E+0000";

// Line-image slots kept by the shell: each record names its pair of 640 x 28
// images (colour and white) by one slot number.
constexpr int kSlotX = 0;
constexpr int kSlotY = 1;
constexpr int kSlotZ = 2;
constexpr int kSlotT = 3;
constexpr int kSlotScratch = 4;
constexpr int kSlotSwap = 5;
constexpr int kSlotRegister0 = 6;  // R00; R15 is slot 21
constexpr int kSlotCount = 22;

// A record is copied field by field between levels (copy_stack_register);
// `left`, `top` and `line_slot` belong to the record and never travel.
struct StackRegister {
    int left = 0;            // window x of the line
    int top = 0;             // window y of the line
    char text[kTextSize]{};  // NumberText of `number`; X's entry text while typing
    BcdNumber number{};      // the value
    int line_slot = 0;       // the shell's pair of line images for this record
    int colour_index = 0;    // digit font 0..6 (0 orange, 2 aqua, 5 white)
};
