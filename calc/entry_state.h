// The number being typed (see Calculator::entry_keystroke).
#pragma once

#include "calc/stack_register.h"

struct EntryState {
    bool entry_active = false;     // a number entry is in progress
    char entry_text[kTextSize]{};  // sign, digits, point, E, sign, exponent digits
    int entry_length = 0;          // next free position of entry_text
    int mantissa_digits = 0;       // mantissa digits typed, leading zeros included
    int point_index = -1;          // position of '.', or -1
    int exponent_index = -1;       // position of 'E', or -1
    bool nonzero_typed = false;    // a mantissa digit other than 0 was typed
};
