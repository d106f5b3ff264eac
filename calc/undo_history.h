// The undo history: what a key can change, and a fixed ring of the states
// before each step, with the steps undone kept for redo.
//
// The ring holds the states in time order: the undo side ends just before
// `head_`, the redo side starts at `head_` (nearest first). Undo swaps the
// current state with the newest undo state, which becomes the nearest redo
// state; redo does the reverse. A new step overwrites the redo side, and
// once the ring is full the oldest step is lost. Nothing is allocated.
#pragma once

#include <cstdint>
#include <type_traits>

#include "calc/entry_state.h"
#include "calc/stack_register.h"

constexpr int kRegisterCount = 16;
// Steps kept for undo.
constexpr int kUndoDepth = 128;

// Everything a key press can change that undo puts back.
struct UndoableState {
    StackRegister levels[4];  // 0 X, 1 Y, 2 Z, 3 T
    StackRegister registers[kRegisterCount];
    std::int32_t register_in_use[kRegisterCount]{};
    bool store_armed = false;
    bool recall_armed = false;
    EntryState entry;
    int angle_mode = 0;
    int selected_colour = 0;
    std::uint32_t random_state = 0;
};

static_assert(std::is_trivially_copyable_v<UndoableState>);

// True when the two states hold the same values (padding is not compared).
bool same_state(const UndoableState& a, const UndoableState& b);

class UndoHistory {
  public:
    // A new step: `before` is the state the step started from. The redo
    // side is cleared.
    void push(const UndoableState& before);
    // Swaps `current` with the state before the newest step; false (and
    // `current` untouched) when there is none.
    bool undo(UndoableState& current);
    // Swaps `current` with the state after the nearest undone step; false
    // when there is none.
    bool redo(UndoableState& current);
    int undo_count() const { return undo_count_; }
    int redo_count() const { return redo_count_; }

  private:
    // Raw bytes, copied with memcpy: left uninitialised, the ring's pages
    // are only touched as steps fill them.
    alignas(UndoableState) unsigned char ring_[kUndoDepth][sizeof(UndoableState)];
    int head_ = 0;  // slot of the nearest redo state, and of the next push
    int undo_count_ = 0;
    int redo_count_ = 0;
};
