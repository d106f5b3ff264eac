// One value of the calculator: a stack level or a memory register.
#pragma once

#include "engine/bcd.h"

// Size of every text buffer of the calculator core (entry and line texts).
constexpr int kTextSize = 80;
// Stack levels: 0 X, 1 Y, 2 Z, 3 T.
constexpr int kLevelCount = 4;

// The text of a zero value, the starting point of every line.
inline constexpr char kZeroText[] =
    "+0.000000000000000000000000000000000000000000000000000000000E+0000";

// Copied whole between levels and registers: the colour travels with the
// value.
struct StackRegister {
    char text[kTextSize]{};  // NumberText of `number`; X's entry text while typing
    BcdNumber number{};      // the value
    int colour_index = 0;    // digit font 0..6 (0 orange, 2 aqua, 5 white)
};
