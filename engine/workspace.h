// The engine workspace: one shared instance of the operand, result and save
// registers and the scalar state of the series routines, and the core
// routines that work on it alone.
//
// Every arithmetic entry copies its operands into RegA and RegB, runs a core
// and copies RegR to its result record. The longer routines call the cores
// directly, moving values between the registers and the save registers
// RegS1..RegS3 themselves. The workspace is not reentrant. Engine sources
// only; the public interface is bcd.h.
#pragma once

#include <cstdint>

#include "engine/bcd.h"

namespace bcd_internal {

struct Workspace {
    // ---- registers ----
    BcdNumber RegA;   // first operand; the divisor of the divide core
    BcdNumber RegB;   // second operand; the dividend of the divide core
    BcdNumber RegR;   // result of every core routine
    BcdNumber RegS1;  // save registers of the longer routines
    BcdNumber RegS2;
    BcdNumber RegS3;

    // ---- digit work area for the series routines ----
    // Four 64-byte packed-digit fields Work0, Work2, Work4, Work6 in that
    // order. The add, multiply, divide and square-root cores do not use it.
    alignas(8) std::uint8_t DigitWork[256];

    // ---- scalar state ----
    std::uint8_t ShiftCount;     // normalising shifts / exponent adjustment
    std::uint8_t LoopCount;      // remaining digit steps of a digit loop
    std::uint8_t TermCount;      // remaining terms of a Horner series
    std::uint8_t ExpSign;        // 0x80 when the exponential's argument was negative
    const BcdNumber* PolyTable;  // coefficient table of bcd_poly
};

// The one workspace. Starts zeroed.
extern Workspace workspace;

// ---- core routines: operands in RegA/RegB, result in RegR ----

// RegR = RegA + RegB (62-digit frame, truncated). On return RegA and RegB
// hold the operands in the roles the core gave them: exchanged when the
// operand with the larger exponent was in RegB or, at equal exponents, when
// |RegB| > |RegA| with different signs; each keeps its own sign.
void bcd_add_core();

// RegR = RegA * RegB, rounded half up at the 59th digit; RegA and RegB kept.
void bcd_mul_core();

// RegR = RegB / RegA (RegA is the divisor); RegA and RegB kept. A zero
// divisor gives kMaxPos marked BCD_INVALID.
void bcd_div_core();

// RegR = sqrt RegA, truncated to 58 digits; RegA kept. A negative argument
// gives +0 marked BCD_INVALID.
void bcd_sqrt_core();

// The sign of RegA - RegB as the subtraction sees it (-1, 0, +1): inverts
// RegB's sign (unless RegB is zero) and runs bcd_add_core. This is the
// reference form of bcd_cmp, which decides most pairs without it.
int bcd_cmp_regs();

}  // namespace bcd_internal
