// The random-number generator of the RANDOM key and the display test: a
// 32-bit linear congruential state, s := s * 22695477 + 1 (mod 2^32), each
// draw giving bits 16 to 30 of s (0 .. 32767).
#pragma once

#include <cstdint>

constexpr int kRandomTextSize = 64;  // "0." and 56 digits, with room to spare

// Seeds the generator (the shell passes the calendar time in seconds at
// window creation, or the runner's --seed) and discards one draw.
void random_seed(std::uint32_t& state, std::uint32_t seed);

// One draw, 0 .. 32767.
int random_draw(std::uint32_t& state);

// Five draws as the text "0." + 56 digits: the first draw / 32768 printed
// "%.8lf", the next four "%.12lf" without their "0.".
void random_text(std::uint32_t& state, char out[kRandomTextSize]);
