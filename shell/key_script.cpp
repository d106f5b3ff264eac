/*
 * Turns script tokens into KeyAction records, replays them on a MainWindow, and prints a
 * calculator's state. parse_key_token tries each token in a fixed order: a number typed on the
 * keypad, then the undo or redo word, then the key:/kdown:/kup: keystroke prefixes, then the mouse
 * prefixes, and last a bare hotspot name. Every action it accepts goes into a caller-owned array
 * bounded by `capacity`, and `count` advances in place. play_key_actions walks that array in
 * order. Each action becomes a hotspot click at the hotspot's centre, keystroke events passed to
 * on_key, or an undo or redo call.
 */
#include "shell/key_script.h"

#include <strings.h>

#include <cctype>
#include <cstring>

#include "shell/platform/key_stroke.h"

namespace qv {

namespace {

// Appends one mouse action and sets its fields in declaration order, so `command` keeps its Mouse
// default. Returns false when the hotspot is null (an unknown name) or the array is full, and then
// leaves `count` unchanged.
bool add(const Hotspot* h, int button, bool press, bool release, KeyAction* out, int capacity,
         int& count) {
    if (!h || count >= capacity) return false;
    out[count++] = KeyAction{h, button, press, release};
    return true;
}

// The keypad key that types `c`: a digit, E, the point or - (the sign key).
bool add_keypad(char c, KeyAction* out, int capacity, int& count) {
    const KeyInfo* key = find_keypad_key(c);
    // A character with no keypad key yields a null hotspot, which add refuses, so the whole number
    // token fails.
    return add(key ? &hotspot_of(key->id) : nullptr, 0, true, true, out, capacity, count);
}

// Accepts an optional sign, digits with at most one point, at least one mantissa digit, then an
// optional E or e with an optional sign and at least one digit, and nothing after. ".5" passes
// with one digit, "." fails with none, "1E" fails at the exponent digit, and "1E5x" fails at the
// final test.
bool is_number(const char* s) {
    const char* p = s;
    if (*p == '+' || *p == '-') ++p;
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p, ++digits;
    if (*p == '.') {
        ++p;
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p, ++digits;
    }
    if (digits == 0) return false;
    if (*p == 'E' || *p == 'e') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    }
    return *p == '\0';
}

// Types a number as a user would: mantissa digits and point, the sign key
// for a negative mantissa, then E, the sign key for a negative exponent and
// the exponent digits.
bool type_number(const char* s, KeyAction* out, int capacity, int& count) {
    // Traced for "-6.02E-23": the loop types 6, point, 0, 2; then comes the sign key for the
    // negative mantissa, then E, the sign key and 2, 3. If a step fails, the actions already
    // appended stay counted.
    const char* p = s;
    const bool negative = *p == '-';
    // A leading '+' types nothing.
    if (*p == '+' || *p == '-') ++p;
    for (; *p && *p != 'E' && *p != 'e'; ++p) {
        if (!add_keypad(*p, out, capacity, count)) return false;
    }
    if (negative && !add_keypad('-', out, capacity, count)) return false;
    // Without an exponent the mantissa is the whole number.
    if (!*p) return true;
    // Skips the E or e; either case is typed with the keypad's E key.
    ++p;
    if (!add_keypad('E', out, capacity, count)) return false;
    if (*p == '-' && !add_keypad('-', out, capacity, count)) return false;
    if (*p == '+' || *p == '-') ++p;
    for (; *p; ++p) {
        if (!add_keypad(*p, out, capacity, count)) return false;
    }
    return true;
}

// A key by readable name or control name, in any case.
const Hotspot* find_control(const char* name) { return find_hotspot(name); }

}  // namespace

// Numbers are tried first, so "-3" is typed on the keypad and never looked up as a hotspot name.
bool parse_key_token(const char* token, KeyAction* out, int capacity, int& count) {
    if (is_number(token)) return type_number(token, out, capacity, count);
    // strcasecmp makes "UNDO" and "Undo" match too.
    const bool undo = strcasecmp(token, "undo") == 0;
    if (undo || strcasecmp(token, "redo") == 0) {
        // Only the command is set; the hotspot stays null because undo and redo act on no key.
        if (count >= capacity) return false;
        KeyAction action;
        action.command = undo ? ScriptCommand::Undo : ScriptCommand::Redo;
        out[count++] = action;
        return true;
    }
    struct KeyPrefix {
        const char* text;
        bool press;
        bool release;
    };
    static const KeyPrefix kKeyPrefixes[] = {
        {"key:", true, true}, {"kdown:", true, false}, {"kup:", false, true}};
    for (const KeyPrefix& prefix : kKeyPrefixes) {
        const size_t n = std::strlen(prefix.text);
        // strncmp over the prefix length matches only at the token's start; the text after the
        // prefix is the keystroke.
        if (std::strncmp(token, prefix.text, n) != 0) continue;
        KeyAction action;
        // A full array or an unparsable keystroke rejects the token.
        if (count >= capacity || !parse_key_stroke(token + n, action.stroke)) return false;
        action.command = ScriptCommand::Keystroke;
        action.press = prefix.press;
        action.release = prefix.release;
        out[count++] = action;
        return true;
    }
    struct Prefix {
        const char* text;
        int button;
        bool press;
        bool release;
    };
    // The button is 1 for the right: forms, 2 for middle:, and 0 otherwise. The down:/up: forms
    // press or release alone, so a script can hold a key across other tokens.
    static const Prefix kPrefixes[] = {
        {"right:", 1, true, true}, {"middle:", 2, true, true}, {"down:", 0, true, false},
        {"up:", 0, false, true},   {"rdown:", 1, true, false}, {"rup:", 1, false, true},
    };
    for (const Prefix& prefix : kPrefixes) {
        const size_t n = std::strlen(prefix.text);
        if (std::strncmp(token, prefix.text, n) == 0)
            return add(find_control(token + n), prefix.button, prefix.press, prefix.release, out,
                       capacity, count);
    }
    // A token with no prefix clicks the named hotspot with button 0, pressing and releasing it.
    return add(find_control(token), 0, true, true, out, capacity, count);
}

void play_key_actions(MainWindow& window, const KeyAction* actions, int count) {
    for (int i = 0; i < count; ++i) {
        const KeyAction& a = actions[i];
        if (a.command == ScriptCommand::Keystroke) {
            // A key: action sends key-down and then key-up within the same step.
            if (a.press) window.on_key(a.stroke, true);
            if (a.release) window.on_key(a.stroke, false);
            continue;
        }
        // An action that is neither a keystroke nor a mouse action is an undo or a redo.
        if (a.command != ScriptCommand::Mouse) {
            if (a.command == ScriptCommand::Undo)
                window.undo();
            else
                window.redo();
            continue;
        }
        // parse_key_token makes mouse actions only through add, which refuses a null hotspot.
        const Hotspot& h = *a.hotspot;
        // The click lands on the hotspot's centre using integer halves; x 100 and w 41 give cx
        // 120.
        const int cx = h.x + h.w / 2;
        const int cy = h.y + h.h / 2;
        if (a.press) window.on_mouse_press(cx, cy, a.button);
        if (a.release) window.on_mouse_release(cx, cy, a.button);
    }
}

void print_calculator_state(const Calculator& calc, std::FILE* out) {
    static const char* const kNames[4] = {"X", "Y", "Z", "T"};
    // Levels run 3 down to 0, so T prints first and X last, each with its flag byte in two
    // uppercase hex digits.
    for (int level = 3; level >= 0; --level)
        std::fprintf(out, "%s: %s %02X\n", kNames[level], calc.stack_text(level),
                     calc.flag_byte(level));
    static const char* const kModes[kAngleModeCount] = {"rad", "deg", "grad"};
    // The mode's integer value indexes the names in the order rad, deg, grad.
    std::fprintf(out, "angle: %s\n", kModes[static_cast<int>(calc.angle_mode())]);
    if (calc.entry_active()) std::fprintf(out, "entry: %s\n", calc.entry_text());
    // Only registers marked used are printed, numbered with two digits, as in R07.
    for (int n = 0; n < kRegisterCount; ++n) {
        if (calc.register_used(n))
            std::fprintf(out, "R%02d: %s\n", n, calc.memory_register(n).text);
    }
}

}  // namespace qv
