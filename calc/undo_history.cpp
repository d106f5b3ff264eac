/*
 * Keeps the undo ring and decides what counts as a change. push copies a state into the slot at
 * head_ and moves head_ forward. undo moves head_ back and swaps that slot with the current state,
 * and redo swaps and moves forward. States are moved as raw bytes.
 */
#include "calc/undo_history.h"

#include <cstring>

namespace {

bool same_register(const StackRegister& a, const StackRegister& b) {
    return std::memcmp(a.text, b.text, sizeof a.text) == 0 &&
           std::memcmp(&a.number, &b.number, sizeof a.number) == 0 &&
           a.colour_index == b.colour_index;
}

bool same_entry(const EntryState& a, const EntryState& b) {
    return a.entry_active == b.entry_active &&
           std::memcmp(a.entry_text, b.entry_text, sizeof a.entry_text) == 0 &&
           a.entry_length == b.entry_length && a.mantissa_digits == b.mantissa_digits &&
           a.point_index == b.point_index && a.exponent_index == b.exponent_index &&
           a.nonzero_typed == b.nonzero_typed;
}

// The second modulo keeps negatives in range: wrap(-1) is 127, which undo needs when head_ is 0.
int wrap(int slot) { return (slot % kUndoDepth + kUndoDepth) % kUndoDepth; }

// Afterwards the slot holds the old current state, ready for the opposite move.
void swap_with(unsigned char* slot, CalcState& state) {
    CalcState held;
    std::memcpy(&held, slot, sizeof held);
    std::memcpy(slot, &state, sizeof state);
    state = held;
}

}  // namespace

// memcmp covers every text byte, including those past the terminator.
bool same_state(const CalcState& a, const CalcState& b) {
    for (int i = 0; i < kLevelCount; ++i) {
        if (!same_register(a.levels[i], b.levels[i])) return false;
    }
    for (int n = 0; n < kRegisterCount; ++n) {
        if (!same_register(a.registers[n], b.registers[n])) return false;
        if (a.register_in_use[n] != b.register_in_use[n]) return false;
    }
    return a.store_armed == b.store_armed && a.recall_armed == b.recall_armed &&
           same_entry(a.entry, b.entry) && a.angle_mode == b.angle_mode &&
           a.selected_colour == b.selected_colour && a.random_state == b.random_state;
}

void UndoHistory::push(const CalcState& before) {
    std::memcpy(ring_[head_], &before, sizeof before);
    head_ = wrap(head_ + 1);
    // With 128 steps kept, the count stays and the push overwrites the oldest slot.
    if (undo_count_ < kUndoDepth) ++undo_count_;
    redo_count_ = 0;
}

bool UndoHistory::undo(CalcState& current) {
    if (undo_count_ == 0) return false;
    head_ = wrap(head_ - 1);
    swap_with(ring_[head_], current);
    --undo_count_;
    ++redo_count_;
    return true;
}

bool UndoHistory::redo(CalcState& current) {
    if (redo_count_ == 0) return false;
    // Redo uses the slot at head_, where undo left the state it swapped out.
    swap_with(ring_[head_], current);
    head_ = wrap(head_ + 1);
    ++undo_count_;
    --redo_count_;
    return true;
}
