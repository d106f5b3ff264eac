// The calculator core: the four-level RPN stack, the entry line, the modes,
// the memory registers and every calculator key's press and release handler.
//
// It owns the state and the rules; it does not draw, load resources or keep
// time: every pixel and every wait goes through the CalcUi it is given. The
// shell drives it with press() / release() and reads the public state.
//
// Worked example: 2, ENTER, 3, + gives 5 in X. The 2 lifts the stack and is
// typed into X; ENTER ends the entry without lifting; the 3 lifts the 2 into
// Y; + drops the stack and stores Y + X in X.
#pragma once

#include <cstdint>

#include "calc/key_family.h"
#include "calc/stack_register.h"
#include "calc/ui.h"
#include "engine/bcd.h"

constexpr int kRegisterCount = 16;

// Where help and alert screens are drawn.
constexpr int kPanelX = 90;
constexpr int kPanelY = 284;
// The arithmetic alert (and the angle-mode help) sit 2 pixels right and down.
constexpr int kOffsetPanelX = 92;
constexpr int kOffsetPanelY = 286;

// Milliseconds the arithmetic alert stays on show at release.
constexpr int kArithmeticAlertMs = 4000;

// The number being typed (see entry_keystroke).
struct EntryState {
    bool entry_active = false;     // a number entry is in progress
    char entry_text[kTextSize]{};  // sign, digits, point, E, sign, exponent digits
    int entry_length = 0;          // next free position of entry_text
    int mantissa_digits = 0;       // mantissa digits typed, leading zeros included
    int point_index = -1;          // position of '.', or -1
    int exponent_index = -1;       // position of 'E', or -1
    bool nonzero_typed = false;    // a mantissa digit other than 0 was typed
};

// How the stack moves after an operation has computed op_result.
enum class StackEffect {
    Unary,  // X := op_result
    Drop,   // drop_stack(), then X := op_result
    Lift,   // lift_stack(), then X := op_result
};

// What an operation's computation reports to the operation cycle.
struct Outcome {
    StackEffect effect = StackEffect::Unary;
    const char* alert = nullptr;  // alert screen when the operands were refused
    bool computed = true;         // false: nothing to store (the family is not built)
};

class Calculator {
  public:
    explicit Calculator(CalcUi& ui);

    // Start-up, once the shell has its bitmaps: four zero lines in orange,
    // sixteen zero registers in aqua (line images loaded through the UI),
    // registers unused, nothing armed. Draws nothing on the window.
    void init_display();

    // A mouse press or release on key `tag` of `family` with `button`
    // (kButtonLeft, kButtonRight, kButtonMiddle). The release goes to the key
    // that received the press.
    void press(KeyFamily family, int tag, int button);
    void release(KeyFamily family, int tag, int button);

    // ---- read access for the shell ----------------------------------------
    // Stack level 0 X, 1 Y, 2 Z, 3 T.
    StackRegister& level(int index);
    const StackRegister& level(int index) const;
    // The text level `index` shows: a NumberText, or X's typed text.
    const char* stack_text(int index) const { return level(index).text; }
    std::uint8_t flag_byte(int index) const { return level(index).number.flags; }
    const char* entry_text() const { return entry.entry_text; }
    bool register_used(int n) const { return register_in_use[n] != 0; }

    // ---- stack moves (each copy's line redrawn as listed) -------------------
    // target := source: text, number, colour index and both line images.
    void copy_stack_register(const StackRegister& source, StackRegister& target);
    void lift_stack();       // T := Z, Z := Y, Y := X; redraws T, Z, Y
    void drop_stack();       // X := Y, Y := Z, Z := T; redraws X, Y, Z
    void roll_stack_up();    // X := T, Y := X, Z := Y, T := Z; redraws T, Z, Y, X
    void roll_stack_down();  // X := Y, Y := Z, Z := T, T := X; redraws X, Y, Z, T
    void exchange_registers(StackRegister& a, StackRegister& b);  // redraws a, b
    // X := zero in colour 0 with reloaded images, then Y, Z, T := X; draws nothing.
    void reset_stack_display();
    // Turns the typed text into X's text and number; ends the entry.
    void finish_entry();
    // X := op_result (number and text); X's line is not redrawn.
    void store_result();

    // ---- number entry ------------------------------------------------------
    // Applies one keypad character of "0123456789E.-/" and redraws the entry.
    void entry_keystroke(char c);
    // Renders the entry text on X's line in X's colour.
    void draw_entry_line();
    // Redraws a line from its record: the entry text for X during an entry.
    void redraw_line(const StackRegister& r);

    // ---- state (owned here for the whole run) -------------------------------
    StackRegister x, y, z, t;
    StackRegister scratch_line;   // display-text scratch of the line renderer
    StackRegister swap_register;  // temporary of the roll and exchange moves
    StackRegister memory_registers[kRegisterCount];
    std::int32_t register_in_use[kRegisterCount]{};
    bool store_armed = false;
    bool recall_armed = false;

    BcdNumber op_result{};  // every operation computes here before storing in X
    BcdNumber op_temp{};    // intermediate value of operations that need one

    EntryState entry;
    int angle_mode = 0;  // 0 radians, 1 degrees, 2 grads
    bool trig_inverse = false;
    bool hyp_inverse = false;
    bool alert_pending = false;      // arithmetic alert loaded, shown at release
    bool alert_shown = false;        // held alert on show, erased at release
    int selected_colour = 0;         // set by the shell's colour swatches
    std::uint32_t random_state = 0;  // generator state of the RANDOM key

  private:
    // The shared operation cycle of the families that compute into op_result.
    void press_operation(KeyFamily family, int tag, int button);
    void release_operation(KeyFamily family, int tag, int button);
    // The computation of one operation key; see operations.cpp.
    Outcome compute(KeyFamily family, int tag);
    Outcome compute_arithmetic(int tag);

    void press_keypad(int tag, int button);
    void release_keypad(int tag, int button);
    void press_enter();
    void release_enter();
    void press_stack_move(int tag, int button);
    void release_stack_move(int tag, int button);
    void press_exchange(int tag, int button);
    void release_exchange(int tag, int button);
    void press_stack_label(int tag, int button);
    void release_stack_label(int tag, int button);
    void press_register(int tag, int button);
    void release_register(int tag, int button);
    void press_store(int button);
    void press_recall(int button);
    void release_arming(int button);

    bool entry_apply(char c);
    void entry_backspace();

    CalcUi& ui_;
};
