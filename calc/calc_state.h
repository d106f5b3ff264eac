// The calculator's state as one plain value: the four stack levels with
// their colours, the sixteen memory registers and their in-use marks, the
// armed STORE or RECALL, the number being typed, the angle mode, the colour
// swatch picked and the random generator. Undo copies it whole, a kept
// session is written from it and read back into it, and tests compare it.
// The rules that change it live in Calculator.
//
// Example: 2, ENTER, 3 leaves levels[1] (Y) holding 2 and entry holding the
// typed "3", with levels[0] (X) still holding 2 until the entry ends.
#pragma once

#include <cstdint>
#include <type_traits>

#include "calc/entry_state.h"
#include "calc/stack_register.h"

constexpr int kRegisterCount = 16;
constexpr int kColourCount = 7;  // line colours 0..6 (0 orange, 2 aqua, 5 white)

enum class AngleMode : std::int32_t { Radians, Degrees, Grads };
constexpr int kAngleModeCount = 3;

struct CalcState {
    StackRegister levels[kLevelCount];  // 0 X, 1 Y, 2 Z, 3 T
    StackRegister registers[kRegisterCount];
    bool register_in_use[kRegisterCount]{};
    bool store_armed = false;
    bool recall_armed = false;
    EntryState entry;
    AngleMode angle_mode = AngleMode::Radians;
    int selected_colour = 0;  // the swatch picked, 0..6
    std::uint32_t random_state = 0;
};

static_assert(std::is_trivially_copyable_v<CalcState>);

// The state of a calculator just started: four zero levels in orange,
// sixteen zero registers in aqua, none in use, nothing armed, no entry,
// radians, orange picked, the generator unseeded.
CalcState initial_state();

// True when the two states hold the same values (padding is not compared).
bool same_state(const CalcState& a, const CalcState& b);
