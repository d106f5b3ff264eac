// The calculator core: the four-level RPN stack, the entry line, the modes,
// the memory registers and every calculator key's press and release handler.
//
// It owns the state and the rules and publishes what the window must show
// (display(): lines, overlay, lit keys, pop-up, and the parts each command
// changed). It does not draw, name resources or keep time; the shell draws
// the published display after each command and does every wait. The shell
// drives it with the commands below and reads it through const accessors.
//
// Worked example: 2, ENTER, 3, + gives 5 in X. The 2 lifts the stack and is
// typed into X; ENTER ends the entry without lifting; the 3 lifts the 2 into
// Y; + drops the stack and stores Y + X in X.
#pragma once

#include <cstdint>

#include "calc/calc_state.h"
#include "calc/display.h"
#include "calc/key_family.h"
#include "calc/stack_register.h"
#include "calc/undo_history.h"
#include "engine/bcd.h"

// What an operation's computation reports to the operation cycle. How the
// stack moves before the result is stored is the key row's (KeyInfo::effect).
struct Outcome {
    bool refused = false;  // the operands were refused: `alert` says why
    Alert alert = Alert::Domain;
    bool notice = false;   // `alert` is a notice shown before the result is stored
    bool computed = true;  // false: nothing to store
};

// What a computation reads and writes: X and Y (some keys change them in
// place), the angle mode, the key row's circular function number, and the
// result and intermediate of this one operation.
struct Operands {
    StackRegister& x;
    StackRegister& y;
    AngleMode angle_mode;
    std::uint32_t& random_state;
    int circular;           // the row's: sin 0 .. cot 5, or -1
    BcdNumber op_result{};  // stored in X when the stack has moved
    BcdNumber op_temp{};    // intermediate value of operations that need one
};

class Calculator {
  public:
    // Four zero lines in orange, sixteen zero registers in aqua, registers
    // unused, nothing armed, radians, every colour swatch bright.
    Calculator();

    // ---- commands of the shell ------------------------------------------------
    // Each starts a new change list in display().
    //
    // A mouse press or release on `key` with `button`. The release goes to
    // the key that received the press. Keys the catalogue gives to the shell
    // are ignored.
    void press(KeyId key, Button button);
    void release(KeyId key, Button button);
    // Seeds the RANDOM key's generator (and discards one draw).
    void seed_random(std::uint32_t seed);
    // One draw of the generator, 0 .. 32767 (the display test's).
    int draw_random();
    // A flash of the display test: line `level` shows the NumberText `text`
    // in `colour`, listed as changed; the stack's values stay as they are.
    void show_test_value(int level, const char* text, int colour);
    // The end of the display test: the four levels become zero in orange; the
    // four lines are listed as changed, X first. An entry stays active: X's
    // line is then listed once more, showing it. A step of its own: undo
    // gives back the stack as it was.
    void clear_stack_for_display_test();
    // A pasted value: a pending entry ends, the stack lifts (T, Z, Y shown),
    // X takes `value` and its line is shown.
    void push_value(const BcdNumber& value);
    // Undo puts back the state before the last step; redo the state after
    // the nearest undone step. A step is a key's press-to-release cycle (or
    // a paste) that changed the state; keys that only show something are
    // not steps. Every line, the STORE and RECALL faces, the angle-mode face
    // and the swatches are listed as changed. Ignored while a key is held
    // (between a press and its release). False when nothing was done.
    bool undo();
    bool redo();

    // ---- what the shell reads --------------------------------------------------
    const Display& display() const { return display_.display(); }
    // Stack level 0 X, 1 Y, 2 Z, 3 T.
    const StackRegister& level(int index) const;
    // The text level `index` holds: a NumberText, or X's typed text.
    const char* stack_text(int index) const { return level(index).text; }
    std::uint8_t flag_byte(int index) const { return level(index).number.flags; }
    bool entry_active() const { return state_.entry.entry_active; }
    const char* entry_text() const { return state_.entry.entry_text; }
    // The entry's value as a NumberText (the entry does not end).
    void entry_number_text(char out[kTextSize]) const;
    const StackRegister& memory_register(int n) const { return state_.registers[n]; }
    bool register_used(int n) const { return state_.register_in_use[n]; }
    bool store_armed() const { return state_.store_armed; }
    bool recall_armed() const { return state_.recall_armed; }
    AngleMode angle_mode() const { return state_.angle_mode; }
    int selected_colour() const { return state_.selected_colour; }
    // The whole state (what undo puts back and a kept session holds).
    const CalcState& state() const { return state_; }
    // Takes `state` as the calculator's (a kept session read back): every
    // part of the window it shows is listed as changed. Undo history is
    // cleared; a held key is let go.
    void set_state(const CalcState& state);
    bool alert_pending() const { return alert_pending_; }
    bool alert_shown() const { return alert_shown_; }

  private:
    // ---- undo (see undo.cpp) ---------------------------------------------------------
    // Opens a step at the start of a key cycle; closes it at its end,
    // recording it if the state changed.
    void begin_step();
    void end_step();
    bool step_or_redo(bool undo);
    // Lists every part of the window the state shows as changed.
    void show_state();

    // ---- stack moves (each changed line shown as listed) ----------------------
    StackRegister& stack(int index);
    void lift_stack();       // T := Z, Z := Y, Y := X; shows T, Z, Y
    void drop_stack();       // X := Y, Y := Z, Z := T; shows X, Y, Z
    void roll_stack_up();    // X := T, Y := X, Z := Y, T := Z; shows T, Z, Y, X
    void roll_stack_down();  // X := Y, Y := Z, Z := T, T := X; shows X, Y, Z, T
    // Exchanges X with level `partner`; shows the partner, then X.
    void exchange_with_x(int partner);
    // The four levels := zero in colour 0; shows nothing.
    void reset_stack();
    // Turns the typed text into X's text and number; ends the entry.
    void finish_entry();
    // X := result (number and text); X's line is not shown.
    void store_result(const BcdNumber& result);
    // Shows level `index` from its record: the typed entry for X during an entry.
    void show_level(int index);
    void show_number(int index);

    // ---- number entry -----------------------------------------------------------
    // Applies one keypad character of "0123456789E.-/" and shows the entry.
    void entry_keystroke(char c);
    bool entry_apply(char c);
    void entry_backspace();
    void show_entry();

    // ---- faces and overlays --------------------------------------------------------
    void face(const KeyInfo& key, bool lit) { display_.set_face(key.id, lit); }
    void face(KeyId key, bool lit) { display_.set_face(key, lit); }
    void show_help(const KeyInfo& key);

    // A press (`down`) or release of the key of row `key` to its handler.
    // Every handler gets the row, looked up once from the key's id.
    void dispatch(const KeyInfo& key, Button button, bool down);
    // The shared operation cycle of the families that compute a result: the
    // row names the computation (see computation_table.cpp) and the stack
    // move around it.
    void press_operation(const KeyInfo& key, Button button);
    void release_operation(const KeyInfo& key, Button button);

    void press_keypad(const KeyInfo& key, Button button);
    void release_keypad(const KeyInfo& key, Button button);
    void press_enter(const KeyInfo& key);
    void release_enter(const KeyInfo& key);
    void press_stack_move(const KeyInfo& key, Button button);
    void release_stack_move(const KeyInfo& key, Button button);
    void press_exchange(const KeyInfo& key, Button button);
    void release_exchange(const KeyInfo& key, Button button);
    void press_stack_label(const KeyInfo& key, Button button);
    void release_stack_label(const KeyInfo& key, Button button);
    void press_colour(const KeyInfo& key, Button button);
    void release_colour(const KeyInfo& key, Button button);
    void press_register(const KeyInfo& key, Button button);
    void release_register(const KeyInfo& key, Button button);
    void press_store(const KeyInfo& key, Button button);
    void press_recall(const KeyInfo& key, Button button);
    void release_arming(Button button);
    void press_angle_mode(const KeyInfo& key, Button button);
    void release_angle_mode(const KeyInfo& key, Button button);
    void press_angle_conversion(const KeyInfo& key, Button button);
    void release_angle_conversion(Button button);
    void release_polar(const KeyInfo& key, Button button);
    // Every colour swatch's face lit (bright) or not.
    void colour_faces(bool lit);

    // The levels by name.
    StackRegister& x() { return state_.levels[0]; }
    StackRegister& y() { return state_.levels[1]; }
    StackRegister& z() { return state_.levels[2]; }
    StackRegister& t() { return state_.levels[3]; }

    // ---- state ------------------------------------------------------------------------
    CalcState state_ = initial_state();
    // Of the key being held (not part of the state: a step ends with its release).
    bool alert_pending_ = false;  // arithmetic alert prepared, shown at release
    Alert pending_alert_ = Alert::Domain;  // which one
    bool alert_shown_ = false;    // held alert on show, taken down at release
    DisplayWriter display_;

    UndoHistory history_;
    CalcState step_start_;  // the state when the open key cycle began
    bool step_open_ = false;    // a key is held: its press came, its release not yet
};
