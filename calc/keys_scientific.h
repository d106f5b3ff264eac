// The scientific key families on top of the operation cycle: constants, sign
// and percent, circular, hyperbolic, integer part, logarithms and powers,
// factorials, polar keys, random numbers (computations the cycle calls), and
// the angle-mode and angle-conversion keys (handlers of their own, since they
// draw and erase differently).
//
// Each compute_* reads X and Y, writes op_result (and op_temp) of its
// Operands, and returns the Outcome the cycle acts on: an alert when the
// operands are refused (nothing on the stack has changed then), else how the
// stack moves before op_result is stored in X.
#pragma once

#include "calc/calculator.h"

// One function per Computation of the catalogue's rows, compute_<name> for
// the row's computation name (compute_divide, compute_y_pow_x), defined in
// operations.cpp and keys_*.cpp. The generated computation_table.cpp maps
// each Computation to its function.
using ComputeFn = Outcome (*)(Operands& c);
extern const ComputeFn kComputations[kComputationCount];

// Computation::None (a key that computes nothing) stores nothing.
inline Outcome run_computation(Computation computation, Operands& c) {
    const ComputeFn run = kComputations[static_cast<int>(computation)];
    if (run) return run(c);
    Outcome none;
    none.computed = false;
    return none;
}

// ceil_number: the smallest integer >= x; floor_number: the largest <= x.
void ceil_number(const BcdNumber& x, BcdNumber& result);
void floor_number(const BcdNumber& x, BcdNumber& result);
