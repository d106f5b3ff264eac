// Circular functions of angles in degrees and grads, and inverse circular
// results given back in those units.
//
// An angle is reduced modulo a full turn (360 degrees, 400 grads) exactly in
// decimal, then folded into the first half-quadrant, before it is turned
// into radians: multiples of a right angle give exactly 0 or +-1, and a
// 58-digit angle of any size keeps every digit it has. Example: in degrees
// cos 90 is 0, sin 146520 is 0 (146520 = 407 x 360), and tan 90 is a pole.
#pragma once

#include "engine/bcd.h"

// What a circular function of an angle gives.
enum class CircularResult { Value, Pole };

// Function `fn` (0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot) of x in degrees
// (angle_mode 1) or grads (angle_mode 2) into r; Pole, and r untouched, at
// the poles of tan, csc, sec and cot.
CircularResult circular_in_unit(int fn, const BcdNumber& x, int angle_mode, BcdNumber& r);

// An inverse circular key's result `radians`, for the operand x, in the unit
// of angle_mode (0 radians, 1 degrees, 2 grads), in place. The operands 0
// and +-1 give their angles exactly: asin 1 is 90 degrees, atan -1 is -50
// grads.
void inverse_angle_in_unit(const BcdNumber& x, int angle_mode, BcdNumber& radians);
