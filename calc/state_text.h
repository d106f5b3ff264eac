// The calculator's state as plain text a person can read: what a kept
// session is saved as (a file in the shell, local storage in a browser).
// No I/O here; the callers move the text.
//
//     quorvel state 1
//     angle deg
//     colour 3
//     armed none
//     random 2882343476
//     T 0 00 +0.000000000000000000000000000000000000000000000000000000000E+0000
//     Z ...
//     Y 0 00 +2.000000000000000000000000000000000000000000000000000000000E+0000
//     X 4 00 +2.000000000000000000000000000000000000000000000000000000000E+0000
//     entry 1 " 3"
//     R00 used 2 00 +7.000000000000000000000000000000000000000000000000000000000E+0000
//     R01 free 2 00 +0.000000000000000000000000000000000000000000000000000000000E+0000
//     ...
//     end
//
// A level or register line: name, colour (0..6), the value's flag byte in
// hex, its NumberText. `entry none`, or `entry` with whether a non-zero
// mantissa digit was typed and the typed text in quotes. Undo history is not
// part of it. Text of a newer version, or damaged or cut short, is refused
// whole: nothing of it is taken.
#pragma once

#include <cstddef>

#include "calc/calc_state.h"

// The version this program writes and reads.
constexpr int kStateTextVersion = 1;
// Room for the text of any state.
constexpr int kStateTextSize = 4096;

// Writes `state` as text into out (NUL-terminated); returns its length.
int state_to_text(const CalcState& state, char (&out)[kStateTextSize]);

enum class StateTextResult {
    Ok,
    Newer,    // written by a newer version
    Damaged,  // not a state text, or cut short
};

// Reads `size` bytes of text into out. Anything but Ok leaves out as it was
// and names the first fault in `why` (a short phrase).
StateTextResult state_from_text(const char* text, std::size_t size, CalcState& out,
                                const char** why);
