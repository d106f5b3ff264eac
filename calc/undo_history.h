// The undo history: a fixed ring of the calculator's states before each step, with the steps undone kept for redo.
//
// The ring holds the states in time order: the undo side ends just before
// `head_`, the redo side starts at `head_` (nearest first). Undo swaps the
// current state with the newest undo state, which becomes the nearest redo
// state; redo does the reverse. A new step overwrites the redo side, and
// once the ring is full the oldest step is lost. Nothing is allocated.
#pragma once

#include "calc/calc_state.h"

// Steps kept for undo.
constexpr int kUndoDepth = 128;

class UndoHistory {
  public:
    // A new step: `before` is the state the step started from. The redo
    // side is cleared.
    void push(const CalcState& before);
    // Swaps `current` with the state before the newest step; false (and
    // `current` untouched) when there is none.
    bool undo(CalcState& current);
    // Swaps `current` with the state after the nearest undone step; false
    // when there is none.
    bool redo(CalcState& current);
    // Forgets every step.
    void clear() { head_ = undo_count_ = redo_count_ = 0; }
    int undo_count() const { return undo_count_; }
    int redo_count() const { return redo_count_; }

  private:
    // Raw bytes, copied with memcpy: left uninitialised, the ring's pages
    // are only touched as steps fill them.
    alignas(CalcState) unsigned char ring_[kUndoDepth][sizeof(CalcState)];
    int head_ = 0;  // slot of the nearest redo state, and of the next push
    int undo_count_ = 0;
    int redo_count_ = 0;
};
