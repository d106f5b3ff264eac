// Quorvel's decimal engine, as the sources of this tree include it: the
// installed C and C++ header <quorvel/engine.h> for the number record, its
// flags and the published constants, plus engine/bcd_private.h for the
// entries on references, the calculator's constants and conversions, and
// the helpers of the shell and the tests. The pointer entries of the
// installed header are left out here, so that every entry name means one
// function (engine/c_entries.cpp defines them on top of these).
//
// Every number is a 32-byte BcdNumber. Every entry takes its operands first
// and its result last; the result may be one of the operands. The engine
// never reports errors by code: an operation without a valid result returns
// a value marked BCD_INVALID, an overflow returns kMaxPos or kMaxNeg (marked
// BCD_SATURATED), and an underflow returns zero.
//
// The engine is reentrant and thread-safe: every entry is a pure function of
// its operands, working on locals only, with no global or static state
// beyond read-only tables, so any number of threads may call it at once. It
// does no I/O and allocates no heap memory.
#pragma once

// The reference forms are real functions here; the installed header gives
// them to other programs as inline wrappers of the pointer entries.
#define QUORVEL_ENGINE_IN_TREE 1
#include "engine/include/quorvel/engine.h"
#include "engine/bcd_private.h"
