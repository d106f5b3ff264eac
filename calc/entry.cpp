// Number entry from the keypad, ENTER, and the entry line on X.
#include <cstring>

#include "calc/calculator.h"

namespace {

// The entry takes characters while X's line has cells for them; every one
// is drawn and counts in the value. An exponent keeps four digits.
constexpr int kLineCells = 64;
constexpr int kMaxExponentDigits = 4;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void Calculator::entry_keystroke(char c) {
    EntryState& e = state_.entry;
    if (!e.entry_active) {
        if (c == '/') return;  // backspace with nothing typed: no lift, no redraw
        lift_stack();
        x().colour_index = 0;
        e.entry_active = true;
        std::memset(e.entry_text, 0, kTextSize);
        e.entry_text[0] = ' ';
        e.entry_length = 1;
        e.nonzero_typed = false;
        e.mantissa_digits = 0;
        e.point_index = -1;
        e.exponent_index = -1;
    }
    if (!entry_apply(c)) return;
    e.entry_text[e.entry_length] = '\0';
    show_entry();
}

// Edits the entry text by one character; false when the key is ignored.
bool Calculator::entry_apply(char c) {
    EntryState& e = state_.entry;
    char* s = e.entry_text;
    if (c == 'E') {
        if (e.exponent_index >= 0) return false;
        if (e.nonzero_typed && e.entry_length + 2 > kLineCells) return false;  // E and its sign
        if (!e.nonzero_typed) {  // an exponent needs a mantissa: it becomes +1
            s[0] = ' ';
            s[1] = '1';
            e.entry_length = 2;
            e.point_index = -1;
            e.mantissa_digits = 1;
            // The inserted 1 is a non-zero digit like a typed one: E, bs, 0,
            // 0, E, 2 keeps the mantissa 100 and gives 10000.
            e.nonzero_typed = true;
        }
        e.exponent_index = e.entry_length;
        s[e.entry_length++] = 'E';
        s[e.entry_length++] = ' ';
        return true;
    }
    if (c == '.') {
        if (e.exponent_index >= 0) return true;  // nothing changes; the line is redrawn
        if (e.point_index >= 0 || e.entry_length >= kLineCells) return false;
        e.point_index = e.entry_length;
        s[e.entry_length++] = '.';
        return true;
    }
    if (is_digit(c)) {
        if (e.entry_length >= kLineCells) return false;
        if (e.exponent_index >= 0) {
            if (e.entry_length - e.exponent_index > 1 + kMaxExponentDigits) return false;
            s[e.entry_length++] = c;
            return true;
        }
        s[e.entry_length++] = c;
        ++e.mantissa_digits;
        if (c != '0') e.nonzero_typed = true;
        return true;
    }
    if (c == '-') {
        char& sign = s[e.exponent_index >= 0 ? e.exponent_index + 1 : 0];
        sign = sign == '-' ? '+' : '-';
        return true;
    }
    if (c == '/') {
        entry_backspace();
        return true;
    }
    return false;
}

// Removes the last character; the sign position itself only returns to plus.
void Calculator::entry_backspace() {
    EntryState& e = state_.entry;
    if (e.entry_length < 2) {
        e.entry_text[0] = ' ';
        e.entry_length = 1;
        e.point_index = -1;
        e.mantissa_digits = 0;
        return;
    }
    e.entry_length -= 1;
    const char removed = e.entry_text[e.entry_length];
    if (e.exponent_index >= 0 && e.entry_length == e.exponent_index + 1) {
        e.entry_length = e.exponent_index;  // the exponent sign takes the E with it
        e.exponent_index = -1;
    } else if (removed == '.') {
        e.point_index = -1;
    } else if (e.exponent_index < 0) {
        --e.mantissa_digits;
    }
}

void Calculator::show_entry() {
    // Only the typed characters: nothing of an earlier, longer text stays
    // behind the terminator.
    std::memset(x().text, 0, kTextSize);
    std::memcpy(x().text, state_.entry.entry_text, state_.entry.entry_length);
    display_.show_typed(x().text, x().colour_index);
}

// The row's character: a digit, E, the point, - (the sign) or / (backspace).
void Calculator::press_keypad(const KeyInfo& key, Button button) {
    if (button == Button::Right) {
        show_help(key);
        return;
    }
    face(key, true);
    entry_keystroke(key.keypad);
}

void Calculator::release_keypad(const KeyInfo& key, Button button) {
    if (button == Button::Right) {
        display_.hide_overlay();
        return;
    }
    face(key, false);
}

// ENTER ends an entry without moving the stack, or else duplicates X.
void Calculator::press_enter(const KeyInfo& key) {
    face(key, true);
    if (state_.entry.entry_active)
        finish_entry();
    else
        lift_stack();
}

void Calculator::release_enter(const KeyInfo& key) {
    face(key, false);
    show_number(0);
}
